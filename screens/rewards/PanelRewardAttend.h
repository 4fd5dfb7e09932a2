#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/settings/ChestProduct.h"
#include "screens/rewards/VPanelCompleteBuy.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"

// "reward_attend": the day's attendance rewards times a multiplier; the attendance panel has
// already queued them. Coins among them fly into the counter.
class PanelRewardAttend : public VPanelCompleteBuy {
public:
    Engine::Ref<Engine::GameObject> widReward;
    Engine::Ref<Engine::UILabel> lblAmount;
    Engine::Ref<Engine::UISprite> sprReward;
    Engine::Ref<Engine::GameObject> widRewards;
    std::vector<Engine::Ref<Engine::UILabel>> lblAmounts;
    std::vector<Engine::Ref<Engine::UISprite>> sprRewards;
    Engine::Ref<Engine::GameObject> widButtons;
    int coinIncrAmount = 0;

    void Init(const ProductInfo& product_) override;
    void Init(const std::vector<ChestProduct>& rewards, int multiply);
    void OnStart() override;

private:
    void DrawReward(Engine::UILabel* label, Engine::UISprite* sprite, const ChestProduct& reward, int multiply);
};
