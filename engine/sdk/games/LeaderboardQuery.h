#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/games/GameScoreEntry.h"

namespace Engine {

// A page of a leaderboard to load (all time, every player), and what the load filled in.
struct LeaderboardQuery {
    std::string id;
    int32_t rankFrom = 1;
    int32_t rankLength = 10;

    std::vector<GameScoreEntry> scores;
    std::optional<GameScoreEntry> localUserScore;
    uint32_t maxRange = 0;  // entries on the whole board
};

}  // namespace Engine
