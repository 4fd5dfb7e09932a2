/*
 * Asks the ad service for one interstitial when the panel starts and hands its answer to
 * OnCompleteAd, which settles the close result.
 */
#include "screens/ads/PanelAdInterstitial.h"

#include "services/ads/AdControl.h"

void PanelAdInterstitial::Init(AnalyticHelper::InterstitialAdLocations location_) {
    location = std::string(AnalyticHelper::Name(location_));
}

void PanelAdInterstitial::Init(const std::string& location_) { location = location_; }

void PanelAdInterstitial::OnStart() {
    // Init must have run by now, as the report uses its location.
    AnalyticHelper::ReportInterstitialAd(location);
    Engine::Ref<PanelAdInterstitial> self(this);
    Tavix::AdControl::instance()->ShowInterstitial(
        [self](bool success) {
            // An answer that comes after the panel is gone is dropped here.
            if (auto* p = self.get()) p->OnCompleteAd(success);
        },
        timeout);
}

bool PanelAdInterstitial::IsRequestTimeout() const {
    return Tavix::AdControl::instance()->isRequestInterstitialTimeout();
}
