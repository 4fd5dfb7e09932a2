#pragma once
#include "engine/core/Object.h"
#include "game/settings/ChestProduct.h"
#include "screens/base/PanelBase.h"
#include "screens/offers/ProductInfo.h"

namespace Engine {
class UIButton;
class UISprite;
}  // namespace Engine
class WidgetProductBuy;

// Offers one item for a rewarded video ("item_buy"); a watched video grants it and closes.
class PanelItemBuy : public PanelBase {
public:
    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<Engine::UISprite> sprReward;
    Engine::Ref<WidgetProductBuy> btnAd;
    ProductInfo product;

    void Init(const ProductInfo& product_);
    void Init(const ChestProduct& reward);
    void OnStart() override;
    void OnClick_Close();
    void OnCompleteBuy(bool success);
};
