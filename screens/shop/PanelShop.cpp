/*
 * Wires the shop's two offers to their widgets and keeps the draw price, the draw button and the
 * chef grid in step with GameData. OnStart hands each widget its product and callbacks, and those
 * callbacks drive the panel from then on. OnPurchasedGatcha reports a draw and resets the price;
 * OnCompleteGatcha shows the current price and refreshes the grid. Callbacks that need the panel
 * reach it through an Engine::Ref and do nothing once that yields null.
 */
#include "screens/shop/PanelShop.h"

#include <algorithm>

#include "engine/widgets/UIButton.h"
#include "game/achievements/AchieveHelper.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/data/GameData.h"
#include "game/settings/GameSettings.h"
#include "screens/offers/WidgetProductBuy.h"
#include "screens/shop/ShopChefList.h"
#include "services/achievements/AchieveControl.h"

namespace {
using Actions = AnalyticHelper::ShopActions;
using Tavix::Achievement::AchieveControl;
}  // namespace

ProductInfo PanelShop::GatchaProduct() {
    // A price never goes below zero, so a draw can never pay the player.
    int price = std::max(0, GameData::instance()->GetChefUnlockPrice());
    return {ProductItemType::chef, 0, 1, {MoneyType::coin, price}};
}

ProductInfo PanelShop::AdProduct() {
    return {ProductItemType::coin, 0, GameSettings::instance()->shopAdRewardAmount(), Money::DEFAULT_PRICE_AD};
}

void PanelShop::OnStart() {
    Engine::Ref<PanelShop> self(this);
    if (auto* b = btnClose.get())
        b->onClick.emplace_back([self] {
            if (auto* p = self.get()) p->Close(false);
        });
    // Has to precede GatchaProduct() below, which copies the price into the product.
    GameData::instance()->ResetChefUnlockPrice();
    if (auto* coin = btnCoin.get()) {
        // Refused before any coin is taken when nothing is left to draw.
        coin->SetBuyPredicate([](const ProductInfo&) { return GameData::instance()->HasBuyableChef(); });
        coin->Init(
            GatchaProduct(), "",
            [] { AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::SHOP_ACTION, Actions::gatcha); },
            [self](bool ok) {
                if (auto* p = self.get()) p->OnPurchasedGatcha(ok);
            },
            [self](bool ok) {
                if (auto* p = self.get()) p->OnCompleteGatcha(ok);
            });
    }
    UpdateGatchaEnabled();
    if (auto* ad = btnAd.get())
        ad->Init(
            AdProduct(), std::string(AnalyticHelper::Name(AnalyticHelper::RewardAdLocations::shop)),
            [] { AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::SHOP_ACTION, Actions::reward); },
            [](bool ok) {
                if (ok) AchieveHelper::WatchAd();
            },
            [self](bool ok) {
                if (auto* p = self.get()) p->OnCompleteAd(ok);
            });
    if (auto* list = scrollView.get()) {
        list->SetDepth(panelDepth + 2);
        list->Init();
    }
}

void PanelShop::UpdateGatchaEnabled() {
    // This only switches the button off. While a chef is left to draw, the state set by the widget
    // stands.
    if (auto* coin = btnCoin.get(); coin && !GameData::instance()->HasBuyableChef()) coin->isEnabled(false);
}

void PanelShop::OnPurchasedGatcha(bool success) {
    if (!success) return;
    GameData* data = GameData::instance();
    // Read before the reset at the end of this method, after which GetChefUnlockPrice may give the
    // next draw's price.
    AnalyticHelper::ReportUse(ProductItemType::coin, data->GetChefUnlockPrice());
    AnalyticHelper::ReportBuy(ProductItemType::chef, 1, AnalyticHelper::BuyLocations::shop);
    AchieveControl::Incr("gatcha", "GATCHA_COIN", "", false, 1, false);
    AchieveControl::Flush();
    data->ResetChefUnlockPrice();
}

void PanelShop::OnCompleteGatcha(bool success) {
    if (!success) return;
    // The product given in OnStart keeps the price it was built with, so a new one is needed to
    // show a changed price.
    if (auto* coin = btnCoin.get()) coin->SetProduct(GatchaProduct());
    UpdateGatchaEnabled();
    if (auto* list = scrollView.get()) list->OnAddedNewUnit();
}

void PanelShop::OnCompleteAd(bool success) {
    if (!success) return;
    if (auto* coin = btnCoin.get()) coin->UpdateStatus();
    // Runs after UpdateStatus so that disabling the draw has the last word when no chef is left.
    UpdateGatchaEnabled();
    AnalyticHelper::ReportBuy(AdProduct(), AnalyticHelper::BuyLocations::shop);
}

// Cleared only on leaving, so a chef drawn during this visit can show its mark until then.
void PanelShop::OnBeforeClosing() { GameData::instance()->ClearNewChefs(); }
