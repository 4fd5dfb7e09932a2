/*
 * Queues a chest's further reward, draws it and plays the chest intro. The buttons are hidden on
 * awake and come back once the clip has ended. Init has to precede OnStart, because the intro
 * works from the stored reward.
 */
#include "screens/rewards/PanelRewardChestMore.h"

#include "game/data/GameData.h"
#include "screens/rewards/RewardView.h"
#include "screens/rewards/Visibility.h"
#include "ui/animation/AnimationEndListener.h"

void PanelRewardChestMore::OnAwake() { Visibility::Set(widButtons.get(), false); }

void PanelRewardChestMore::Init(const ProductInfo& product_) {
    VPanelCompleteBuy::Init(product_);
    Init(ChestProduct{product_.type, product_.amount});
}

void PanelRewardChestMore::Init(const ChestProduct& reward_) {
    reward = reward_;
    // Product is already set when the call came through the ProductInfo overload; a direct call
    // fills it here.
    if (!product) product = ProductInfo{reward_.type, 0, reward_.amount, Money::NOT_AVAILABLE};
    GameData* data = GameData::instance();
    data->IncrItem(reward_.type, reward_.amount, true);
    RewardView::Draw(lblAmount.get(), sprReward.get(), reward_.type, reward_.amount);
    coinBurstEnabled = reward_.type == ProductItemType::coin;
    SetCoinTotal(data->GetCoin());
}

void PanelRewardChestMore::OnStart() {
    VPanelCompleteBuy::OnStart();
    Engine::Ref<PanelRewardChestMore> self(this);
    PlayChestIntro(animChest.get(), reward, [self] {
        PanelRewardChestMore* p = self.get();
        if (!p) return;
        // For a coin reward this runs when the burst has started, not when it has ended, which is
        // why GoBack tests coinBurstEnabled as well as isReady.
        Visibility::Set(p->widButtons.get(), true);
        p->isReady = true;
    });
}

void PanelRewardChestMore::GoBack() {
    if (isReady && !coinBurstEnabled) VPanelCompleteBuy::OnClick_Close();
}
