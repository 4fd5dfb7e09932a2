#pragma once
#include "engine/core/Object.h"
#include "screens/base/PanelBase.h"
#include "screens/offers/ProductInfo.h"

namespace Engine {
class UIButton;
}
class ShopChefList;
class WidgetProductBuy;

// "shop": a chef drawn for coins at a price that rises with every draw, coins for a rewarded
// video, and the grid of chefs from which the player picks the board's chef.
class PanelShop : public PanelBase {
public:
    // --- authored ---
    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<WidgetProductBuy> btnCoin;
    Engine::Ref<WidgetProductBuy> btnAd;
    Engine::Ref<ShopChefList> scrollView;

    void OnAwake() override {}
    void OnStart() override;
    void OnBeforeClosing() override;

    void OnPurchasedGatcha(bool success);
    void OnCompleteGatcha(bool success);
    void OnCompleteAd(bool success);

    // The two offers at the current price.
    static ProductInfo GatchaProduct();
    static ProductInfo AdProduct();

private:
    // Disables the draw once every chef is owned.
    void UpdateGatchaEnabled();
};
