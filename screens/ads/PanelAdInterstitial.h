#pragma once
#include <string>

#include "game/analytics/AnalyticHelper.h"
#include "screens/ads/VPanelAdWait.h"

// The interstitial wait panel ("ad_interstitial"): true when the ad was shown to its end.
class PanelAdInterstitial : public VPanelAdWait {
public:
    void Init(AnalyticHelper::InterstitialAdLocations location_);
    void Init(const std::string& location_);
    void OnStart() override;

protected:
    bool IsRequestTimeout() const override;
};
