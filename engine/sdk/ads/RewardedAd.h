#pragma once
#include <string>

#include "engine/sdk/ads/FullScreenAd.h"

namespace Engine {

// A rewarded video: the reward is earned when its countdown ends; skipping loses it. It has no
// destroy of its own: dropping the object ends it.
class RewardedAd : public FullScreenAd {
public:
    explicit RewardedAd(std::string unitId) : FullScreenAd(FullScreenAdKind::Rewarded, std::move(unitId)) {}
};

}  // namespace Engine
