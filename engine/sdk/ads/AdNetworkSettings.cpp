/*
 * Reads the ad network's tuning values and forces most of them into usable ranges, so the code
 * that draws delays and failures needs no checks of its own.
 */
#include "engine/sdk/ads/AdNetworkSettings.h"

#include <algorithm>

namespace Engine {

void AdNetworkSettings::Apply(const SettingsReader& values) {
    values.Get("loadDelayMin", loadDelayMin);
    values.Get("loadDelayMax", loadDelayMax);
    values.Get("loadFailRate", loadFailRate);
    values.Get("showFailRate", showFailRate);
    values.Get("openDelay", openDelay);
    values.Get("interstitialCloseDelay", interstitialCloseDelay);
    values.Get("videoSeconds", videoSeconds);
    values.Get("autoCloseDelay", autoCloseDelay);
    values.Get("bannerHeight", bannerHeight);
    // Authored values outside their range are taken at the nearest sensible one.
    loadDelayMin = std::max(0.0f, loadDelayMin);
    // Needs the minimum already clamped: a minimum of 2 with a maximum of 1.5 gives 2 for both, a
    // fixed delay.
    loadDelayMax = std::max(loadDelayMin, loadDelayMax);
    loadFailRate = std::clamp(loadFailRate, 0.0f, 1.0f);
    showFailRate = std::clamp(showFailRate, 0.0f, 1.0f);
    openDelay = std::max(0.0f, openDelay);
    interstitialCloseDelay = std::max(0.0f, interstitialCloseDelay);
    // The auto-close delay is left unclamped because a negative value has a meaning: wait for the
    // button.
    videoSeconds = std::max(0.0f, videoSeconds);
    bannerHeight = std::clamp(bannerHeight, 0, 600);
}

std::shared_ptr<AdNetworkSettings> AdNetworkSettings::Current() {
    return Resources::LoadSettings<AdNetworkSettings>("AdNetworkSettings");
}

}  // namespace Engine
