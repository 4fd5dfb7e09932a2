#pragma once
#include <string>

#include "engine/core/Object.h"
#include "game/analytics/AnalyticHelper.h"
#include "screens/ads/VPanelAdWait.h"
#include "engine/widgets/UIButton.h"

// The rewarded-video wait panel ("ad_video"): true when the reward was earned. Can be cancelled.
class PanelAdRewardVideo : public VPanelAdWait {
public:
    Engine::Ref<Engine::UIButton> btnCancel;

    void Init(AnalyticHelper::RewardAdLocations location_);
    void Init(const std::string& location_);
    void OnStart() override;
    void OnClick_Cancel();

protected:
    void OnAdEnded(bool success) override;
    bool IsRequestTimeout() const override;
};
