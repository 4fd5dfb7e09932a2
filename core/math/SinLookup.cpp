#include "core/math/SinLookup.h"

#include <cmath>

namespace Tavix {

namespace {
std::array<float, 9001> Build() {
    std::array<float, 9001> t{};
    for (int k = 0; k <= 9000; ++k) {
        const double s = std::sin(static_cast<double>(k) * 0.01 * 3.14159265358979323846 / 180.0);
        t[static_cast<size_t>(k)] = static_cast<float>(std::trunc(s * 1e6) / 1e6);
    }
    return t;
}

// Index of the step nearest to a (0 to 90 degrees); clamped so that not-a-number never reads
// outside the table.
float At(float a) {
    const float f = std::floor(a * 100.0f + 0.5f);
    const int i = !(f >= 0.0f) ? 0 : (f > 9000.0f ? 9000 : static_cast<int>(f));
    return SinLookup::SIN90()[static_cast<size_t>(i)];
}

// 0 to 360. From -720 up, two turns are added before the remainder; below that the remainder
// alone would be negative, so one turn is added to it instead.
float Reduce(float deg) {
    if (!(deg < -720.0f)) return std::fmod(deg + 720.0f, 360.0f);
    const float r = std::fmod(deg, 360.0f);
    return r < 0.0f ? r + 360.0f : r;
}
}  // namespace

const std::array<float, 9001>& SinLookup::SIN90() {
    static const std::array<float, 9001> table = Build();
    return table;
}

float SinLookup::Sin(float deg) {
    const float a = Reduce(deg);
    if (a <= 90.0f) return At(a);
    if (a <= 180.0f) return At(180.0f - a);
    if (a <= 270.0f) return -At(a - 180.0f);
    return -At(360.0f - a);
}

float SinLookup::Cos(float deg) {
    const float a = Reduce(deg);
    if (a <= 90.0f) return At(90.0f - a);
    if (a > 270.0f) return At(a - 270.0f);
    if (a <= 180.0f) return -At(a - 90.0f);
    return -At(270.0f - a);
}

float SinLookup::Tan(float deg) {
    float a = Reduce(deg);
    // Not-a-number (from an infinite or NaN angle) has no whole part to convert.
    const int whole = std::isnan(a) ? 0 : static_cast<int>(a);
    if (whole == 90 || whole == 270) a = std::floor(a * 100.0f) * 0.01f;
    return Sin(a) / Cos(a);
}

}  // namespace Tavix
