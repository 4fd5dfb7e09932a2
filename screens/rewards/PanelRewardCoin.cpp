/*
 * Queues the product on Init and starts the coin burst in OnStart with no clip before it. The
 * buttons stay hidden until the burst's callback shows them.
 */
#include "screens/rewards/PanelRewardCoin.h"

#include "engine/widgets/UILabel.h"
#include "game/data/GameData.h"
#include "screens/rewards/RewardView.h"
#include "screens/rewards/Visibility.h"

void PanelRewardCoin::Init(const ProductInfo& product_) {
    VPanelCompleteBuy::Init(product_);
    GameData* data = GameData::instance();
    // For coins, the base Init has by now armed the burst with the balance read before this grant,
    // so the count starts from the old total.
    data->IncrItem(product_.type, product_.amount, true);
    if (auto* l = lblAmount.get()) l->text(RewardView::AmountText(product_.amount));
    SetCoinTotal(data->GetCoin());
    Visibility::Set(widButtons.get(), false);
}

void PanelRewardCoin::OnStart() {
    VPanelCompleteBuy::OnStart();
    Engine::Ref<PanelRewardCoin> self(this);
    PlayCoinButst([self] {
        if (auto* p = self.get()) Visibility::Set(p->widButtons.get(), true);
    });
}
