/*
 * Draws a full-screen ad and drives it frame by frame. Open builds the widgets and sets the
 * countdown, Update runs it down, and AllowClose then swaps the buttons and starts the auto-close
 * timer. A view ends through Close, by button or timer, or through OnDestroy when its object is
 * removed from outside; closed_ makes sure that just one of them reports.
 */
#include "engine/sdk/ads/FullScreenAdView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/sdk/ads/AdNetworkSettings.h"
#include "engine/sdk/overlay/OverlayWidgets.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIPanel.h"

namespace Engine {

FullScreenAdView* FullScreenAdView::Open(FullScreenAdKind kind, const std::string& unitId, Hooks hooks) {
    auto* panel = OverlayWidgets::Panel("AdNetworkFullScreen", 10, true);
    auto* view = panel->gameObject()->AddComponent<FullScreenAdView>();
    // Kind and countdown must be set before Build and Refresh, which choose the colours, buttons
    // and text from them.
    view->kind_ = kind;
    view->hooks_ = std::move(hooks);
    auto settings = AdNetworkSettings::Current();
    view->secondsLeft_ = kind == FullScreenAdKind::Rewarded ? settings->videoSeconds : settings->interstitialCloseDelay;
    view->Build(unitId);
    view->Refresh();
    return view;
}

void FullScreenAdView::Build(const std::string& unitId) {
    Transform* t = transform();
    bool video = kind_ == FullScreenAdKind::Rewarded;
    OverlayWidgets::Block(t, "Backdrop", {0, 0, 0}, 4000, 4000, Color(0.08f, 0.09f, 0.12f, 0.96f), 0);
    OverlayWidgets::Block(t, "Screen", {0, 120, 0}, 900, 700, video ? Color(0.16f, 0.34f, 0.55f) : Color(0.45f, 0.2f, 0.5f), 1);
    OverlayWidgets::Label(t, "Title", video ? "Test rewarded video" : "Test interstitial", 64, {0, 320, 0}, 880,
                          Color::white(), 2);
    OverlayWidgets::Label(t, "Unit", unitId, 32, {0, 230, 0}, 880, Color(0.85f, 0.85f, 0.9f), 2);
    status_ = Ref<UILabel>(OverlayWidgets::Label(t, "Status", "", 56, {0, 60, 0}, 880, Color::white(), 2));
    // The buttons hold a reference instead of a raw pointer, so a press after the view is gone
    // does nothing.
    Ref<FullScreenAdView> self(this);
    auto close = [self] {
        if (auto* v = self.get()) v->Close();
    };
    closeButton_ = Ref<GameObject>(
        OverlayWidgets::Button(t, "Close", "Close", {0, -420, 0}, 420, 140, Color(0.2f, 0.55f, 0.3f), 3, close));
    closeButton_->SetActive(false);
    // Sits where the close button will appear and calls the same Close; the reward is lost simply
    // because the countdown never reaches its end.
    if (video)
        skipButton_ = Ref<GameObject>(OverlayWidgets::Button(t, "Skip", "Skip (no reward)", {0, -420, 0}, 520, 140,
                                                             Color(0.5f, 0.3f, 0.25f), 3, close));
}

void FullScreenAdView::Refresh() {
    UILabel* status = status_.get();
    if (!status) return;
    if (kind_ == FullScreenAdKind::Rewarded) {
        status->text(rewardEarned_ ? "Reward earned"
                                   : "Reward in " + std::to_string(static_cast<int>(std::ceil(secondsLeft_))) + " s");
    } else {
        status->text(canClose_ ? "" : "Advertisement");
    }
}

void FullScreenAdView::AllowClose() {
    canClose_ = true;
    closeTimer_ = AdNetworkSettings::Current()->autoCloseDelay;
    if (auto* b = closeButton_.get()) b->SetActive(true);
    if (auto* b = skipButton_.get()) b->SetActive(false);
}

void FullScreenAdView::Update() {
    if (closed_) return;
    World::Get().KeepAwake();  // a playing ad animates every frame
    float dt = Time::unscaledDeltaTime();
    if (!canClose_) {
        // The text is rewritten only when the whole second changes: 4.1 to 3.9 goes from 5 to 4,
        // while 3.9 to 3.7 stays at 4.
        int shownBefore = static_cast<int>(std::ceil(secondsLeft_));
        secondsLeft_ -= dt;
        if (secondsLeft_ <= 0) {
            secondsLeft_ = 0;
            if (kind_ == FullScreenAdKind::Rewarded) {
                rewardEarned_ = true;
                // Reported before closing is allowed, so the reward always precedes the close. It
                // fires once, since AllowClose ends this branch for good.
                if (hooks_.onRewardEarned) hooks_.onRewardEarned();
            }
            AllowClose();
            Refresh();
        } else if (static_cast<int>(std::ceil(secondsLeft_)) != shownBefore) {
            Refresh();
        }
        return;
    }
    // Only a negative setting gets here: a timer that runs below zero closes the ad in that same
    // frame. A setting of 0 closes it on the next update.
    if (closeTimer_ < 0) return;  // waits for the close button
    closeTimer_ -= dt;
    if (closeTimer_ <= 0) Close();
}

void FullScreenAdView::Close() {
    if (closed_) return;
    closed_ = true;
    // Moved out and the hooks emptied before the call, so nothing the callback does can reach them
    // again. With closed_ already set, the OnDestroy that follows reports nothing.
    auto onClosed = std::move(hooks_.onClosed);
    hooks_ = {};
    if (onClosed) onClosed();
    Engine::Destroy(gameObject());
}

// Reports the close for a view removed without Close, such as on a scene change, so the ad's owner
// still hears that the show ended.
void FullScreenAdView::OnDestroy() {
    if (closed_) return;
    closed_ = true;
    auto onClosed = std::move(hooks_.onClosed);
    hooks_ = {};
    if (onClosed) onClosed();
}

}  // namespace Engine
