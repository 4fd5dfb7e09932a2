// Start-up of the play screen, the frame loop and the developer aids on the real play scene.
#include "PlayFixture.h"

#include "core/time/TimeUtil.h"
#include "engine/render/WorldRenderer.h"
#include "engine/widgets/UIWidget.h"
#include "game/settings/Constants.h"
#include "screens/attendance/PanelAttend.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "game/settings/GameSettings.h"
#include "services/debug/DebugControl.h"

namespace {

// The fixture does not wait for a playable board by itself, because the loading test has to watch
// the start from its first frame. The other tests that need a board call UntilPlayable first.
class PanelGameStart : public PlayFixture {};

TEST_F(PanelGameStart, LoadingScreenOpensAndClosesAroundTheStartAndTheBoardIsPlayable) {
    ASSERT_NE(game, nullptr);
    auto* loading = nav()->GetLoadingPanel();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->gameObject()->activeSelf()) << "the first scene opens behind the loading screen";
    EXPECT_EQ(loading->state, Tavix::LoadingState::Opened);
    // The flag has to be seen rising before its fall is awaited: it is also false before the
    // routine runs, so waiting for false alone would pass at once.
    ASSERT_TRUE(StepUntil([] { return Game::waitSceneLoaging; }, 10)) << "the start routine runs";
    ASSERT_TRUE(StepUntil([] { return !Game::waitSceneLoaging; }, 200));
    EXPECT_FALSE(loading->gameObject()->activeSelf());
    EXPECT_TRUE(game->isInitializedSocial);
    ASSERT_TRUE(UntilPlayable());
    EXPECT_EQ(game->stage, 1);
    EXPECT_TRUE(Game::isStarted);
    // Gesture distances are worked out by dividing by this value, as Px in the input tests does,
    // so zero would not be usable.
    EXPECT_GT(game->swipeSensibility, 0.0f);
    EXPECT_GT(game->dropSensibility, 0.0f);
}

// The board is drawn once, by its own camera: the UI camera draws over it and leaves the board's
// objects alone, also the pieces spawned into it during play; every widget is still the UI's.
TEST_F(PanelGameStart, EachCameraDrawsOnlyItsOwnObjects) {
    ASSERT_TRUE(UntilPlayable());
    ASSERT_NE(Hand(), nullptr) << "a piece was spawned into the board";
    Engine::Camera* board = BoardCamera();
    Engine::Camera* ui = nullptr;
    for (Engine::Camera* c : Engine::Camera::allCameras())
        if (c != board) ui = c;
    ASSERT_NE(board, nullptr);
    ASSERT_NE(ui, nullptr);
    auto renderers = game->env->gameObject()->GetComponentsInChildren<Engine::WorldRenderer>(true);
    // With no renderers the loop below would check nothing and still pass.
    ASSERT_FALSE(renderers.empty());
    bool handSeen = false;
    for (Engine::WorldRenderer* r : renderers) {
        const int layer = r->gameObject()->layer();
        EXPECT_TRUE(board->DrawsLayer(layer)) << r->gameObject()->name();
        EXPECT_FALSE(ui->DrawsLayer(layer)) << r->gameObject()->name();
        // A renderer may sit on a child of the piece, so the test asks for descent from the piece
        // and not for the same object.
        handSeen = handSeen || r->transform()->IsChildOf(Hand()->transform());
    }
    EXPECT_TRUE(handSeen);
    for (Engine::UIWidget* w : Engine::UIWidget::list()) EXPECT_TRUE(ui->DrawsLayer(w->gameObject()->layer()));
}

TEST_F(PanelGameStart, FrameLoopRestsUntilAStageIsReadyAndChecksTheQueueEveryTenthFrame) {
    ASSERT_TRUE(UntilPlayable());
    // Only this flag is changed on a board that is otherwise playable, so the standstill of timer
    // and tick can be put down to it.
    game->isReady = false;
    const float idle = game->idleElapsed;
    const int tick = game->tick;
    Frames(5);
    EXPECT_EQ(game->idleElapsed, idle);
    EXPECT_EQ(game->tick, tick);

    game->isReady = true;
    int opened = 0;
    // Starting from zero puts the check on a known frame: nine frames open nothing and the tenth
    // runs the opener. It answers null, so no panel goes up to disturb the count.
    game->tick = 0;
    game->panelQueue.push_back([&opened]() -> Tavix::UIPanelController* {
        ++opened;
        return nullptr;
    });
    Frames(9);
    EXPECT_EQ(opened, 0);
    Frames(1);
    EXPECT_EQ(opened, 1);
    // The idle time was noted before the five resting frames, so a growth of exactly ten frames
    // also shows that those five added nothing. The tolerance covers float rounding.
    EXPECT_NEAR(game->idleElapsed - idle, 10 * kDt, 1e-4);
}

TEST_F(PanelGameStart, CanInteractionNeedsAPieceInHandAndNoItemModeNorGoalReached) {
    ASSERT_TRUE(UntilPlayable());
    // Reaching the goal is enough to block, it need not be passed. Each condition is set alone and
    // undone before the next, so a failure points to one cause.
    game->levelMax = game->goal;
    EXPECT_FALSE(game->CanInteraction());
    game->levelMax = 0;
    game->waitNextStage = true;
    EXPECT_FALSE(game->CanInteraction());
    game->waitNextStage = false;
    // The handle is kept and put back afterwards; emptying currUnit this way leaves the piece
    // itself on the board.
    auto held = game->model->currUnit;
    game->model->currUnit = {};
    EXPECT_FALSE(game->CanInteraction());
    game->model->currUnit = held;
    EXPECT_TRUE(game->CanInteraction());
}

TEST_F(PanelGameStart, ResetEnvPutsTheScreenBackToNoStageReady) {
    ASSERT_TRUE(UntilPlayable());
    // The flags are raised first, so the checks after ResetEnv cannot pass on values that were
    // clear already.
    game->dragging = game->dragStarted = game->touchCanceled = true;
    game->isWaitingDropAndHit = true;
    game->canUseItem = true;
    game->ResetEnv(true, false);
    EXPECT_FALSE(game->isReady);
    EXPECT_EQ(game->levelMax, 0);
    EXPECT_FALSE(game->dragging || game->dragStarted || game->touchCanceled);
    EXPECT_FALSE(game->isWaitingDropAndHit);
    EXPECT_FALSE(game->canUseItem);
    EXPECT_EQ(game->idleElapsed, 0.0f);
}

TEST_F(PanelGameStart, DescriptionListsTheStateOneItemALine) {
    ASSERT_TRUE(UntilPlayable());
    std::string d = game->GetPanelDescription();
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test, blank lines included. Most flags print as O or X, while isReady prints as True.
    EXPECT_EQ(d.rfind("isReady:True\ntopPanel=game:O\n\nwaitNextStage:X\n\nstage:1\n", 0), 0u) << d;
    EXPECT_NE(d.find("isDead:X\n"), std::string::npos);
    EXPECT_NE(d.find("CanInteraction():O\n"), std::string::npos);
    EXPECT_NE(d.find("gameData:" + GameData::instance()->GetGameData() + "\n"), std::string::npos);
}

// Debug controls off: the report button is gone.
TEST_F(PanelGameStart, ReportButtonOnlyWithDebugControls) {
    ASSERT_NE(game->TEST_btnReport.get(), nullptr);
    // Compared with the setting instead of a fixed value, so the test holds with debug controls on
    // or off.
    EXPECT_EQ(Tavix::DebugControl::useDebugControls(), GameSettings::instance()->useDebugControls());
    EXPECT_EQ(game->TEST_btnReport->gameObject()->activeSelf(), GameSettings::instance()->useDebugControls());
}

class PanelGameTutorial : public PlayFixture {
protected:
    bool TutorialDone() const override { return false; }
    std::vector<std::string> PanelKeys() const override { return {"tutorial"}; }
};

TEST_F(PanelGameTutorial, FirstGameShowsTheTutorialThenStartsFromTheTutorialBoard) {
    ASSERT_TRUE(StepUntil([this] { return Top() && Top()->key == "tutorial"; }, 200));
    // Calling front() on an empty vector is undefined, so this has to stop the test first.
    ASSERT_FALSE(game->hideOnTutotial.empty());
    EXPECT_FALSE(game->hideOnTutotial.front()->activeSelf());
    CloseTop();
    EXPECT_TRUE(game->hideOnTutotial.front()->activeSelf());
    ASSERT_TRUE(UntilPlayable());
    EXPECT_EQ(game->stage, 1);
    EXPECT_EQ(Hand()->level, 2) << "the tutorial board's piece in hand";
}

// The real attendance panel: it shows the rewards of the day it is given.
class PanelGameVisit : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        ASSERT_TRUE(UntilPlayable());
    }
};

TEST_F(PanelGameVisit, AttendanceWaitsForTheFirstClearAndOncePerDayStartsAtDayOne) {
    EXPECT_TRUE(game->needCheckTutorialFirstClear64);
    game->CheckVisit();
    // Twelve frames hold at least one of the ten-frame queue checks wherever the tick stands, so a
    // panel that had been queued would be open by now.
    Frames(12);
    EXPECT_FALSE(nav()->hasOpenedPanel()) << "no attendance before the first clear";

    game->needCheckTutorialFirstClear64 = false;
    const std::string today = Tavix::TimeUtil::GetYYYYMMDD();
    // The last visit is stored as a date text, and the same text as today means the day has been
    // counted.
    Tavix::EncryptedPlayerPrefs::SetString("_VISIT", today);
    game->CheckVisit();
    Frames(12);
    EXPECT_FALSE(nav()->hasOpenedPanel()) << "already visited today";

    // A date that cannot be today, so the visit counts as a new day.
    Tavix::EncryptedPlayerPrefs::SetString("_VISIT", "20000101");
    game->CheckVisit();
    Frames(12);
    auto* attend = dynamic_cast<PanelAttend*>(nav()->topPanel());
    ASSERT_NE(attend, nullptr);
    EXPECT_EQ(attend->rewards, Constants::ATTEND_REWARDS().at(1)) << "no visit counter yet: day 1";
}

}  // namespace

namespace {

// The shipped table may lack a panel: the flow goes on as if it had closed at once.
TEST_F(PanelGameStart, AMissingGameOverPanelCountsAsClosedAndTheGameRestarts) {
    ASSERT_TRUE(UntilPlayable());
    // The row must go before OnGameOver, as the flow looks for the panel after that call.
    std::erase_if(Tavix::PanelPrefabs::instance()->prefabs, [](const auto& row) { return row.name == "game_over"; });
    game->OnGameOver();
    // Seen false first, so the wait below finds the restarted game and not the one that has just
    // ended.
    EXPECT_FALSE(Game::isStarted);
    ASSERT_TRUE(StepUntil([] { return Game::isStarted; }, 300)) << "restarted";
    ASSERT_TRUE(UntilPlayable());
    EXPECT_EQ(game->stage, 1);
    EXPECT_FALSE(game->env->overlay->gameObject()->activeSelf());
}

// A skip paid for before the program ended is still stored: the next start begins the game
// after its goal, and the first save of that game consumes it.
class PanelGameStoredSkip : public PlayFixture {
protected:
    std::vector<std::string> PanelKeys() const override { return {"stage_start"}; }
    // The stored values have to be in place before the screen starts and reads them. The static
    // skipStageId is cleared, so the skip can only come from the store.
    void BeforeStart() override {
        GameData::instance()->SetLastClearedGoal(12);
        GameData::instance()->SetPendingSkip(2);
        Game::skipStageId = -1;
    }
    void TearDown() override {
        PlayFixture::TearDown();
        Game::skipStageId = -1;
        // The goals raised here must not reach the next test.
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        GameData::instance()->Init();
    }
};

TEST_F(PanelGameStoredSkip, StartsAfterTheSkipGoalAndTheFirstSaveConsumesTheSkip) {
    ASSERT_TRUE(StepUntil([this] { return Top() && Top()->key == "stage_start"; }));
    EXPECT_EQ(GameData::instance()->GetPendingSkip(), 2) << "kept until the game it starts is saved";
    CloseTop();
    ASSERT_TRUE(UntilPlayable());
    EXPECT_GT(game->stage, 1);
    EXPECT_GT(game->goal, 11);
    // -1 means that no skip is waiting. Together with the saved game below it shows that the skip
    // went with the save; until then it would survive a program that ends early.
    EXPECT_EQ(GameData::instance()->GetPendingSkip(), -1);
    EXPECT_FALSE(GameData::instance()->GetGameData().empty());
}

}  // namespace
