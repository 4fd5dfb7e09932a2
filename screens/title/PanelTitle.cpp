/*
 * Runs the title screen: it binds the buttons, reports the title as interactive, then starts the
 * cross-promotion and the sign-in check. Callbacks given to buttons, the navigator, the widget and
 * the social service hold a handle to the panel and do nothing once it is gone. Methods that open
 * panels get their navigator from LiveNavigator, so a closing panel opens nothing more.
 */
#include "screens/title/PanelTitle.h"

#include <exception>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/app/Game.h"
#include "game/data/GameData.h"
#include "game/settings/GameSettings.h"
#include "screens/social/SocialHelper.h"
#include "services/social/SocialControl.h"
#include "ui/navigation/PanelPrefabs.h"
#include "ui/navigation/UINavigationController.h"

namespace {

using Title = AnalyticHelper::TitleActions;

// Binds a click to a panel method through a weak handle: a click never reaches a destroyed panel.
void Bind(Engine::UIButton* button, PanelTitle* panel, void (PanelTitle::*method)()) {
    if (!button) return;
    Engine::Ref<PanelTitle> self(panel);
    button->onClick.emplace_back([self, method] {
        if (PanelTitle* p = self.get()) (p->*method)();
    });
}

void Report(Title button) { AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::TITLE_ACTION, button); }

// A button whose panel is not in this build's panel table logs and does nothing rather than
// ending the program from a click.
void Push(Tavix::UINavigationController* nav, const std::string& key) {
    // Null is an expected argument: the click methods pass LiveNavigator() straight in, and it
    // gives null for a closing panel.
    if (!nav) return;
    if (!Tavix::PanelPrefabs::instance()->Get(key)) {
        Engine::Log::Error("PanelTitle:: no panel '" + key + "' in the panel table");
        return;
    }
    nav->PushPanel(key);
}

}  // namespace

void PanelTitle::OnAwake() {
    // The flag is set by the first title that wakes with IsFirstClear true; the second test keeps
    // later titles from setting it again.
    GameData* data = GameData::instance();
    if (data->IsFirstClear() && !data->IsSecondStart()) data->SetSecondStartFlag();
}

void PanelTitle::OnStart() {
    // Bound before the interactive hook can run, because whoever installed the hook may count on
    // working buttons.
    BindButtons();
    // The title is ready once it shows: the loading screen of a change to this scene closes, and
    // from then on the buttons take input.
    auto interactive = [] {
        if (onInteractive) onInteractive();
    };
    // The hook waits for the navigator to finish the scene change; without a navigator there is
    // nothing to wait for and it runs at once.
    if (auto* nav = navigationController.get())
        nav->OnInitializedScene(interactive);
    else
        interactive();
    CheckCrossPromotion();
    // No blocker is raised here, so the check itself does not hold up the buttons.
    CheckSocial(false, true);
}

void PanelTitle::BindButtons() {
    Bind(btnPlay.get(), this, &PanelTitle::OnClick_Play);
    Bind(btnOption.get(), this, &PanelTitle::OnClick_Option);
    Bind(btnLeaderboard.get(), this, &PanelTitle::OnClick_Leaderboard);
    Bind(btnChef.get(), this, &PanelTitle::OnClick_Chef);
    Bind(btnBook.get(), this, &PanelTitle::OnClick_Book);
}

Tavix::UINavigationController* PanelTitle::LiveNavigator() const {
    // willDispose() catches a panel that is closing while its object still exists; the object test
    // catches one that has already lost it.
    if (willDispose() || !gameObject()) return nullptr;
    return navigationController.get();
}

void PanelTitle::OnClick_Play() {
    auto* nav = LiveNavigator();
    if (!nav) return;
    // The first skip goal is the threshold. If it is 20, a player who last cleared 19 goes
    // straight into a game, and one who cleared 20 gets the stage choice. The empty test must stay
    // in front, because front() on an empty list is undefined.
    const auto& skipped = GameSettings::instance()->skippedGoals();
    // With no skip goals authored every player starts a new game.
    if (skipped.empty() || GameData::instance()->GetLastClearedGoal() < skipped.front()) {
        Report(Title::start);
        // The mode is set before the scene change is requested, so it is in place when the game
        // scene loads.
        Game::SetMode(GameMode::Default, -1);
        nav->ChangeScene("Game", false);
    } else {
        Push(nav, "select_stage");
    }
}

void PanelTitle::OnClick_Option() {
    // Reported before the navigator is looked at, so the press counts even when no panel opens.
    Report(Title::option);
    Push(LiveNavigator(), "option");
}

void PanelTitle::OnClick_Leaderboard() {
    Report(Title::rank);
    if (auto* nav = LiveNavigator()) SocialHelper::OpenLeaderboard(nav);
}

void PanelTitle::OnClick_Chef() {
    Report(Title::shop);
    Push(LiveNavigator(), "shop");
}

void PanelTitle::OnClick_Book() {
    Report(Title::book);
    Push(LiveNavigator(), "book");
}

void PanelTitle::CheckCrossPromotion() {
    // Counted before the widget is looked for, so a title without a widget adds to the count as
    // well.
    GameData::instance()->IncrCrossPromotionCount(kPromotionLocation);
    WidgetCrossPromotion* widget = crosspromotion.get();
    auto* nav = navigationController.get();
    if (!widget) return;
    if (nav) {
        Engine::Ref<PanelTitle> self(this);
        // Removes the widget before the scene change instead of leaving it to go with the scene.
        // Should the navigator outlive this panel, the handle is empty and the listener does
        // nothing.
        nav->onBeforeChangeScene.AddListener([self] {
            if (PanelTitle* p = self.get()) p->DestroyCrossPromotion();
        });
    }
    Engine::Ref<PanelTitle> self(this);
    widget->Init(WidgetCrossPromotion::Location::title, [self](bool success) {
        if (PanelTitle* p = self.get()) p->OnCrossPromotionInitialized(success);
    });
}

void PanelTitle::DestroyCrossPromotion() {
    if (WidgetCrossPromotion* widget = crosspromotion.get()) Engine::Destroy(widget->gameObject());
    // Cleared at once, so that a catalogue answer arriving later finds no widget and stops.
    crosspromotion = nullptr;
}

void PanelTitle::OnCrossPromotionInitialized(bool /*success*/) {
    try {
        // The answer can come after the widget was destroyed or while the panel is closing, so
        // both are checked again. The success value needs no test: without an entry to show, no
        // clip plays and the count stays as it is.
        WidgetCrossPromotion* widget = crosspromotion.get();
        if (!widget || !widget->gameObject() || !LiveNavigator()) return;
        if (!GameData::instance()->CanShowCrossPromotion(kPromotionLocation)) return;
        // The last argument, false, makes the widget pick a new entry instead of repeating its
        // previous one.
        widget->Show(
            [](bool shown) {
                // Reset only once a clip really plays; an empty catalogue or a failed download
                // leaves the count standing for the next title.
                if (shown) GameData::instance()->ResetCrossPromotionCount(kPromotionLocation);
            },
            false);
    } catch (const std::exception& e) {
        // Caught here so that a failing promotion is logged and does not throw into the code that
        // delivered the answer.
        Engine::Log::Error("PanelTitle:: OnCrossPromotionInitialized():: " + std::string(e.what()));
    }
}

void PanelTitle::CheckSocial(bool blockUI, bool delay) {
    // OnSocial_Completed lowers the blocker when the check reports its result.
    if (blockUI)
        if (auto* nav = navigationController.get()) nav->ToggleBlockerPanel(true);
    if (delay)
        StartAfterDelay([this] { DoCheckSocial(); }, 1);
    else
        DoCheckSocial();
}

void PanelTitle::DoCheckSocial() {
    auto* social = Tavix::SocialControl::instance();
    // Handlers left by an earlier title are dropped first, even when this panel is closing and
    // registers none of its own.
    social->ClearLoginHandle();
    if (!LiveNavigator()) return;
    Engine::Ref<PanelTitle> self(this);
    // Registered before Check, which may start a sign-in that needs them to open and remove the
    // wait panel.
    social->RegistLoginHandle(
        [self] {
            if (PanelTitle* p = self.get()) p->OnSocial_LoginBefore();
        },
        [self](bool success) {
            if (PanelTitle* p = self.get()) p->OnSocial_LoginFinished(success);
        });
    social->Check(
        [self](bool success) {
            if (PanelTitle* p = self.get()) p->OnSocial_Completed(success);
        },
        false);
}

void PanelTitle::OnSocial_LoginBefore() {
    Push(LiveNavigator(), "social_login");
}

void PanelTitle::OnSocial_LoginFinished(bool /*success*/) {
    // The wait panel itself, never the title underneath when the wait panel could not open.
    if (auto* nav = LiveNavigator())
        if (Tavix::UIPanelController* wait = nav->GetPanel("social_login")) nav->PopPanel(wait);
}

void PanelTitle::OnSocial_Completed(bool /*success*/) {
    if (auto* nav = LiveNavigator()) nav->ToggleBlockerPanel(false);
}
