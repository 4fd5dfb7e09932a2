#pragma once
#include <cstdint>
#include "engine/core/Vector2.h"

namespace Engine {

// The engine's global random source (xorshift128, seeded from the clock at start).
class Random final {
public:
    Random() = delete;
    static void InitState(uint32_t seed);
    // Uniform integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max] (both bounds reachable).
    static float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    static float value();
    static Vector2 insideUnitCircle();
    static uint32_t NextUInt();
};

}  // namespace Engine
