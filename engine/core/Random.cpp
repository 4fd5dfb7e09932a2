/*
 * Draws all numbers from one shared four-word state, so a seed fixes the sequence that follows.
 * Each draw advances that state, and one extra call shifts every later result.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <cmath>

namespace Engine {
namespace {

struct State {
    uint32_t s[4];
    State() {
        auto t = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        // Folds the high half of the clock into the low half so that both affect the seed.
        Seed(static_cast<uint32_t>(t ^ (t >> 32)));
    }
    void Seed(uint32_t seed) {
        // Same expansion as an MT-style initialiser so a seed fixes the whole state.
        s[0] = seed;
        for (uint32_t i = 1; i < 4; ++i) s[i] = 1812433253u * (s[i - 1] ^ (s[i - 1] >> 30)) + i;
    }
    uint32_t Next() {
        uint32_t t = s[0] ^ (s[0] << 11);
        s[0] = s[1];
        s[1] = s[2];
        s[2] = s[3];
        s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
        return s[3];
    }
};

State& St() {
    static State st;
    return st;
}

}  // namespace

void Random::InitState(uint32_t seed) { St().Seed(seed); }
uint32_t Random::NextUInt() { return St().Next(); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the span can exceed int. Range(-2, 3) has span 5, so a draw of 7
    // gives -2 + 2 = 0.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

float Random::value() { return static_cast<float>(NextUInt() & 0x7FFFFF) / static_cast<float>(0x7FFFFF); }

float Random::Range(float lo, float hi) { return lo + (hi - lo) * value(); }

Vector2 Random::insideUnitCircle() {
    float a = value() * 6.2831853f;
    // The square root spreads points evenly by area: a quarter of the draws fall within half the
    // radius.
    float r = std::sqrt(value());
    return {std::cos(a) * r, std::sin(a) * r};
}

}  // namespace Engine
