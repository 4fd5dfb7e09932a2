#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace Tavix {

// "Rounded" in this framework means to the nearest integer with halves to even.
struct Rounding final {
    Rounding() = delete;
    static float ToEven(float v) { return std::nearbyint(v); }
    static double ToEven(double v) { return std::nearbyint(v); }
    // Saturates instead of overflowing; NaN gives 0.
    static int ToEvenInt(double v) {
        double r = std::nearbyint(v);
        if (!(r == r)) return 0;
        if (r >= 2147483647.0) return std::numeric_limits<int>::max();
        if (r <= -2147483648.0) return std::numeric_limits<int>::min();
        return static_cast<int>(r);
    }
    static int64_t ToEvenInt64(double v) {
        double r = std::nearbyint(v);
        if (!(r == r)) return 0;
        if (r >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
        if (r <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
        return static_cast<int64_t>(r);
    }
};

}  // namespace Tavix
