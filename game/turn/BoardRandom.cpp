/*
 * Derives integers, floats and weighted picks from a single 64-bit state that Seed sets and
 * NextU64 advances. RandomChoice goes through RandomRange and Below, while floats use the raw bits
 * directly. One extra or missing draw shifts the results that follow, so the order of calls is
 * part of a replayable game.
 */
#include "game/turn/BoardRandom.h"

#include <algorithm>

#include "core/math/MathUtil.h"

void BoardRandom::Seed(uint64_t seed) { state_ = seed; }

// splitmix64: tiny state, so a seed is the whole story, and it is the same on every platform.
uint64_t BoardRandom::NextU64() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t BoardRandom::Below(uint64_t bound) {
    // A range with one value uses up no draw and leaves the state as it was.
    if (bound <= 1) return 0;
    // Values from limit up are drawn again, as they would favour small remainders. With bound 10,
    // UINT64_MAX ends in 5, so limit ends in 0 and the top six values are refused.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t v;
    do v = NextU64();
    while (v >= limit);
    return v % bound;
}

int BoardRandom::RandomRange(int min, int max) {
    // Widened to 64 bits so that hi - lo + 1 can't overflow, even over the full int range.
    const int64_t lo = std::min(min, max), hi = std::max(min, max);
    return static_cast<int>(lo + static_cast<int64_t>(Below(static_cast<uint64_t>(hi - lo + 1))));
}

float BoardRandom::RandomRangeFloat(float min, float max) {
    // Keeps the top 53 bits, which a double holds exactly; dividing by 2^53 - 1 lets the result
    // reach 1, so max is included.
    const double unit = static_cast<double>(NextU64() >> 11) / static_cast<double>((1ull << 53) - 1);
    return min + (max - min) * static_cast<float>(unit);
}

int BoardRandom::RandomChoice(std::span<const int> weight, int max) {
    // Since max is included, weights {1, 3} need max 3: r = 0 picks index 0 and 1 to 3 pick index
    // 1.
    const int r = RandomRange(0, max);
    return Tavix::MathUtil::PickWeighted(weight, r);
}
