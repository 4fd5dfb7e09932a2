/*
 * Offers one item for a watched video. Both Init overloads end in the one that sets the picture
 * and the ad offer; the offer's callbacks then report the button press, record the purchase and,
 * through OnCompleteBuy, add the item to the player's data and close the panel.
 */
#include "screens/items/PanelItemBuy.h"

#include "engine/widgets/UIButton.h"
#include "engine/widgets/UISprite.h"
#include "game/achievements/AchieveHelper.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/data/GameData.h"
#include "screens/offers/WidgetProductBuy.h"
#include "screens/options/MenuBind.h"

namespace {

using InGame = AnalyticHelper::InGameActions;

void ReportInGame(InGame action) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::INGAME_ACTION, action);
}

}  // namespace

void PanelItemBuy::Init(const ProductInfo& product_) {
    // Keeps the whole product, price included; the other overload then rewrites only the type and
    // amount.
    product = product_;
    Init(ChestProduct{product_.type, product_.amount});
}

void PanelItemBuy::Init(const ChestProduct& reward) {
    product.type = reward.type;
    product.amount = reward.amount;
    if (auto* s = sprReward.get()) s->spriteName(reward.type == ProductItemType::levelUp ? "SkillLevelup" : "SkillBomb");
    WidgetProductBuy* ad = btnAd.get();
    if (!ad) return;
    // The offer is priced as an ad, whatever price `product` holds.
    ProductInfo offer{reward.type, 0, reward.amount, Money::DEFAULT_PRICE_AD};
    ProductItemType t = reward.type;
    Engine::Ref<PanelItemBuy> self(this);
    ad->Init(
        offer, std::string(AnalyticHelper::Name(AnalyticHelper::RewardAdLocations::ingame)),
        [t] {
            if (t == ProductItemType::levelUp) ReportInGame(InGame::buy_levelup);
            else if (t == ProductItemType::bomb) ReportInGame(InGame::buy_bomb);
        },
        [offer](bool success) {
            if (!success) return;
            AnalyticHelper::ReportBuy(offer, AnalyticHelper::BuyLocations::ingame);
            GameData::instance()->ResetInterstitial(0);
            AchieveHelper::WatchAd();
        },
        [self](bool success) {
            if (auto* p = self.get()) p->OnCompleteBuy(success);
        });
}

void PanelItemBuy::OnStart() { MenuBind::Click(btnClose, this, "OnClick_Close", &PanelItemBuy::OnClick_Close); }

void PanelItemBuy::OnClick_Close() {
    ReportInGame(InGame::cancel_buy_item);
    Close();
}

void PanelItemBuy::OnCompleteBuy(bool success) {
    if (!success || willDispose()) return;
    // Granted before Close, so an onClose handler, such as the one in WidgetUseItemN, already
    // finds the item owned. The willDispose check above keeps a completion that arrives while the
    // panel is closing from granting again.
    GameData::instance()->IncrItem(product.type, product.amount, false);
    Close(true);
}
