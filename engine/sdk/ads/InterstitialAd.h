#pragma once
#include <string>

#include "engine/sdk/ads/FullScreenAd.h"

namespace Engine {

// An interstitial: opens, then closes when the player closes it (or by itself).
class InterstitialAd : public FullScreenAd {
public:
    explicit InterstitialAd(std::string unitId) : FullScreenAd(FullScreenAdKind::Interstitial, std::move(unitId)) {}
    void Destroy() { DestroyAd(); }
};

}  // namespace Engine
