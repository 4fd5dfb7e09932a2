#pragma once
#include <cstdint>
#include <string>

namespace Engine {

// One row of a leaderboard: rank 1 is the best.
struct GameScoreEntry {
    std::string userId;
    int32_t rank = 0;
    int64_t value = 0;
};

}  // namespace Engine
