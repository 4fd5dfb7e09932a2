#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "screens/base/PanelBase.h"
#include "screens/offers/ProductInfo.h"
#include "screens/title/WidgetCrossPromotion.h"
#include "engine/widgets/UIButton.h"
#include "screens/offers/WidgetProductBuy.h"

// "game_over": the run ended on a full board. Offers a revive for a video or coins while the run
// has revives left; its close result tells whether the player revived. Leaving goes to the title
// without closing the panel.
class PanelGameOver : public PanelBase {
public:
    Engine::Ref<WidgetProductBuy> btnAd;
    Engine::Ref<WidgetProductBuy> btnCoin;
    Engine::Ref<WidgetProductBuy> btnCoinOnly;
    Engine::Ref<Engine::UIButton> btnExit;
    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<WidgetCrossPromotion> crosspromotion;
    bool canRevive = false;
    // Runs inside a paid revive's transaction, with the revive already counted: the play screen
    // stores the revived run there, so the price is never kept without the revive.
    std::function<void()> onRevive;

    void OnAwake() override;
    void OnStart() override;
    void OnBeforeClosing() override;

    void OnClick_Close();
    void OnCompleteBuy(bool success);

private:
    void InitOffer(WidgetProductBuy* offer, const ProductInfo& product, const std::string& location);
    void OnPurchased(const ProductInfo& product, bool success);
    void CheckCrossPromotion();
    int revivePrice_ = 0;
    bool leaving_ = false;
};
