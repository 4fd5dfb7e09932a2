#pragma once

namespace Tavix {
class UINavigationController;
}

// Opens the platform's leaderboard or achievement screen from any panel: input is blocked while
// the platform answers, and a sign-in that has to run first shows the "social_login" wait panel
// on the given navigator.
struct SocialHelper final {
    SocialHelper() = delete;

    static void OpenLeaderboard(Tavix::UINavigationController* navigationController);
    static void OpenAchievement(Tavix::UINavigationController* navigationController);
    // Connects the data store's new best scores to the best-score leaderboard; once at start-up.
    static void InstallHooks();
};
