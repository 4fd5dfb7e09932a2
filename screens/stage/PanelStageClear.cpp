/*
 * Presents a cleared goal in three phases and opens its reward once. Init fills the widgets and
 * the ad offer while all phases are hidden; it has to come before OnStart, which reads unit and
 * shows phase 1. When that tween ends, phase 2 appears. Closing takes the plain amount and a
 * completed ad three times as much, both through OpenReward. When the reward panel closes, phase 3
 * plays and then closes this panel, and OnBeforeClosing applies the queued reward.
 */
#include "screens/stage/PanelStageClear.h"

#include "engine/storage/PrefBatch.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/widgets/TweenPosition.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UITexture.h"
#include "game/achievements/AchieveHelper.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/data/GameData.h"
#include "game/settings/Constants.h"
#include "runtime/device/VibrationControl.h"
#include "screens/offers/WidgetProductBuy.h"
#include "screens/rewards/VPanelCompleteBuy.h"
#include "screens/rewards/Visibility.h"
#include "ui/navigation/UINavigationController.h"
#include "ui/widgets/WidgetUtil.h"

namespace {
using A = AnalyticHelper;

int Triple(int amount) {
    // Multiplied in 64 bits and capped: 1,000,000,000 gives 2,147,483,647, where an int product
    // would overflow.
    return static_cast<int>(std::min<int64_t>(int64_t{amount} * 3, std::numeric_limits<int>::max()));
}

void RunTween(Engine::TweenPosition* tw, Engine::Vector3 from, Engine::Vector3 to, std::function<void()> done) {
    // Without a tween the callback runs at once, so the phases still advance and the panel can
    // still close.
    if (!tw) {
        done();
        return;
    }
    tw->from = from;
    tw->to = to;
    tw->ResetToBeginning();
    tw->AddOnFinished(std::move(done), true);
    tw->PlayForward();
}
}  // namespace

ChestProduct PanelStageClear::ClearReward(int goal) {
    const auto& table = Constants::CLEAR_REWARDS();
    // Goals above CLEAR_REWARD_LEVEL_MAX share the entry at that level.
    auto it = table.find(std::min(goal, Constants::CLEAR_REWARD_LEVEL_MAX));
    if (it == table.end()) it = table.begin();  // goals below the table pay its first entry
    // it equals end() here only when the table is empty, and the reward is then zero coins.
    return it == table.end() ? ChestProduct{ProductItemType::coin, 0} : it->second;
}

void PanelStageClear::OnAwake() {
    Tavix::VibrationControl::Vibrate(Tavix::VibrationStyle::SUCCESS);
    GameData* data = GameData::instance();
    data->IncrInterstitialCount();
    data->SetFirstClearFlag();
}

void PanelStageClear::Init(int goal, Engine::Transform* unit_, Engine::Transform* guest_) {
    auto tex = GameData::GetUnitTexture(UnitType::Block, goal);
    for (auto* list : {&texUnit1, &texUnit2, &texUnit3})
        for (auto& t : *list)
            if (auto* w = t.get()) w->texture(tex);
    std::string label = GameData::ConvertLevelToLabel(goal);
    for (auto& l : lblLevel)
        if (auto* w = l.get()) w->text(label);
    unit = unit_;
    guest = guest_;
    // No widget belongs to phase 0, so this hides all three until OnStart.
    ShowPhase(0);
    reward = ClearReward(goal);
    if (auto* offer = btnAd.get()) {
        Engine::Ref<PanelStageClear> self(this);
        // The offer carries the single amount; OnCompleteBuy applies Triple when it opens the
        // reward.
        offer->Init(
            ProductInfo{reward.type, 0, reward.amount, Money::DEFAULT_PRICE_AD},
            std::string(A::Name(A::RewardAdLocations::stage)),
            [] { A::ReportButtonAction(A::EventNames::STAGE_RESULT_CLEAR_ACTION, A::RewardActions::more); },
            [](bool ok) {
                // Counted as an ad watched whether or not it paid.
                GameData::instance()->ResetInterstitial(0);
                if (ok) AchieveHelper::WatchAd();
            },
            [self](bool ok) {
                if (auto* p = self.get()) p->OnCompleteBuy(ok);
            });
    }
    if (auto* l = lblFreeRewardAmount.get()) l->text(std::to_string(reward.amount));
    if (auto* l = lblAdRewardAmount.get()) l->text(std::to_string(Triple(reward.amount)));
}

void PanelStageClear::ShowPhase(int phase) {
    Visibility::Set(widPhase1.get(), phase == 1);
    Visibility::Set(widPhase2.get(), phase == 2);
    Visibility::Set(widPhase3.get(), phase == 3);
}

void PanelStageClear::OnStart() {
    Engine::Ref<PanelStageClear> self(this);
    if (auto* b = btnClose.get())
        b->onClick.emplace_back([self] {
            if (auto* p = self.get()) p->OnClick_Close();
        });
    ShowPhase(1);
    Engine::Transform* pivot = pivotPhase1.get();
    Engine::Vector3 from = pivot ? pivot->localPosition() : Engine::Vector3{};
    if (pivot && unit) {
        // Moving the pivot onto the unit lets the start be read back in the pivot's local
        // coordinates. Without a unit the tween starts from the pivot's own position.
        Tavix::WidgetUtil::SetPosition(pivot, unit.get());
        from = pivot->localPosition();
    }
    Engine::TweenPosition* tw = tweenPhase1.get();
    // Passing tw->to back in keeps the tween's authored end point, which RunTween would otherwise
    // overwrite.
    RunTween(tw, from, tw ? tw->to : from, [self] {
        if (auto* p = self.get()) p->ShowPhase(2);
    });
}

void PanelStageClear::OnClick_Close() {
    // The flag is shared with the ad path, so whichever reward opens first shuts out the other.
    if (rewardTaken_) return;
    A::ReportButtonAction(A::EventNames::STAGE_RESULT_CLEAR_ACTION, A::RewardActions::close);
    OpenReward(reward.amount);
}

void PanelStageClear::OnCompleteBuy(bool success) {
    if (success && !rewardTaken_) OpenReward(Triple(reward.amount));
}

void PanelStageClear::OpenReward(int amount) {
    auto* nav = navigationController.get();
    if (!nav) return;
    // Set only after the navigator check, so a call without a navigator does not use up the
    // reward.
    rewardTaken_ = true;
    // The batch lives to the end of this method and so spans the Init call below.
    Engine::PrefBatch batch;  // the reward panel queues the reward on its Init
    Tavix::UIPanelController* panel = nav->PushPanel("reward_coin");
    Engine::Ref<PanelStageClear> self(this);
    // With rewardTaken_ set the close button does nothing more, so this callback is what leads on
    // to phase 3 and the close.
    Engine::EventDelegate::Add(
        panel->onClose,
        [self] {
            if (auto* p = self.get()) p->PlayCloseAnim();
        },
        true);
    if (auto* r = dynamic_cast<VPanelCompleteBuy*>(panel))
        r->Init(ProductInfo{reward.type, 0, amount, Money::NOT_AVAILABLE});
}

void PanelStageClear::PlayCloseAnim() {
    ShowPhase(3);
    Engine::Transform* pivot = pivotPhase3.get();
    Engine::Vector3 p = pivot ? pivot->localPosition() : Engine::Vector3{};
    Engine::Vector3 q = p;
    if (pivot && guest) {
        Tavix::WidgetUtil::SetPosition(pivot, guest.get());
        q = pivot->localPosition();
        // The pivot visits the guest only to have the target read in local coordinates. It goes
        // back so that the tween runs from p to q; without a guest both are equal.
        pivot->localPosition(p);
    }
    Engine::Ref<PanelStageClear> self(this);
    RunTween(tweenPhase3.get(), p, q, [self] {
        // The panel may be gone or already closing when the tween ends, so both are checked before
        // Close.
        if (auto* panel = self.get(); panel && !panel->willDispose()) panel->Close(false);
    });
}

void PanelStageClear::OnBeforeClosing() { GameData::instance()->ApplyRewardQueue(); }
