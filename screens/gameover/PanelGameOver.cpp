/*
 * Turns the end of a run into one choice: buy a revive or leave for the title. OnAwake prepares
 * three offers and shows just the buttons that fit the revives already used and the connection. A
 * purchase comes back through two callbacks set in InitOffer: OnPurchased only reports it, while
 * OnCompleteBuy counts the revive, runs onRevive and closes. canRevive carries the outcome into
 * the close result.
 */
#include "screens/gameover/PanelGameOver.h"

#include "engine/widgets/UIButton.h"
#include "game/achievements/AchieveHelper.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/app/G.h"
#include "game/app/Game.h"
#include "game/data/GameData.h"
#include "game/settings/GameSettings.h"
#include "runtime/device/DeviceUtil.h"
#include "screens/offers/WidgetProductBuy.h"
#include "screens/rewards/Visibility.h"
#include "ui/navigation/UINavigationController.h"

namespace {
constexpr const char* kPromotionLocation = "common";
using A = AnalyticHelper;
}  // namespace

void PanelGameOver::OnAwake() {
    GameData* data = GameData::instance();
    GameSettings* settings = GameSettings::instance();
    int n = data->GetReviveCount();
    revivePrice_ = settings->GetPriceRevive(n);
    ProductInfo video{ProductItemType::revive, 0, 1, Money::DEFAULT_PRICE_AD};
    ProductInfo coins{ProductItemType::revive, 0, 1, Money{MoneyType::coin, revivePrice_}};
    InitOffer(btnAd.get(), video, std::string(A::Name(A::RewardAdLocations::revive)));
    InitOffer(btnCoin.get(), coins, {});
    InitOffer(btnCoinOnly.get(), coins, {});

    // Everything is hidden first, so each branch below has to name only the buttons it shows.
    for (Engine::Component* c : std::initializer_list<Engine::Component*>{btnAd.get(), btnCoin.get(),
                                                                          btnCoinOnly.get(), btnExit.get()})
        if (c) Visibility::Set(c->gameObject(), false);
    int max = settings->reviveMax();
    auto show = [](Engine::Component* c) {
        if (c) Visibility::Set(c->gameObject(), true);
    };
    // With a reviveMax of 3, counts 0 and 1 show the video and coin pair when online, count 2
    // shows coins alone, and 3 leaves only the exit. Offline, counts 0 and 1 get coins alone too.
    if (n >= max) {
        show(btnExit.get());
    } else if (Tavix::DeviceUtil::CanUseInternet() && n != max - 1) {
        show(btnAd.get());
        show(btnCoin.get());
    } else {
        show(btnCoinOnly.get());
    }
    CheckCrossPromotion();
}

void PanelGameOver::InitOffer(WidgetProductBuy* offer, const ProductInfo& product, const std::string& location) {
    if (!offer) return;
    // The callbacks hold a Ref instead of `this` and look the panel up again when they run, since
    // a purchase can finish after the panel is gone.
    Engine::Ref<PanelGameOver> self(this);
    offer->Init(
        product, location,
        [] { A::ReportButtonAction(A::EventNames::STAGE_RESULT_FAIL_ACTION, A::ResultActions::revive); },
        [self, product](bool ok) {
            if (auto* p = self.get()) p->OnPurchased(product, ok);
        },
        [self](bool ok) {
            if (auto* p = self.get()) p->OnCompleteBuy(ok);
        });
}

void PanelGameOver::OnPurchased(const ProductInfo& product, bool success) {
    if (!success) return;
    int goal = GameData::instance()->GetCurrPlayingGoal();
    if (product.price.type == MoneyType::ad) {
        A::ReportBuy(product, A::BuyLocations::result);
        A::ReportUse(product);
        A::ReportGameContinue(Game::mode, goal, A::ContinueTypes::ad);
        AchieveHelper::WatchAd();
    } else {
        A::ReportUse(ProductItemType::coin, product.price.amount);
        A::ReportBuy(product, A::BuyLocations::result);
        A::ReportUse(product);
        A::ReportGameContinue(Game::mode, goal, A::ContinueTypes::coin);
    }
}

void PanelGameOver::OnCompleteBuy(bool success) {
    // A second successful completion stops here, so one panel counts and runs at most one revive.
    if (!success || canRevive) return;
    GameData::instance()->IncrReviveCount();
    if (onRevive) onRevive();
    // Set before Close, because OnBeforeClosing reads it for the close result.
    canRevive = true;
    Close(false);
}

void PanelGameOver::CheckCrossPromotion() {
    // Counted at each opening, even with no widget to show; in this panel only a promotion that
    // was really shown resets the count.
    GameData::instance()->IncrCrossPromotionCount(kPromotionLocation);
    WidgetCrossPromotion* promo = crosspromotion.get();
    if (!promo) return;
    Engine::Ref<WidgetCrossPromotion> ref(promo);
    promo->Init(A::CrossPromotionLocations::result, [ref](bool /*loaded*/) {
        WidgetCrossPromotion* w = ref.get();
        if (!w || !GameData::instance()->CanShowCrossPromotion(kPromotionLocation)) return;
        w->Show(
            [](bool shown) {
                if (shown) GameData::instance()->ResetCrossPromotionCount(kPromotionLocation);
            },
            false);
    });
}

void PanelGameOver::OnStart() {
    Engine::Ref<PanelGameOver> self(this);
    for (Engine::UIButton* b : {btnClose.get(), btnExit.get()})
        if (b)
            b->onClick.emplace_back([self] {
                if (auto* p = self.get()) p->OnClick_Close();
            });
}

void PanelGameOver::OnBeforeClosing() { SetCloseResult(canRevive); }

void PanelGameOver::OnClick_Close() {
    // leaving_ stops a second tap: this path changes the scene without closing the panel, so
    // willDispose alone would not catch it.
    if (willDispose() || leaving_) return;
    leaving_ = true;
    A::ReportButtonAction(A::EventNames::STAGE_RESULT_FAIL_ACTION, A::ResultActions::exit);
    GameData::instance()->FlushInGameData(true);
    G::isPaused = false;
    if (auto* nav = navigationController.get()) nav->ChangeScene("Title", false);
}
