/*
 * Runs a two-step panel whose reward is paid for through an embedded offer button. OnAwake wires
 * the offer's callbacks and Init then gives it the real reward, so OnAwake has to come first. The
 * offer reports the payment to OnPurchased and the end of its flow to OnCompleteBuy, which closes
 * the panel.
 */
#include "screens/levelup/PanelLevelUpOdd.h"

#include <string>

#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "game/achievements/AchieveHelper.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/data/GameData.h"
#include "screens/levelup/LevelUpViews.h"
#include "screens/offers/WidgetProductBuy.h"
#include "screens/rewards/RewardView.h"

namespace {
using A = AnalyticHelper;
}

void PanelLevelUpOdd::OnAwake() {
    LevelUpViews::Open(widLevel.get(), widReward.get());
    if (auto* offer = btnAd.get()) {
        Engine::Ref<PanelLevelUpOdd> self(this);
        // This first product only lets the offer be set up; Init swaps it through SetProduct and
        // keeps these callbacks. Run after Init, this call would overwrite the real reward.
        offer->Init(
            ProductInfo{ProductItemType::reward, 0, 1, Money::DEFAULT_PRICE_AD},
            std::string(A::Name(A::RewardAdLocations::levelup_odd)),
            [] { A::ReportButtonAction(A::EventNames::LEVELUP_ODD, A::RewardActions::more); },
            [self](bool ok) {
                if (auto* p = self.get()) p->OnPurchased(ok);
            },
            [self](bool ok) {
                if (auto* p = self.get()) p->OnCompleteBuy(ok);
            });
    }
}

void PanelLevelUpOdd::Init(int userLevel, const ChestProduct& reward_) {
    if (auto* l = lblLevel.get()) l->text(std::to_string(userLevel));
    RewardView::Draw(lblAmount.get(), sprReward.get(), reward_.type, reward_.amount);
    reward = reward_;
    if (auto* offer = btnAd.get()) offer->SetProduct(ProductInfo{reward_.type, 0, reward_.amount, Money::DEFAULT_PRICE_AD});
}

void PanelLevelUpOdd::OnStart() {
    Engine::Ref<PanelLevelUpOdd> self(this);
    if (auto* b = btnClose.get())
        b->onClick.emplace_back([self] {
            if (auto* p = self.get()) p->OnClick_Close();
        });
    if (auto* b = btnNo.get())
        b->onClick.emplace_back([self] {
            if (auto* p = self.get()) p->OnClick_Close2();
        });
}

void PanelLevelUpOdd::OnClick_Close() { LevelUpViews::ShowReward(widLevel.get(), widReward.get()); }

// Runs once the video is settled, while the offer's flow may still be showing its feedback panel,
// so it records the purchase but does not close.
void PanelLevelUpOdd::OnPurchased(bool success) {
    if (!success || !btnAd) return;
    A::ReportBuy(btnAd->product, A::BuyLocations::levelup);
    GameData::instance()->ResetInterstitial(0);
    AchieveHelper::WatchAd();
}

void PanelLevelUpOdd::OnCompleteBuy(bool success) {
    // After a failed attempt the panel stays open, so the player can try again or decline.
    if (success) Close(true);
}

void PanelLevelUpOdd::OnClick_Close2() {
    if (willDispose()) return;
    A::ReportButtonAction(A::EventNames::LEVELUP_ODD, A::RewardActions::close);
    Close(false);
}

// Taking the offer and declining it both end in Close, so the queue is applied here once for
// either way out.
void PanelLevelUpOdd::OnBeforeClosing() { GameData::instance()->ApplyRewardQueue(); }
