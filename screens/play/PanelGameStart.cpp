// Start-up of the play screen (sign-in check, loading screen, wiring, consent and tutorial gate,
// start or restore, attendance), the reset of the screen state, the frame loop, the may-act test
// and the developer aids.
#include <cstdio>
#include <exception>
#include <string>

#include "core/scene/SceneObjectExtension.h"
#include "core/time/TimeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/UIButton.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/app/G.h"
#include "game/app/Game.h"
#include "game/data/GameData.h"
#include "game/environment/GameEnvironment.h"
#include "game/save/SavedGame.h"
#include "game/settings/Constants.h"
#include "game/units/UnitBase.h"
#include "game/units/UnitDragGuide.h"
#include "runtime/device/DeviceUtil.h"
#include "runtime/device/VibrationControl.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "screens/attendance/PanelAttend.h"
#include "screens/base/PanelGameLoading.h"
#include "screens/items/VWidgetUseItem.h"
#include "screens/play/PanelGame.h"
#include "screens/tutorial/PanelTutorial.h"
#include "services/achievements/AchieveControl.h"
#include "services/debug/DebugControl.h"
#include "services/social/SocialControl.h"
#include "ui/navigation/UINavigationController.h"
#include "ui/scenes/LoadingState.h"

namespace {

// The running game the first game starts from: stage 1, a level-2 block in hand and one more
// level-2 block below, guest 13.
constexpr const char* kVisitKey = "_VISIT";

std::string Bool(bool v) { return v ? "True" : "False"; }
std::string OX(bool v) { return v ? "O" : "X"; }
// A number too long for the buffer is cut at 31 characters, not written past its end.
std::string Fixed2(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

using Tutorial = AnalyticHelper::TutorialTypes;
// Tutorial flags are stored under their analytics names, so changing such a name makes a finished
// step look undone.
std::string FlagName(Tutorial t) { return std::string(AnalyticHelper::Name(t)); }

}  // namespace

// ---------------------------------------------------------------- wake and sign-in check

void PanelGame::OnAwake() {
    G::usePausePanel = true;
    Game::isStarted = true;
    // The report button is a developer aid: it exists only while the debug controls are on.
    bool debug = Tavix::DebugControl::useDebugControls && Tavix::DebugControl::useDebugControls();
    if (auto* b = TEST_btnReport.get(); b && !debug) b->gameObject()->SetActive(false);

    // DoCheckStart waits for isInitializedSocial, so every path here must lead to it being set.
    // Only a screen opened after another one, with sign-in already usable, sets it at once;
    // otherwise the check sets it on completion.
    if (Tavix::UINavigationController::GetSceneHistoryCount() == 0) {
        CheckSocial(false, true, false);
    } else if (Tavix::SocialControl::instance()->canUse()) {
        isInitializedSocial = true;
    } else {
        CheckSocial(false, true, false);
    }
}

void PanelGame::OnStart() { StartRoutine("DoCheckStart", DoCheckStart()); }

// Sign-in answers arrive later, possibly when the screen is closing; the callbacks ask this before
// touching panels or the navigation.
bool PanelGame::IsAlive() const { return !willDispose() && gameObject() && navigationController; }

bool PanelGame::IsTopPanelGame() const {
    auto* nav = navigationController.get();
    return nav && nav->panelCount() > 0 && nav->topPanel() == this;
}

// Both choices are kept in members because the callbacks read them long after this call returns. A
// blocker raised here is lowered in OnSocial_Completed, so the flag must not change in between.
void PanelGame::CheckSocial(bool blockUI, bool delay, bool useLoginPanel) {
    socialConnectWithUIBlocker = blockUI;
    socialConnectWithPanelSocial = useLoginPanel;
    if (blockUI)
        if (auto* nav = navigationController.get()) nav->ToggleBlockerPanel(true);
    if (!delay) {
        DoCheckSocial();
        return;
    }
    Engine::Ref<PanelGame> self(this);
    StartAfterDelay(
        [self] {
            if (auto* p = self.get()) p->DoCheckSocial();
        },
        1);
}

void PanelGame::DoCheckSocial() {
    auto* social = Tavix::SocialControl::instance();
    // Old handlers are removed even if this screen is already going away. The new ones are
    // registered before Check, so that a login begun by it finds them.
    social->ClearLoginHandle();
    if (!IsAlive()) return;
    Engine::Ref<PanelGame> self(this);
    social->RegistLoginHandle(
        [self] {
            if (auto* p = self.get()) p->OnSocial_LoginBefore();
        },
        [self](bool success) {
            if (auto* p = self.get()) p->OnSocial_LoginFinished(success);
        });
    social->Check(
        [self](bool success) {
            if (auto* p = self.get()) p->OnSocial_Completed(success);
        },
        false);
}

void PanelGame::OnSocial_LoginBefore() {
    if (IsAlive() && socialConnectWithPanelSocial) PushPanel("social_login");
}

// Tests the same flag as OnSocial_LoginBefore, so that the pop matches its push. The result does
// not matter here: the login panel goes either way.
void PanelGame::OnSocial_LoginFinished(bool /*success*/) {
    if (IsAlive() && socialConnectWithPanelSocial) navigationController->PopPanel();
}

// A failed sign-in also counts as finished; the game starts without it instead of waiting behind
// the loading screen.
void PanelGame::OnSocial_Completed(bool /*success*/) {
    isInitializedSocial = true;
    if (IsAlive() && socialConnectWithUIBlocker) navigationController->ToggleBlockerPanel(false);
}

// ---------------------------------------------------------------- start routine

Engine::Routine PanelGame::DoCheckStart() {
    // Stays true until the loading screen is gone. The order matters: the loading screen must be
    // fully open and the sign-in check finished before the board is built behind it, and only then
    // may it close.
    Game::waitSceneLoaging = true;
    startTime = Engine::Time::unscaledTimeAsDouble();
    Tavix::UINavigationController* nav = navigationController.get();
    // Held as a Ref because the panel may disappear between two frames. Each wait tests it again,
    // and with no loading panel at all the waits fall through. The navigation controller is
    // fetched anew after waiting for the same reason.
    Engine::Ref<Tavix::LoadingControllerBase> loading(nav ? nav->GetLoadingPanel() : nullptr);
    co_await Engine::EndOfFrame{};
    while (loading && loading->state != Tavix::LoadingState::Opened) co_await Engine::EndOfFrame{};
    while (!isInitializedSocial) co_await Engine::EndOfFrame{};
    FlowInit_Start();
    co_await Engine::EndOfFrame{};

    // The loading panel is told half of the time spent so far: 3 seconds since the start give 1.5.
    if (auto* gameLoading = dynamic_cast<PanelGameLoading*>(loading.get()))
        gameLoading->SetProcessTime(static_cast<float>((Engine::Time::unscaledTimeAsDouble() - startTime) * 0.5));
    if (auto* n = navigationController.get(); n && loading) n->OpenLoadingPanel(Tavix::LoadingState::Closing, nullptr);
    co_await Engine::EndOfFrame{};
    while (loading && loading->state != Tavix::LoadingState::Closed) co_await Engine::EndOfFrame{};
    if (auto* n = navigationController.get(); n && loading) n->ToggleLoadingPanel(false);
    Game::waitSceneLoaging = false;
}

// ---------------------------------------------------------------- wiring

void PanelGame::FlowInit_Start() {
    // Listeners are connected before the game is built, so that the first combo, chest or tap on
    // an item already finds its handler. Control then passes through the consent gate to InitGame.
    if (GameEnvironment* e = env.get()) {
        e->onCombo().AddListener(Tavix::Delegate<void(int)>(this, &PanelGame::OnCombo));
        e->onChest().AddListener(Tavix::Delegate<void()>(this, &PanelGame::OnChest));
    }
    if (auto* b = btnPause.get())
        Engine::EventDelegate::Add(b->onClick, Engine::EventDelegate::Bind(this, "OnClick_Pause", &PanelGame::OnClick_Pause));
    if (auto* b = btnShop.get())
        Engine::EventDelegate::Add(b->onClick, Engine::EventDelegate::Bind(this, "OnClick_Shop", &PanelGame::OnClick_Shop));
    Engine::Ref<PanelGame> self(this);
    for (auto& ref : btnUseItem) {
        VWidgetUseItem* item = ref.get();
        if (!item) continue;
        // Whether items may be used now; the kind asked about does not matter.
        item->Init([self](ProductItemType) {
            PanelGame* p = self.get();
            return p && p->CanUseItem();
        });
        item->onUse().AddListener(Tavix::Relays::Listener<ProductItemType>(this, &PanelGame::OnUseItem));
    }
    FlowInit_Agreement();
}

void PanelGame::FlowInit_Agreement() {
    // Consent is asked only in a GDPR country and only while it has not been recorded as shown.
    // InitGame is reached from either path, so later start-up steps belong there.
    GameData* data = GameData::instance();
    if (!Tavix::DeviceUtil::IsGDPRCountry() || data->IsAgreementShow()) {
        InitGame();
        return;
    }
    Engine::Ref<PanelGame> self(this);
    // The record is written before the screen is looked up, so it is kept even when the screen
    // closed in the meantime.
    auto onClosed = [self] {
        GameData::instance()->SetAgreementShow();
        if (auto* p = self.get()) p->InitGame();
    };
    if (auto* panel = PushPanel("agreement")) Engine::EventDelegate::Add(panel->onClose, onClosed, true);
    else onClosed();
}

// The order is a chain of needs: the model must exist before the guide gets it and before
// ResetEnv, which must in turn run before the game starts, since it clears isReady and levelMax
// that the stage build sets.
void PanelGame::InitGame() {
    // Gestures come from the input system of the world; they end with this screen.
    auto& gestures = Engine::InputSystem::Get().gestures();
    gestureSubscriptions.clear();
    Engine::Ref<PanelGame> self(this);
    // The handlers look the screen up at each gesture, so one arriving after the screen has gone
    // does nothing.
    auto bind = [&](Engine::GestureType type, void (PanelGame::*fn)(const Engine::Gesture&)) {
        gestureSubscriptions.push_back(gestures.Listen(type, [self, fn](const Engine::Gesture& g) {
            if (auto* p = self.get()) (p->*fn)(g);
        }));
    };
    bind(Engine::GestureType::SimpleTap, &PanelGame::OnGesture_SimpleTap);
    // Two quick taps are reported as a double tap; sending it to the same handler keeps fast
    // tapping working.
    bind(Engine::GestureType::DoubleTap, &PanelGame::OnGesture_SimpleTap);
    bind(Engine::GestureType::TouchStart, &PanelGame::OnGesture_TouchStart);
    bind(Engine::GestureType::TouchDown, &PanelGame::OnGesture_TouchDown);
    bind(Engine::GestureType::TouchUp, &PanelGame::OnGesture_TouchUp);

    GameData* data = GameData::instance();
    data->ResetInterstitial(1);
    // The flags are read once and kept inverted: true means the step is still to come.
    // first_clear_64 also holds back the attendance panel in CheckVisit.
    needCheckTutorialFirstMove = !data->IsSetTutorialFlag(FlagName(Tutorial::first_move));
    needCheckTutorialFirstDrop = !data->IsSetTutorialFlag(FlagName(Tutorial::first_drop));
    needCheckTutorialFirstMerge = !data->IsSetTutorialFlag(FlagName(Tutorial::first_merge));
    needCheckTutorialFirstClear64 = !data->IsSetTutorialFlag(FlagName(Tutorial::first_clear_64));
    needCheckTutorialFirstClear256 = !data->IsSetTutorialFlag(FlagName(Tutorial::first_clear_256));

    GameEnvironment* e = env.get();
    if (e) e->SetChef(data->GetSelectedChef());
    model = std::make_unique<GameModel>(e ? e->grid() : BoardGrid());
    // The guide works on the raw pointer of the model made just above, so whoever replaces the
    // model must initialise the guide again.
    if (auto* g = guide.get()) g->Init(model.get());
    data->SetUserLevel(data->GetUserLevel(), condLevelUpMergeCount, data->GetMergeCount());
    ResetEnv(true, true);
    swipeSensibility = data->GetSwipeSensibility(e ? e->swipeSensibility() : 0.0f);
    dropSensibility = data->GetDropSensibility(e ? e->dropSensibility() : 0.0f);

    if (data->IsSetTutorialFlag(FlagName(Tutorial::tutorial_show))) {
        StartGame(false);
        return;
    }
    HideUI();
    // The tutorial board is stored as if it were a running game, so the ordinary restore builds
    // it. Passing true skips the resume panel, which would make no sense for a player who has not
    // played yet.
    auto onClosed = [self] {
        PanelGame* p = self.get();
        if (!p) return;
        p->ShowUI();
        GameData::instance()->SetGameData(SavedGame::kTutorialBoard);
        p->StartGame(true);
    };
    if (auto* panel = PushPanel("tutorial")) {
        Engine::EventDelegate::Add(panel->onClose, onClosed, true);
        if (auto* tutorial = dynamic_cast<PanelTutorial*>(panel)) tutorial->Init(env.get());
    } else {
        // Without a panel nothing would ever call the handler, and the game would never start.
        onClosed();
    }
}

// ---------------------------------------------------------------- screen state

void PanelGame::ResetEnv(bool hideGoal, bool resetGuestId) {
    // Halts the frame loop until a stage build sets isReady again. levelMax starts from 0 here and
    // is raised piece by piece in PlaceUnit, so a reset after spawning would lose it.
    isReady = false;
    levelMax = 0;
    ResetTouch();
    elapsed = 0.0f;
    idleElapsed = 0.0f;
    // The first reset may come before a model exists. Item mode is left before a caller saves or
    // removes pieces, so a piece kept aside by it is not mistaken for the one in hand.
    if (model) model->ExitItemMode(false, false);
    GameEnvironment* e = env.get();
    if (e) e->ToggleTouchCells(false);
    canUseItem = false;
    if (e) {
        e->ResetCombo();
        if (hideGoal) e->HideGoal();
        e->HideNextUnit();
        e->ClearVfx();
        e->HideOverlay();
    }
    // Retry and reload pass false and keep their guest; a fresh start and the next stage let it
    // go.
    if (resetGuestId) GameData::instance()->ResetGuestId(0);
    isWaitingDropAndHit = false;
    currDroppedUnit = {};
    if (auto* g = guide.get()) g->UpdateGuide(false);
    // What waited for the queue belongs to the board state that ends here: its stage build and
    // the stage-start close handlers must not act on the new one.
    onFinishedPanelQueue = nullptr;
    queueToken.Cancel();
    // A cancelled token stays cancelled, so waits begun from now on need a new one.
    queueToken = Engine::CancelToken::Make();
}

// Unreadable saves are dealt with inside RestoreGameStatus; what arrives here is a rebuild that
// failed half-way. Its stored text has been cleared by then, so the next start begins a new game.
// The visit check runs in either case.
void PanelGame::StartGame(bool passAppResume) {
    try {
        RestoreGameStatus(passAppResume);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[PanelGame] StartGame:: ") + e.what());
    }
    CheckVisit();
}

void PanelGame::CheckVisit() {
    // No attendance panel until the first_clear_64 step is done, so that new players are not
    // interrupted.
    if (needCheckTutorialFirstClear64) return;
    std::string saved = Tavix::EncryptedPlayerPrefs::GetString(kVisitKey, "");
    std::string today = Tavix::TimeUtil::GetYYYYMMDD();
    // A day already counted, or a clock moved back, shows nothing: the panel would grant nothing.
    if (!saved.empty() && !PanelAttend::IsDue(saved, today)) return;
    // The counter holds the visits so far: 0 gives day 1 and 3 gives day 4. A day beyond
    // ATTEND_DAYS becomes 1 again.
    int day = Tavix::Achievement::AchieveControl::Get("visit_daily", "", "", false) + 1;
    // With no counter yet (-1) the first visit is still day 1.
    if (day < 1 || day > Constants::ATTEND_DAYS) day = 1;
    Engine::Ref<PanelGame> self(this);
    // Queued, not opened at once, because the start may still be showing its own panels. Day and
    // date are fixed now, so the panel gets the values that were checked even if it opens after
    // midnight.
    AddPanelQueue([self, day, today]() -> Tavix::UIPanelController* {
        PanelGame* p = self.get();
        if (!p) return nullptr;
        auto* panel = p->PushPanel("attend");
        InitPanel<PanelAttend>(panel, day, today);
        return panel;
    });
}

void PanelGame::HideUI() {
    for (auto& r : hideOnTutotial)
        if (auto* go = r.get()) Tavix::SceneObjectExtension::ToggleActive(go, false);
}

void PanelGame::ShowUI() {
    for (auto& r : hideOnTutotial)
        if (auto* go = r.get()) Tavix::SceneObjectExtension::ToggleActive(go, true);
}

// This pauses all tweens, not just those of this screen, so AfterShow must follow to set them
// going again.
void PanelGame::BeforeHide(bool visible) {
    PanelBase::BeforeHide(visible);
    Engine::Tweens::PauseAll();
}

void PanelGame::AfterShow(bool /*visible*/) { Engine::Tweens::PlayAll(); }

// ---------------------------------------------------------------- frame loop

void PanelGame::Update() {
    // Neither clock advances while a board is being built or after it is cleared, so elapsed
    // counts playing time only.
    if (!isReady || isClear) return;
    float dt = Engine::Time::deltaTime();
    elapsed += dt;
    idleElapsed += dt;
    if (auto* g = guide.get()) {
        // While a dropped piece is still on its way the guide is switched off, as there is nothing
        // to aim.
        if (isWaitingDropAndHit) g->UpdateGuide(false);
        else g->UpdateGuide();
    }
    // The panel queue is looked at on every tenth running frame, the level-up on each one.
    if (++tick >= 10) {
        tick = 0;
        CheckPanelQueue();
    }
    CheckLevelUp();
    // Chest time passes only while the player could act; an open panel, item mode or a falling
    // piece holds it.
    if (CanInteraction())
        if (auto* e = env.get()) e->UpdateChestTime();
}

// levelMax at the goal means the goal block exists and the stage is ending. The model is tested
// before its item mode is read, so this can be called before InitGame. A piece in hand that is not
// draggable also refuses.
bool PanelGame::CanInteraction() {
    if (!isReady || isClear || levelMax >= goal || !model || model->isItemMode() || waitNextStage) return false;
    if (!IsTopPanelGame()) return false;
    UnitBase* curr = model->currUnit.get();
    return curr && curr->isDraggable();
}

// ---------------------------------------------------------------- developer aids

std::string PanelGame::GetPanelDescription() {
    // Without a game object there is nothing to describe. The text is built without saving, so
    // gameData shows the last stored game, which may lag behind the board.
    if (!gameObject()) return {};
    GameData* data = GameData::instance();
    std::string s;
    s += "isReady:" + Bool(isReady) + "\n";
    s += "topPanel=game:" + OX(IsTopPanelGame()) + "\n\n";
    s += "waitNextStage:" + OX(waitNextStage) + "\n\n";
    s += "stage:" + std::to_string(stage) + "\n";
    s += "goal:" + std::to_string(goal) + "\n";
    s += "unitLevelMin:" + std::to_string(unitLevelMin) + "\n";
    s += "unitLevelMax:" + std::to_string(unitLevelMax) + "\n";
    s += "unitLevelOffset:" + std::to_string(unitLevelOffset) + "\n";
    s += "levelMax:" + std::to_string(levelMax) + "\n\n";
    s += "isDead:X\n\n";
    s += "elapsed:" + Fixed2(elapsed) + "\n";
    s += "idleElapsed:" + Fixed2(idleElapsed) + "\n\n";
    s += "mergeCount:" + std::to_string(data->GetMergeCount()) + "\n\n";
    s += "CanInteraction():" + OX(CanInteraction()) + "\n";
    s += "touchCanceled:" + OX(touchCanceled) + "\n\n";
    // The description can be asked for before InitGame has made the model, hence the test.
    s += "isItemMode:" + OX(model && model->isItemMode()) + "\n\n";
    s += "gameData:" + data->GetGameData() + "\n";
    return s;
}

void PanelGame::OnClick_Report() {
    Tavix::VibrationControl::Vibrate(Tavix::VibrationStyle::HEAVY);
    // Saved first, so that the gameData in the report matches the board on screen at the moment of
    // the tap.
    SaveGameStatus();
    GameData* data = GameData::instance();
    std::string s = "isReady:" + Bool(isReady);
    s += " / topPanel=game:" + OX(IsTopPanelGame());
    s += " / waitNextStage:" + OX(waitNextStage);
    s += " / stage:" + std::to_string(stage);
    s += " / goal:" + std::to_string(goal);
    s += " / unitLevelMin:" + std::to_string(unitLevelMin);
    s += " / unitLevelMax:" + std::to_string(unitLevelMax);
    s += " / unitLevelOffset:" + std::to_string(unitLevelOffset);
    s += " / levelMax:" + std::to_string(levelMax);
    s += " / isDead:X";
    s += " / elapsed:" + Fixed2(elapsed);
    s += " / idleElapsed:" + Fixed2(idleElapsed);
    s += " / mergeCount:" + std::to_string(data->GetMergeCount());
    s += " / CanInteraction():" + OX(CanInteraction());
    s += " / touchCanceled:" + OX(touchCanceled);
    s += " / gameData:" + data->GetGameData();
    s += " / ";
    if (auto* debug = Tavix::DebugControl::instance()) debug->Report(s, true, nullptr);
}
