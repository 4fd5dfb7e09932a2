#pragma once
#include <functional>

namespace Engine {

// What an ad reports. Every event is raised on the ad network's own thread, never the main
// thread, so a listener should only record what happened. An ad kind leaves unused events alone.
struct AdListener {
    std::function<void()> onAdLoaded;
    std::function<void()> onAdFailedToLoad;
    std::function<void()> onAdOpening;
    std::function<void()> onAdFailedToShow;
    std::function<void()> onUserEarnedReward;
    std::function<void()> onAdClosed;
};

}  // namespace Engine
