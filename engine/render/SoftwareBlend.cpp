#include "engine/render/SoftwareBlend.h"

namespace Engine::SoftwareBlend {

namespace {
// x / 255 for x up to 255 * 255, without a division.
inline uint16_t Div255(uint16_t x) { return static_cast<uint16_t>((x + 1u + (x >> 8)) >> 8); }
}  // namespace

void FillRow(uint8_t* row, int pixels, const uint8_t add[4], unsigned alpha) {
    const auto inverse = static_cast<uint16_t>(255u - (alpha > 255u ? 255u : alpha));
    // Whole blocks of 16 pixels against a repeated pattern of the four added bytes, so the
    // compiler can run the block in vector registers; the rest byte by byte.
    constexpr int kBlock = 64;
    uint8_t pattern[kBlock];
    for (int k = 0; k < kBlock; ++k) pattern[k] = add[k & 3];
    const int n = pixels * 4;
    int i = 0;
    for (; i + kBlock <= n; i += kBlock)
        for (int k = 0; k < kBlock; ++k)
            row[i + k] = static_cast<uint8_t>(Div255(static_cast<uint16_t>(inverse * row[i + k])) + pattern[k]);
    for (; i < n; ++i)
        row[i] = static_cast<uint8_t>(Div255(static_cast<uint16_t>(inverse * row[i])) + add[i & 3]);
}

}  // namespace Engine::SoftwareBlend
