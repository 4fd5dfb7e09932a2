#pragma once
#include "engine/core/Object.h"
#include "screens/rewards/VPanelCompleteBuy.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/UILabel.h"

// "reward_coin": grants the product on Init and flies the coins at once.
class PanelRewardCoin : public VPanelCompleteBuy {
public:
    Engine::Ref<Engine::UILabel> lblAmount;
    Engine::Ref<Engine::GameObject> widButtons;

    void Init(const ProductInfo& product_) override;
    void OnStart() override;
};
