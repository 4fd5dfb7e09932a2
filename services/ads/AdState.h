#pragma once
#include <cstdint>

namespace Tavix {

// What happened to a full-screen ad, as the ad network's events report it.
enum class AdState : int32_t {
    None = 0,
    AdLoaded = 1,
    AdFailedToLoad = 2,
    AdOpening = 3,
    AdFailedToShow = 4,
    UserEarnedReward = 5,
    AdClosed = 6,
    AdWaitReward = 7,
};

}  // namespace Tavix
