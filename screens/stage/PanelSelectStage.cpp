/*
 * Starts a game from the first stage or from a skip goal, and lets only one start go through.
 * OnAwake shows the three goals; OnStart binds the buttons and has InitSkip set up each offer that
 * is not locked. The free start and the paid ones meet in StartGame, which sets leaving_, records
 * the mode and changes the scene. From then on leaving_ turns away further plays, purchase results
 * and closes.
 */
#include "screens/stage/PanelSelectStage.h"

#include <string>

#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UITexture.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/app/Game.h"
#include "game/data/GameData.h"
#include "game/settings/GameSettings.h"
#include "screens/offers/WidgetProductBuy.h"
#include "screens/rewards/Visibility.h"
#include "ui/navigation/UINavigationController.h"

namespace {
using A = AnalyticHelper;

void ShowGoal(Engine::UITexture* tex, Engine::UILabel* label, int goal) {
    if (tex) tex->texture(GameData::GetUnitTexture(UnitType::Block, goal));
    if (label) label->text(GameData::ConvertLevelToLabel(goal));
}
}  // namespace

int PanelSelectStage::SkipGoal(int n) {
    const auto& goals = GameSettings::instance()->skippedGoals();
    // n counts from 1: with two goals in the settings, n = 2 reads goals[1] and n = 3 gives 0.
    return n >= 1 && n <= static_cast<int>(goals.size()) ? goals[static_cast<size_t>(n - 1)] : 0;
}

void PanelSelectStage::OnAwake() {
    ShowGoal(texGoal1.get(), lblGoal1.get(), SkipGoal(1));
    ShowGoal(texGoal2.get(), lblGoal2.get(), SkipGoal(2));
    ShowGoal(texGoal3.get(), lblGoal3.get(), SkipGoal(3));
}

void PanelSelectStage::OnStart() {
    Engine::Ref<PanelSelectStage> self(this);
    if (auto* b = btnClose.get())
        b->onClick.emplace_back([self] {
            if (auto* p = self.get()) p->OnClick_Close();
        });
    if (auto* b = btnPlay.get())
        b->onClick.emplace_back([self] {
            if (auto* p = self.get()) p->OnClick_Play();
        });
    // Read once, so all the offers are judged by the same progress.
    int c = GameData::instance()->GetLastClearedGoal();
    InitSkip(1, btnAd_BuyStage1.get(), nullptr, c);
    InitSkip(2, btnCoin_BuyStage2.get(), widLockedBuyStage2.get(), c);
    InitSkip(3, btnCoin_BuyStage3.get(), widLockedBuyStage3.get(), c);
}

void PanelSelectStage::InitSkip(int n, WidgetProductBuy* offer, Engine::GameObject* lock, int lastCleared) {
    if (n > 1) {
        // A goal the settings do not name stays locked.
        bool locked = SkipGoal(n) == 0 || lastCleared < SkipGoal(n);
        // Reaching the goal itself is enough: for a goal of 20, a last cleared goal of 19 locks
        // and 20 opens. Exactly one of lock and offer is shown.
        Visibility::Set(lock, locked);
        if (offer) Visibility::Set(offer->gameObject(), !locked);
        // A locked offer gets no product and no callbacks.
        if (locked) return;
    }
    if (!offer) return;
    GameSettings* s = GameSettings::instance();
    // The setting names run one behind n, because the first goal is paid with an ad:
    // priceStageSkip1 is for n = 2 and priceStageSkip2 for n = 3.
    Money price = n == 1   ? Money::DEFAULT_PRICE_AD
                  : n == 2 ? Money{MoneyType::coin, s->priceStageSkip1()}
                           : Money{MoneyType::coin, s->priceStageSkip2()};
    static constexpr A::TitleActions clicks[] = {A::TitleActions::click_l1, A::TitleActions::click_l2,
                                                 A::TitleActions::click_l3};
    // n must be 1 to 3 here. A further offer would need an entry in this table and in the one in
    // OnCompleteBuyStage.
    A::TitleActions click = clicks[n - 1];
    Engine::Ref<PanelSelectStage> self(this);
    offer->Init(
        ProductInfo{ProductItemType::stage, n, 1, price},
        n == 1 ? std::string(A::Name(A::RewardAdLocations::stage)) : std::string(),
        [click] { A::ReportButtonAction(A::EventNames::TITLE_ACTION, click); }, nullptr,
        [self, n](bool ok) {
            if (auto* p = self.get()) p->OnCompleteBuyStage(n, ok);
        });
}

void PanelSelectStage::OnClick_Play() {
    if (leaving_) return;
    A::ReportButtonAction(A::EventNames::TITLE_ACTION, A::TitleActions::start);
    // -1 lies outside the 1 to 3 that paid starts pass as skipId.
    StartGame(-1);
}

void PanelSelectStage::OnCompleteBuyStage(int n, bool success) {
    if (!success || leaving_) return;
    static constexpr A::TitleActions starts[] = {A::TitleActions::start_l1, A::TitleActions::start_l2,
                                                 A::TitleActions::start_l3};
    A::ReportButtonAction(A::EventNames::TITLE_ACTION, starts[n - 1]);
    StartGame(n);
}

void PanelSelectStage::StartGame(int skipId) {
    // Set first, so that a tap or purchase result arriving during the scene change cannot start a
    // second game.
    leaving_ = true;
    // The mode is stored before the change is requested, so the new scene can find it.
    Game::SetMode(GameMode::Default, skipId);
    if (auto* nav = navigationController.get()) nav->ChangeScene("Game", false);
}

void PanelSelectStage::OnClick_Close() {
    if (willDispose() || leaving_) return;
    A::ReportButtonAction(A::EventNames::TITLE_ACTION, A::TitleActions::cancel_select);
    Close(false);
}
