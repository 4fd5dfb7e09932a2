#pragma once
#include <functional>
#include <optional>
#include <vector>

// Calls from the player data store into services that install themselves at start-up; an empty
// slot is skipped (the best score is then not reported, no rewards are newly unlocked, and the
// chef draw count reads 0).
struct GameDataHooks final {
    GameDataHooks() = delete;

    // Reports a new best score to the best-score leaderboard.
    static inline std::function<void(int score)> reportBestScore;
    // Rewards of achievements newly unlocked by the run that ended.
    static inline std::function<std::optional<std::vector<int>>()> getNewUnlocked;
    // Number of chef draws made so far (the local achievement counter of draws).
    static inline std::function<int()> getGatchaCount;
};
