#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/render/SoftwareBlend.h"

using namespace Engine;
using SoftwareBlend::Isa;

namespace {

constexpr int kMaxWidth = 33;
constexpr int kMaxStart = 9;  // pixels into the buffer, so every vector alignment is met
constexpr int kGuard = 8;     // pixels after the row that must stay as they were
constexpr size_t kBytes = static_cast<size_t>(kMaxStart + kMaxWidth + kGuard) * 4;

// Pixels whose alpha and channels sit where rounding and the fast paths turn: alpha 0, 1, 254,
// 255 and the channels 0 and 255 among random ones, mixed so a vector block holds both kinds.
std::vector<uint8_t> Pixels(uint32_t seed, bool onlyClearOrOpaque = false) {
    std::mt19937 rng(seed);
    const uint8_t edges[] = {0, 1, 254, 255, 127, 128};
    std::vector<uint8_t> v(kBytes);
    for (size_t i = 0; i < v.size(); ++i) {
        const uint32_t r = rng();
        v[i] = (r & 3) == 0 ? edges[(r >> 2) % 6] : static_cast<uint8_t>(r >> 8);
        if (onlyClearOrOpaque && i % 4 == 3) v[i] = (r >> 16) & 1 ? 255 : 0;
    }
    return v;
}

std::vector<Isa> VectorIsas() {
    std::vector<Isa> out;
    for (Isa isa : {Isa::Sse2, Isa::Avx2})
        if (SoftwareBlend::Supported(isa)) out.push_back(isa);
    return out;
}

const char* Name(Isa isa) { return isa == Isa::Avx2 ? "avx2" : isa == Isa::Sse2 ? "sse2" : "plain"; }

// Every vector loop, and the one the processor picks, gives the plain loop's bytes for every
// width and start, and writes nothing past the row.
TEST(SoftwareBlend, VectorBlendGivesThePlainBytes) {
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        const bool blocky = seed % 3 == 0;  // whole blocks of clear or opaque pixels too
        const std::vector<uint8_t> src = Pixels(seed, blocky), dst = Pixels(seed + 1000);
        for (int start = 0; start <= kMaxStart; ++start)
            for (int width = 0; width <= kMaxWidth; ++width) {
                std::vector<uint8_t> want = dst;
                SoftwareBlend::BlendRow(Isa::Plain, want.data() + start * 4, src.data() + start * 4, width);
                for (int pick = 0; pick <= static_cast<int>(VectorIsas().size()); ++pick) {
                    std::vector<uint8_t> got = dst;
                    if (pick == 0)
                        SoftwareBlend::BlendRow(got.data() + start * 4, src.data() + start * 4, width);
                    else
                        SoftwareBlend::BlendRow(VectorIsas()[pick - 1], got.data() + start * 4, src.data() + start * 4,
                                                width);
                    ASSERT_EQ(got, want) << (pick ? Name(VectorIsas()[pick - 1]) : "picked") << " seed " << seed
                                         << " start " << start << " width " << width;
                }
            }
    }
}

// The same for a colour blended over a row, for alphas at the ends and beyond 255.
TEST(SoftwareBlend, VectorFillGivesThePlainBytes) {
    const unsigned alphas[] = {0, 1, 2, 127, 128, 254, 255, 256, 1000};
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        const std::vector<uint8_t> row = Pixels(seed);
        for (unsigned alpha : alphas) {
            const unsigned a = alpha > 255 ? 255 : alpha;
            const uint8_t add[4] = {SoftwareBlend::Premultiply(seed * 40, a), SoftwareBlend::Premultiply(255, a),
                                    SoftwareBlend::Premultiply(0, a), SoftwareBlend::Premultiply(200 - seed, a)};
            for (int start = 0; start <= kMaxStart; ++start)
                for (int width = 0; width <= kMaxWidth; ++width) {
                    std::vector<uint8_t> want = row;
                    SoftwareBlend::FillRow(Isa::Plain, want.data() + start * 4, width, add, alpha);
                    for (int pick = 0; pick <= static_cast<int>(VectorIsas().size()); ++pick) {
                        std::vector<uint8_t> got = row;
                        if (pick == 0)
                            SoftwareBlend::FillRow(got.data() + start * 4, width, add, alpha);
                        else
                            SoftwareBlend::FillRow(VectorIsas()[pick - 1], got.data() + start * 4, width, add, alpha);
                        ASSERT_EQ(got, want) << (pick ? Name(VectorIsas()[pick - 1]) : "picked") << " alpha "
                                             << alpha << " start " << start << " width " << width;
                    }
                }
        }
    }
}

// A copy into a window without alpha clears the alpha byte, as SDL's does.
TEST(SoftwareBlend, CopyRowKeepsTheMaskedBitsOnly) {
    const std::vector<uint8_t> src = Pixels(7), dst = Pixels(8);
    for (uint32_t keep : {0xffffffffu, 0x00ffffffu})
        for (int start = 0; start <= kMaxStart; ++start)
            for (int width = 0; width <= kMaxWidth; ++width) {
                std::vector<uint8_t> want = dst, got = dst;
                for (int i = start; i < start + width; ++i) {
                    uint32_t p = 0;
                    std::memcpy(&p, &src[static_cast<size_t>(i) * 4], 4);
                    p &= keep;
                    std::memcpy(&want[static_cast<size_t>(i) * 4], &p, 4);
                }
                SoftwareBlend::CopyRow(got.data() + start * 4, src.data() + start * 4, width, keep);
                ASSERT_EQ(got, want) << std::hex << keep << std::dec << " start " << start << " width " << width;
            }
}

}  // namespace
