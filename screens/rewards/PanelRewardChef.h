#pragma once
#include "engine/core/Object.h"
#include "screens/rewards/VPanelCompleteBuy.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UITexture.h"

// A chef won by an offer: added to the player's chefs on Init; Select makes it the chosen one.
class PanelRewardChef : public VPanelCompleteBuy {
public:
    Engine::Ref<Engine::UIButton> btnSelect;
    Engine::Ref<Engine::UITexture> texChef;
    int unitId = 0;

    void Init(const ProductInfo& product_) override;
    // Id 0 draws one of the chefs the player does not own (the default chef when all are owned).
    void Init(int id);
    void OnStart() override;
    void OnClick_Select();
};
