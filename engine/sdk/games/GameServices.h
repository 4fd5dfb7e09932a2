#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/sdk/games/GameAchievement.h"
#include "engine/sdk/games/GameScoreEntry.h"
#include "engine/sdk/games/GameServicesStore.h"
#include "engine/sdk/games/GameUserProfile.h"
#include "engine/sdk/games/LeaderboardQuery.h"

namespace Engine {

// The stand-in game-services platform: one local player who signs in after a delay (or fails,
// or cancels, as the settings say), leaderboards and achievements kept in the data folder, and
// the platform's own leaderboard and achievement screens. Every answer comes on the main thread
// from the frame loop, a short while after the request; every request is answered.
class GameServices final {
public:
    GameServices() = delete;

    struct LocalUser {
        bool authenticated = false;
        std::string id;
        std::string userName;
    };

    static void Activate(bool debugLog);
    static bool activated();
    static LocalUser localUser();

    static void Authenticate(std::function<void(bool)> answer);
    static void SignOut();

    static void LoadAchievements(std::function<void(std::vector<GameAchievement>)> answer);
    static void ReportProgress(const std::string& id, double percent, std::function<void(bool)> answer);
    static void ReportScore(int64_t value, const std::string& board, std::function<void(bool)> answer);
    // Fills the query's page, the local player's entry and the board's size.
    static void LoadScores(LeaderboardQuery query, std::function<void(bool, const LeaderboardQuery&)> answer);
    // The board's first page.
    static void LoadScores(const std::string& board, std::function<void(std::vector<GameScoreEntry>)> answer);
    static void LoadUsers(std::vector<std::string> ids, std::function<void(std::vector<GameUserProfile>)> answer);

    static void ShowLeaderboardUI();
    static void ShowAchievementsUI();

    // The saved state as the platform holds it now.
    static const GameServicesStore::Data& data();
    // Ranked rows of a board, best first.
    static std::vector<GameScoreEntry> Ranked(const std::string& board);
    // Forgets the signed-in player and reads the store again, as a new run of the program does.
    static void Restart();
};

}  // namespace Engine
