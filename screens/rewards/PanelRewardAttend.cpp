/*
 * Shows a list of rewards times a multiplier, in the single-reward view or in slots, and adds up
 * the coins among them to decide whether a burst follows. Init has to run before OnStart, which
 * reads the burst flag and coin sum it leaves behind. With coins to fly, the buttons stay hidden
 * until the burst reports its end. Granting is left to the reward queue.
 */
#include "screens/rewards/PanelRewardAttend.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "game/data/GameData.h"
#include "screens/rewards/RewardView.h"
#include "screens/rewards/Visibility.h"
#include "screens/rewards/WidgetCoinBurst.h"

namespace {
// Multiplies in 64 bits and clamps to the int range: 2,000,000,000 times 2 gives 2,147,483,647
// instead of overflowing.
int Times(int64_t a, int64_t b) {
    return static_cast<int>(std::clamp<int64_t>(a * b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void PanelRewardAttend::Init(const ProductInfo& product_) {
    VPanelCompleteBuy::Init(product_);
    // The list overload sets the burst flag again from its own coin sum, replacing what the base
    // Init armed.
    Init({ChestProduct{product_.type, product_.amount}}, 1);
}

void PanelRewardAttend::DrawReward(Engine::UILabel* label, Engine::UISprite* sprite, const ChestProduct& reward,
                                   int multiply) {
    RewardView::Draw(label, sprite, reward.type, Times(reward.amount, multiply));
}

void PanelRewardAttend::Init(const std::vector<ChestProduct>& rewards, int multiply) {
    // An empty list counts as not single: the multi view shows with its slots hidden, and the
    // buttons are visible at once.
    bool single = rewards.size() == 1;
    Visibility::Set(widReward.get(), single);
    Visibility::Set(widRewards.get(), !single);
    int64_t coins = 0;
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (single) {
            DrawReward(lblAmount.get(), sprReward.get(), rewards[i], multiply);
        } else {
            Engine::UILabel* l = i < lblAmounts.size() ? lblAmounts[i].get() : nullptr;
            Engine::UISprite* s = i < sprRewards.size() ? sprRewards[i].get() : nullptr;
            DrawReward(l, s, rewards[i], multiply);
        }
        // Summed before the multiplier and even for rewards that have no slot to show in. Coins of
        // 50 and 30 with multiply 2 give (50 + 30) * 2 = 160.
        if (rewards[i].type == ProductItemType::coin) coins += rewards[i].amount;
    }
    // Slots beyond the rewards are hidden with the icon's holder.
    for (size_t i = rewards.size(); !single && i < sprRewards.size(); ++i)
        if (Engine::UISprite* s = sprRewards[i].get())
            Visibility::Set(s->transform()->parent() ? s->transform()->parent()->gameObject() : s->gameObject(), false);
    coinIncrAmount = Times(coins, multiply);
    coinBurstEnabled = coinIncrAmount > 0;
    SetCoinTotal(GameData::instance()->GetCoin());
    Visibility::Set(widButtons.get(), !coinBurstEnabled);
}

void PanelRewardAttend::OnStart() {
    VPanelCompleteBuy::OnStart();
    if (!coinBurstEnabled) return;
    // The balance is read before PlayCoinButst applies the queue, so the counter starts from the
    // total without the reward.
    if (auto* w = widCoinBurst.get()) w->Init(GameData::instance()->GetCoin(), coinIncrAmount);
    Engine::Ref<PanelRewardAttend> self(this);
    PlayCoinButst([self] {
        if (auto* p = self.get()) Visibility::Set(p->widButtons.get(), true);
    });
}
