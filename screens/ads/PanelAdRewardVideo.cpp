/*
 * Requests a rewarded video on start and lets the player stop waiting for it. The service's answer
 * goes through OnCompleteAd, a cancel straight to Answer, and whichever comes first fixes the
 * close result. Init has to set the location before OnStart reports it.
 */
#include "screens/ads/PanelAdRewardVideo.h"

#include "engine/widgets/UIButton.h"
#include "services/ads/AdControl.h"

void PanelAdRewardVideo::Init(AnalyticHelper::RewardAdLocations location_) {
    location = std::string(AnalyticHelper::Name(location_));
}

void PanelAdRewardVideo::Init(const std::string& location_) { location = location_; }

void PanelAdRewardVideo::OnStart() {
    AnalyticHelper::ReportRewardAdClick(location);
    if (auto* b = btnCancel.get()) {
        Engine::Ref<PanelAdRewardVideo> self(this);
        b->onClick.emplace_back([self] {
            if (auto* p = self.get()) p->OnClick_Cancel();
        });
    }
    Engine::Ref<PanelAdRewardVideo> self(this);
    Tavix::AdControl::instance()->ShowRewardVideo(
        [self](bool success) {
            if (auto* p = self.get()) p->OnCompleteAd(success);
        },
        timeout);
}

void PanelAdRewardVideo::OnClick_Cancel() {
    // Also refuses a click while the failure notice is held up, since the answer is already given.
    if (answered() || willDispose()) return;
    Tavix::AdControl::instance()->CancelRewardVideo();
    Answer(false);
}

// Reached through OnCompleteAd, so a cancelled wait reports no end.
void PanelAdRewardVideo::OnAdEnded(bool success) {
    if (success) AnalyticHelper::ReportRewardAdEnd(location);
}

bool PanelAdRewardVideo::IsRequestTimeout() const { return Tavix::AdControl::instance()->isRequestVideoTimeout(); }
