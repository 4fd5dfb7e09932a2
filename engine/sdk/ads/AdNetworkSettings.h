#pragma once
#include <memory>

#include "engine/core/Resources.h"

namespace Engine {

// How the stand-in ad network behaves (settings asset "AdNetworkSettings"). Rates are chances
// from 0 to 1; times are seconds of real time. A negative auto-close never closes by itself.
class AdNetworkSettings : public SettingsAsset {
public:
    float loadDelayMin = 0.4f;
    float loadDelayMax = 1.5f;
    float loadFailRate = 0.1f;
    float showFailRate = 0.0f;
    // Time from the show call until the ad reports that it opens.
    float openDelay = 0.2f;
    // Interstitial: the close button appears after this long.
    float interstitialCloseDelay = 1.0f;
    // Rewarded video: length of the countdown; the reward is earned when it ends.
    float videoSeconds = 5.0f;
    // An ad nobody closes closes itself this long after it could be closed.
    float autoCloseDelay = 2.0f;
    // Height of the banner strip in canvas units.
    int bannerHeight = 150;

    void Apply(const SettingsReader& values) override;

    // The settings of the running world (defaults, then the authored file).
    static std::shared_ptr<AdNetworkSettings> Current();
};

}  // namespace Engine
