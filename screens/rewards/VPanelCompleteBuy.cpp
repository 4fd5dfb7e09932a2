/*
 * Runs the life shared by the reward panels: Init shows the balance and arms a burst for coins,
 * PlayCoinButst applies the reward queue and flies the coins with the blocker panel up, and
 * closing applies what is still queued. coinBurstEnabled stays set from arming until the burst
 * ends. blockerOn_ records that this panel raised the blocker, so that it is lowered again even if
 * the panel dies early.
 */
#include "screens/rewards/VPanelCompleteBuy.h"

#include "engine/widgets/UIButton.h"
#include "game/data/GameData.h"
#include "screens/rewards/WidgetCoinBurst.h"
#include "ui/animation/AnimationEndListener.h"
#include "ui/navigation/UINavigationController.h"

void VPanelCompleteBuy::Init(const ProductInfo& product_) {
    product = product_;
    int coins = GameData::instance()->GetCoin();
    SetCoinTotal(coins);
    if (product_.type == ProductItemType::coin) ResetCoinButst(coins, product_.amount);
}

void VPanelCompleteBuy::OnStart() {
    if (auto* b = btnClose.get()) {
        Engine::Ref<VPanelCompleteBuy> self(this);
        b->onClick.emplace_back([self] {
            if (auto* p = self.get()) p->OnClick_Close();
        });
    }
}

void VPanelCompleteBuy::OnClick_Close() {
    // An armed burst has to be played to its end, since that is what clears the flag and lets this
    // close work again.
    if (coinBurstEnabled) return;
    Close(false);
}

// Rewards that no burst has applied, such as bombs, reach the balances here.
void VPanelCompleteBuy::OnBeforeClosing() { GameData::instance()->ApplyRewardQueue(); }

void VPanelCompleteBuy::SetCoinTotal(int amount) {
    if (auto* w = widCoinBurst.get()) w->SetCoinTotal(amount);
}

void VPanelCompleteBuy::ResetCoinButst(int before, int amount) {
    // Set even without a burst widget; PlayCoinButst then finishes at once and clears it.
    coinBurstEnabled = true;
    if (auto* w = widCoinBurst.get()) w->Init(before, amount);
}

void VPanelCompleteBuy::PlayCoinButst(std::function<void()> finished) {
    WidgetCoinBurst* w = widCoinBurst.get();
    // A call while coins are flying is dropped together with its callback, before it touches the
    // blocker or the queue.
    if (w && w->isPlaying) return;
    auto* nav = navigationController.get();
    if (nav) {
        nav->ToggleBlockerPanel(true);
        blockerOn_ = true;
    }
    // The coins are in the balance from the moment they start to fly.
    GameData::instance()->ApplyRewardQueue();
    Engine::Ref<VPanelCompleteBuy> self(this);
    // The blocker is lowered and the flag cleared before the callback runs, so the callback
    // already finds the panel closable.
    auto done = [self, finished = std::move(finished)] {
        VPanelCompleteBuy* p = self.get();
        if (!p) return;
        if (p->blockerOn_) {
            if (auto* n = p->navigationController.get()) n->ToggleBlockerPanel(false);
            p->blockerOn_ = false;
        }
        p->coinBurstEnabled = false;
        if (finished) finished();
    };
    if (!w) {
        done();
        return;
    }
    // A null backdrop makes the widget fall back to its own rqTarget.
    w->ResetRenderQueueModifierTarget(backdropWidget.get());
    w->Play(done);
}

void VPanelCompleteBuy::PlayChestIntro(Tavix::AnimationEndListener* anim, const ChestProduct& reward,
                                       std::function<void()> onReady) {
    bool coins = reward.type == ProductItemType::coin;
    // Armed before the clip starts, so the base close is held off during the clip too, and the
    // counter starts from the balance before the queue is applied.
    if (coins) ResetCoinButst(GameData::instance()->GetCoin(), reward.amount);
    Engine::Ref<VPanelCompleteBuy> self(this);
    auto afterClip = [self, coins, onReady = std::move(onReady)] {
        VPanelCompleteBuy* p = self.get();
        if (!p) return;
        // onReady follows the start of the burst, not its end, so a caller that must wait for the
        // coins has to check coinBurstEnabled.
        if (coins) p->PlayCoinButst();
        if (onReady) onReady();
    };
    if (anim) anim->Play(afterClip);
    else afterClip();
}

void VPanelCompleteBuy::OnDestroy() {
    // A panel destroyed in mid-burst would otherwise leave the blocker up, as the finish callback
    // does nothing once the panel is gone.
    if (blockerOn_) {
        if (auto* n = navigationController.get()) n->ToggleBlockerPanel(false);
        blockerOn_ = false;
    }
    PanelBase::OnDestroy();
}
