/*
 * Runs the wait from OnAwake, which raises the ad flag and pauses sound, to Release, which undoes
 * both. A subclass starts the request and feeds the outcome to OnCompleteAd; Answer stores it and
 * closes at once or after a hold. answered_ guards the result and released_ the clean-up, so each
 * happens once.
 */
#include "screens/ads/VPanelAdWait.h"

#include "core/scene/SceneObjectExtension.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/app/G.h"
#include "ui/sound/SoundUtil.h"

void VPanelAdWait::OnAwake() {
    G::isOpenedAds = true;
    if (auto* w = widLoading.get()) Tavix::SceneObjectExtension::ToggleActive(w, true);
    if (auto* w = widFailed.get()) Tavix::SceneObjectExtension::ToggleActive(w, false);
    Tavix::SoundUtil::Pause();
}

void VPanelAdWait::OnCompleteAd(bool success) {
    if (answered_ || willDispose()) return;
    OnAdEnded(success);
    // Only a timed-out request shows the notice; other failures close at once.
    if (!success && IsRequestTimeout()) {
        if (auto* w = widLoading.get()) Tavix::SceneObjectExtension::ToggleActive(w, false);
        if (auto* w = widFailed.get()) Tavix::SceneObjectExtension::ToggleActive(w, true);
        // The closing animation alone is too short to read the notice: it stays up a while first.
        Answer(false, kFailedNoticeSeconds);
        return;
    }
    Answer(success);
}

void VPanelAdWait::Answer(bool success, float holdSeconds) {
    if (answered_) return;
    // Set before closing, so an answer or a cancel arriving during the hold changes nothing.
    answered_ = true;
    SetCloseResult(success);
    if (holdSeconds <= 0) {
        Close(false);
        return;
    }
    Engine::Ref<VPanelAdWait> self(this);
    hold_ = Engine::Tweens::DelayedCall(
        holdSeconds,
        [self] {
            if (auto* p = self.get(); p && !p->willDispose()) p->Close(false);
        },
        true);
}

void VPanelAdWait::OnClose() { Release(); }

void VPanelAdWait::OnDestroy() {
    if (hold_.IsActive()) hold_.Kill();
    Release();  // a scene change takes the panel without closing it
    PanelBase::OnDestroy();
}

void VPanelAdWait::Release() {
    // OnDestroy may follow OnClose; without this check sound would be resumed twice for one Pause.
    if (released_) return;
    released_ = true;
    G::isOpenedAds = false;
    Tavix::SoundUtil::Resume();
}
