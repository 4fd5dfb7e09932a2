#pragma once
#include <array>

namespace Tavix {

// Sine, cosine and tangent in degrees from a table of 0.01-degree steps (six decimals).
// Angles are expected from -720 degrees on.
struct SinLookup final {
    SinLookup() = delete;
    static const std::array<float, 9001>& SIN90();
    static float Sin(float deg);
    static float Cos(float deg);
    static float Tan(float deg);
    static float SinWithRadian(float rad) { return Sin(rad * 57.29578f); }
    static float CosWithRadian(float rad) { return Cos(rad * 57.29578f); }
    static float TanWithRadian(float rad) { return Tan(rad * 57.29578f); }
};

}  // namespace Tavix
