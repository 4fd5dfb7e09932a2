#include "screens/ads/VPanelAdWait.h"

#include "core/scene/SceneObjectExtension.h"
#include "engine/core/GameObject.h"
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
    if (!success && IsRequestTimeout()) {
        if (auto* w = widLoading.get()) Tavix::SceneObjectExtension::ToggleActive(w, false);
        if (auto* w = widFailed.get()) Tavix::SceneObjectExtension::ToggleActive(w, true);
    }
    Answer(success);
}

void VPanelAdWait::Answer(bool success) {
    if (answered_) return;
    answered_ = true;
    SetCloseResult(success);
    Close(false);
}

void VPanelAdWait::OnClose() { Release(); }

void VPanelAdWait::OnDestroy() {
    Release();  // a scene change takes the panel without closing it
    PanelBase::OnDestroy();
}

void VPanelAdWait::Release() {
    if (released_) return;
    released_ = true;
    G::isOpenedAds = false;
    Tavix::SoundUtil::Resume();
}
