/*
 * Shows a chest's reward and offers a further one for a video. Init stores and draws the reward,
 * lets the virtual PickReward choose the further one and wires the buttons; OnStart then plays the
 * chest intro and reveals them. The panel closes with true when the offer completes and with false
 * on close or claim. Init does not queue the reward here, so a subclass or whoever opens the panel
 * must do that.
 */
#include "screens/rewards/VPanelRewardChest.h"

#include "core/math/MathUtil.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "game/achievements/AchieveHelper.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/data/GameData.h"
#include "game/settings/Constants.h"
#include "screens/offers/WidgetProductBuy.h"
#include "screens/rewards/Visibility.h"
#include "screens/rewards/RewardView.h"
#include "ui/animation/AnimationEndListener.h"

ChestProduct VPanelRewardChest::PickFrom(const Constants::RewardTable& table, const Constants::Weights& weights,
                                         int sum) {
    // The index drawn from the weights is used directly on the table, so both need the same length
    // and order, and the sum has to belong to those weights.
    int i = Tavix::MathUtil::RandomChoice(std::span<const int>(weights), sum);
    return table[static_cast<size_t>(i)];
}

void VPanelRewardChest::OnAwake() { Visibility::Set(widButtons.get(), false); }

void VPanelRewardChest::Init(const ProductInfo& product_) {
    VPanelCompleteBuy::Init(product_);
    // A virtual call, so a subclass that overrides the ChestProduct overload also gets its part
    // run from here.
    Init(ChestProduct{product_.type, product_.amount});
}

void VPanelRewardChest::Init(const ChestProduct& reward_) {
    reward = reward_;
    if (!product) product = ProductInfo{reward_.type, 0, reward_.amount, Money::NOT_AVAILABLE};
    RewardView::Draw(lblAmount.get(), sprReward.get(), reward_.type, reward_.amount);
    // Drawn once per Init and handed to the offer as its product. It runs after the reward is
    // stored, so an override may read it.
    ChestProduct more = PickReward();
    if (auto* offer = btnAd.get()) {
        Engine::Ref<VPanelRewardChest> self(this);
        // The two result callbacks split the work: OnPurchased does the reporting and bookkeeping,
        // OnCompleteBuy closes the panel.
        offer->Init(
            ProductInfo{more.type, 0, more.amount, Money::DEFAULT_PRICE_AD},
            std::string(AnalyticHelper::Name(AnalyticHelper::RewardAdLocations::chest)),
            [] {
                AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::CHEST_GET,
                                                   AnalyticHelper::RewardActions::more);
            },
            [self](bool ok) {
                if (auto* p = self.get()) p->OnPurchased(ok);
            },
            [self](bool ok) {
                if (auto* p = self.get()) p->OnCompleteBuy(ok);
            });
    }
    if (auto* b = btnClaimFree.get()) {
        Engine::Ref<VPanelRewardChest> self(this);
        // Handlers are appended, so Init is to be called once per panel; a second call would make
        // one tap claim twice.
        b->onClick.emplace_back([self] {
            if (auto* p = self.get()) p->OnClick_ClaimFree();
        });
    }
    // Sets only the flag; the burst's start balance and amount are given later by PlayChestIntro.
    coinBurstEnabled = reward_.type == ProductItemType::coin;
    SetCoinTotal(GameData::instance()->GetCoin());
}

ChestProduct VPanelRewardChest::PickReward() {
    return PickFrom(Constants::MORE_CHESTS, Constants::MORE_CHEST_WEIGHTS, Constants::MORE_CHEST_WEIGHT_SUM);
}

void VPanelRewardChest::OnStart() {
    VPanelCompleteBuy::OnStart();
    Engine::Ref<VPanelRewardChest> self(this);
    PlayChestIntro(animChest.get(), reward, [self] {
        VPanelRewardChest* p = self.get();
        if (!p) return;
        // Reached after the clip; with a coin reward the coins may still be flying at this point.
        Visibility::Set(p->widButtons.get(), true);
        p->isReady = true;
    });
}

void VPanelRewardChest::OnPurchased(bool success) {
    // A failed purchase leaves no trace, and btnAd is checked because the report reads the product
    // from it.
    if (!success || !btnAd) return;
    AnalyticHelper::ReportBuy(btnAd->product, AnalyticHelper::BuyLocations::chest);
    GameData::instance()->ResetInterstitial(0);
    AchieveHelper::WatchAd();
}

void VPanelRewardChest::OnCompleteBuy(bool success) {
    // On failure the panel stays open, so the player can still try again or claim.
    if (success) Close(true);
}

void VPanelRewardChest::OnClick_Close() {
    // The report goes out before closing; the wait for clip and coins is in GoBack, not here.
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::CHEST_GET, AnalyticHelper::RewardActions::close);
    Close(false);
}

void VPanelRewardChest::OnClick_ClaimFree() {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::CHEST_GET,
                                       AnalyticHelper::RewardActions::claim_free);
    Close(false);
}

void VPanelRewardChest::GoBack() {
    // isReady covers the clip and coinBurstEnabled the coins; until both allow it, the back key is
    // swallowed.
    if (isReady && !coinBurstEnabled) OnClick_Close();
}
