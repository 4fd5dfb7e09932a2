#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/games/GameScoreEntry.h"
#include "engine/sdk/games/GameUserProfile.h"
#include "engine/sdk/games/LeaderboardQuery.h"
#include "runtime/singletons/SingletonMB.h"
#include "runtime/tasks/Task.h"

namespace Engine {
class Texture;
}

namespace Tavix {

// The bridge to the game-services platform: sign-in and out with the outcome remembered across
// runs, the best-score leaderboard, achievement progress, the platform's own screens, leaderboard
// pages and profiles, and the player identity analytics reports. Main thread only.
class SocialControl : public SingletonMB<SocialControl> {
public:
    static constexpr const char* SOCIAL_ACCESSED = "_SOCIAL_ACCESSED";
    static constexpr const char* SOCIAL_LOGGED_IN = "_SOCIAL_LOGGED_IN";
    static constexpr const char* SOCIAL_FIRST_LOGIN = "_SOCIAL_FIRST_LOGIN";
    // How long a sign-in started by the start-up checks or the platform screens may take.
    static constexpr float LOGIN_TIMEOUT = 13.0f;

    struct AchievementInfo {
        float progress = 0;
        bool completed = false;
    };
    struct UserRank {
        std::string uid;
        std::string name;
        std::shared_ptr<Engine::Texture> image;
        int32_t rank = 0;
        int32_t score = 0;
        bool isFriend = false;
    };
    struct UserRanks {
        std::vector<UserRank> ranks;
        UserRank me;
        uint32_t total = 0;
    };

    using Callback = std::function<void(bool)>;
    using RanksCallback = std::function<void(std::optional<UserRanks>)>;

    void Awake() override;
    void OnDestroy() override;

    // Handlers for the sign-in wait panel, bound to the current scene.
    void RegistLoginHandle(std::function<void()> onStart, std::function<void(bool)> onFinish);
    void ClearLoginHandle();

    void Check(Callback callback, bool forceRetry = false);
    void Login(Callback callback, bool ignoreTimeout);
    void Logout(Callback callback);

    void SetScore(const std::string& id, int32_t score, Callback callback = nullptr);
    void LoadAchievements();
    void SetAchievement(const std::string& id, float current, Callback callback = nullptr);
    void ShowLeaderboard(Callback callback = nullptr);
    void ShowAchievements(Callback callback = nullptr);

    void LoadScores(const std::string& id, int32_t rankFrom, int32_t rankLength, RanksCallback callback);
    void LoadScores(Engine::LeaderboardQuery query, RanksCallback callback);
    // The board's default page with the profiles of its players loaded; none when not signed in.
    void LoadScoreEntries(const std::string& id,
                          std::function<void(std::optional<std::vector<Engine::GameScoreEntry>>)> callback);
    // The same page as rank records; none when not signed in or the page is empty.
    void LoadUserRanks(const std::string& id, std::function<void(std::optional<std::vector<UserRank>>)> callback);
    void LoadProfile(const std::string& uid, std::function<void(std::optional<Engine::GameUserProfile>)> callback);

    bool canUse() const { return isInitialized && isLoggedIn; }
    std::string type() const { return canUse() ? "7" : "99"; }
    std::string userId() const;
    std::string userName() const;
    bool isFirstAccess() const;
    bool isLogInSuccessed() const;
    bool isFirstLogin() const;
    bool loginInFlight() const { return static_cast<bool>(onLoginCallback) || checkTimeout != nullptr; }

    std::string sceneName;
    std::function<void()> onStartLogin;
    std::function<void(bool)> onFinishLogin;
    bool isInitialized = false;
    bool isLoggedIn = false;
    std::shared_ptr<Task> checkTimeout;
    std::map<std::string, Engine::GameUserProfile> userProfiles;
    std::map<std::string, AchievementInfo> syncedAchievements;
    Callback onLoginCallback;

private:
    static std::string CurrentSceneName();
    bool HandlersBelongHere() const { return sceneName == CurrentSceneName(); }
    void DoLogin();
    void OnAuthenticate(bool success);
    void OnLoginTimeout();
    void StopTimeout();
    UserRank ToUserRank(const Engine::GameScoreEntry& entry) const;
    // Runs a platform call; a failure while issuing it is logged twice and nobody is called.
    static void Guard(const char* operation, const std::function<void()>& call);
};

}  // namespace Tavix
