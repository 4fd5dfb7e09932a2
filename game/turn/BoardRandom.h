#pragma once
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// The board's own random source (next block levels, dealing of carried pieces, chest rewards).
// Kept apart from the engine's shared source so that effects drawing random numbers never change
// a turn: a board and a seed always give the same game.
class BoardRandom {
public:
    explicit BoardRandom(uint64_t seed = 1) { Seed(seed); }

    void Seed(uint64_t seed);
    uint64_t NextU64();

    // Uniform integer in [min, max], both included, either order.
    int RandomRange(int min, int max);
    // Uniform float in [min, max].
    float RandomRangeFloat(float min, float max);
    // A weighted index: r drawn from [0, max]; the first index whose running sum of positive
    // weights exceeds r, else the last positive one. Throws std::out_of_range with no positive weight.
    int RandomChoice(std::span<const int> weight, int max);

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (size_t i = 0; i + 1 < items.size(); ++i) {
            const auto j = static_cast<size_t>(RandomRange(static_cast<int>(i), static_cast<int>(items.size()) - 1));
            std::swap(items[i], items[j]);
        }
    }

private:
    uint64_t state_ = 0;
    // Uniform in [0, bound) without modulo bias.
    uint64_t Below(uint64_t bound);
};
