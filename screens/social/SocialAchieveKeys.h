#pragma once
#include <string>
#include <vector>

// The game's game-services identifiers: the best-score leaderboard and three tables of platform
// achievements, each threshold paired index by index with the achievement id granted at it. The
// ids are assigned by the platform; the values here are the local platform's placeholders.
struct SocialAchieveKeys final {
    SocialAchieveKeys() = delete;

    static const std::string LEADER_SCORE;

    // Chefs unlocked.
    static const std::vector<int>& ACHIEVE_UNLOCK_SCORES();
    static const std::vector<std::string>& ACHIEVE_UNLOCK_KEYS();
    // Crates found.
    static const std::vector<int>& ACHIEVE_FIND_SCORES();
    static const std::vector<std::string>& ACHIEVE_FIND_KEYS();
    // Score reached.
    static const std::vector<int>& ACHIEVE_SCORE_SCORES();
    static const std::vector<std::string>& ACHIEVE_SCORE_KEYS();
};
