// The panel queue and the flows between turns, with stand-in panels.
#include "PlayFixture.h"

#include "engine/input/InputSystem.h"
#include "ui/widgets/ToastMessage.h"
#include "screens/levelup/PanelLevelUpEven.h"
#include "screens/rewards/VPanelRewardChest.h"
#include "screens/rewards/WidgetCoinBurst.h"
#include "screens/scenes/SceneGame.h"

namespace {

// The lookup and the registration in the toast test share this key, so the plain toast ends up
// under exactly the name that was found missing.
constexpr const char* kItemToast = "UI/WidgetFeedbackItem";

class PanelGameQueue : public PlayFixture {
protected:
    // The level-up keys are left out of the list, so the user level test can cast its panel to
    // PanelLevelUpEven and read the reward.
    std::vector<std::string> PanelKeys() const override {
        // The level-up panels are the real ones.
        return {"stage_start", "game_over", "pause", "resume", "attend", "shop", "item_use"};
    }
    void SetUp() override {
        PlayFixture::SetUp();
        ASSERT_NE(game, nullptr);
        // A new game opens the stage start panel; the stage is built when it closes.
        ASSERT_TRUE(StepUntil([this] { return Top() && Top()->key == "stage_start"; }));
        // Checked while the panel is still up: the stage must not be built before the close.
        EXPECT_FALSE(game->isReady);
        CloseTop();
        ASSERT_TRUE(UntilPlayable());
    }
    // An opener of a stand-in panel that notes its opening.
    PanelGame::PanelOpener Opener(const std::string& key) {
        // The key is captured by value because the queue runs the opener long after Opener has
        // returned. It is noted before the push, so the order is kept even if no panel comes of
        // it.
        return [this, key]() -> Tavix::UIPanelController* {
            opened.push_back(key);
            return game->PushPanel(key);
        };
    }
    // Fills the progress to the total of the current level but does not raise the level; the raise
    // is left to the game's own frame loop.
    void FullUserLevel() {
        GameData* d = GameData::instance();
        d->SetUserLevelProgress(d->GetUserLevelTotal());
    }
    SceneGame* Scene() const {
        auto* go = Engine::GameObject::Find("SceneGame");
        return go ? go->GetComponent<SceneGame>() : nullptr;
    }
    std::vector<std::string> opened;
};

TEST_F(PanelGameQueue, AnItemThatCannotActShowsTheToastAndLeavesItemMode) {
    // A plain toast where the game's own is not there.
    if (!Engine::Resources::Has(kItemToast))
        Engine::Resources::RegisterTemplate(kItemToast, [] {
            Engine::GameObject* go = Engine::GameObject::Create("WidgetFeedbackItem");
            go->SetActive(false);
            go->AddComponent<Tavix::ToastMessage>();
            return go;
        });
    // A new board holds no two blocks to swap.
    ASSERT_TRUE(StepUntil([this] { return game->CanUseItem(); }));
    UnitBase* piece = Hand();
    const size_t toasts = nav()->toastMessages.size();
    game->OnUseItem(ProductItemType::levelUp);
    EXPECT_EQ(nav()->toastMessages.size(), toasts + 1);
    EXPECT_FALSE(game->model->isItemMode());
    EXPECT_EQ(Top(), nullptr) << "no aiming panel";
    EXPECT_EQ(Hand(), piece);
    // The piece must still be entered in the grid under its hash, not merely be held as the
    // current unit.
    EXPECT_EQ(game->model->GetCell(piece->x, piece->y), piece->hash);
}

TEST_F(PanelGameQueue, QueuedPanelsOpenOneAtATimeAndNeverDuringATurn) {
    // Set by hand without a drop, so the test decides when the turn ends. The 30 frames would span
    // three of the ten-frame checks.
    game->isWaitingDropAndHit = true;  // a turn resolves
    game->AddPanelQueue(Opener("attend"));
    game->AddPanelQueue(Opener("shop"));
    Frames(30);
    EXPECT_TRUE(opened.empty());
    game->isWaitingDropAndHit = false;
    Frames(10);  // the every-10th-frame check
    ASSERT_EQ(opened, std::vector<std::string>{"attend"});
    ASSERT_EQ(Top()->key, "attend");
    EXPECT_FALSE(game->CanInteraction()) << "a panel above the screen";
    CloseTop();
    ASSERT_EQ(opened, (std::vector<std::string>{"attend", "shop"})) << "the next opens when the first has closed";
    CloseTop();
    EXPECT_TRUE(game->panelQueue.empty());
    EXPECT_TRUE(game->CanInteraction());
}

TEST_F(PanelGameQueue, UserLevelUpWaitsForTheIdleTimeAndCancelsTheTouch) {
    // Rebuild the state after a reset: the idle timer starts again.
    game->idleElapsed = 0;
    const int level = GameData::instance()->GetUserLevel();
    FullUserLevel();
    Seconds(0.5f);
    EXPECT_EQ(GameData::instance()->GetUserLevel(), level) << "not before a second of play";
    ASSERT_TRUE(StepUntil([&] { return GameData::instance()->GetUserLevel() == level + 1; }, 60));
    EXPECT_TRUE(game->touchCanceled);
    ASSERT_TRUE(StepUntil([this] { return nav()->hasOpenedPanel(); }, 20));
    const int next = level + 1;
    // The parity of the level reached picks the panel: from level 1 the next is 2, so the even
    // panel; from 2 it is 3, the odd one.
    EXPECT_EQ(nav()->topPanel()->panelType, next % 2 ? "level_up_odd" : "level_up_even");
    if (auto* even = dynamic_cast<PanelLevelUpEven*>(nav()->topPanel())) {
        // The reward stays below the goal. With goal 8, a unitLevelMax of 4 gives min(7, 5) = 5,
        // and a unitLevelMax of 7 gives min(7, 8) = 7.
        EXPECT_EQ(even->reward, std::min(game->goal - 1, game->unitLevelMax + 1));
    }
}

TEST_F(PanelGameQueue, EvenRewardWithAPieceInHandPutsItBackAtTheHeadOfTheQueue) {
    UnitBase* held = Hand();
    ASSERT_NE(held, nullptr);
    // Type and level are copied out before the call, because the held piece may be gone after it;
    // from then on its pointer is only compared, not followed.
    const UnitData heldData(held->type(), held->level);
    const int reward = game->unitLevelMax + 3;
    game->OnClose_PanelLevelUp(reward);
    UnitBase* now = Hand();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, held);
    EXPECT_EQ(now->level, reward);
    EXPECT_EQ(now->x, game->model->centerCol);
    // Row 0 is the top, as rows count downwards, so the reward enters where a new piece starts.
    EXPECT_EQ(now->y, 0);
    ASSERT_FALSE(game->unitQueue.empty());
    EXPECT_EQ(game->unitQueue.front(), heldData);

    const auto before = game->unitQueue;
    // Zero stands for no reward. Comparing the whole queue also catches a piece put back a second
    // time.
    game->OnClose_PanelLevelUp(0);
    EXPECT_EQ(Hand(), now) << "no reward changes nothing";
    EXPECT_EQ(game->unitQueue, before);
}

TEST_F(PanelGameQueue, GameOverThenNoReviveRestartsAtStageOneInTheSameScene) {
    game->OnGameOver();
    EXPECT_FALSE(Game::isStarted);
    EXPECT_TRUE(GameData::instance()->GetGameData().empty()) << "the running game is erased";
    ASSERT_TRUE(StepUntil([this] { return Top() && Top()->key == "game_over"; }));
    // Must be set before the close, since that is when the flow takes the answer; 0 declines the
    // revive.
    Top()->resultBool = 0;
    CloseTop();
    EXPECT_TRUE(Game::isStarted);
    EXPECT_TRUE(G::usePausePanel);
    ASSERT_TRUE(StepUntil([this] { return Top() && Top()->key == "stage_start"; }, 20));
    CloseTop();
    ASSERT_TRUE(UntilPlayable());
    EXPECT_EQ(game->stage, 1);
}

TEST_F(PanelGameQueue, ResetEnvDropsTheStaleStageBuild) {
    game->RestartGame();
    ASSERT_TRUE(StepUntil([this] { return Top() && Top()->key == "stage_start"; }, 20));
    // A started game has stage 1 or more, so a 0 that survives the close shows that the waiting
    // build was dropped.
    game->stage = 0;
    game->ResetEnv(true, true);  // e.g. a reload while the stage start panel is up
    CloseTop();
    Frames(30);
    EXPECT_FALSE(game->isReady) << "the stage of the old board state was not built";
    EXPECT_EQ(game->stage, 0);
}

TEST_F(PanelGameQueue, BackKeyOpensThePauseOnlyOnABoardAtRestAndClosesTheTopPanel) {
    SceneGame* scene = Scene();
    ASSERT_NE(scene, nullptr);
    // During a turn: nothing, and the turn keeps its blocker.
    ASSERT_TRUE(DropAndWaitForTurn(CellScreen(2, 3)));
    scene->GoBack();
    EXPECT_EQ(Top(), nullptr);
    EXPECT_TRUE(nav()->isOpenedBlocker);
    ASSERT_TRUE(UntilPlayable());

    // At rest: the pause menu; the back key again closes it.
    Engine::KeyEvent esc;
    esc.key = 27;  // Escape
    // Sent through the input system, so the way from the key to the screen is covered too; the
    // other steps call GoBack directly.
    Engine::InputSystem::Get().Inject(esc);
    Frames(2);
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->key, "pause");
    EXPECT_FALSE(GameData::instance()->GetGameData().empty()) << "saved before pausing";
    // Zeroed so that the match below can only come from reading the stored setting again.
    game->swipeSensibility = 0;
    scene->GoBack();
    Frames(30);
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(game->swipeSensibility, GameData::instance()->GetSwipeSensibility()) << "read again on close";

    // Back from the background: the resume notice, except while a full-screen ad is open.
    G::isOpenedAds = true;
    scene->ProcApplicationResume();
    EXPECT_EQ(Top(), nullptr);
    // The flag is global and would outlive this test if it were left set.
    G::isOpenedAds = false;
    scene->ProcApplicationResume();
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->key, "resume");
}

// The chest panel shows the reward the chest gave and the balance the coins will fly into.
TEST_F(PanelGameQueue, ACollectedChestOpensItsPanelWithTheRewardAndTheBalance) {
    GameData* d = GameData::instance();
    d->IncrCoin(40, false);
    UnitBase* chest = game->SpawnSerializedUnit(UnitData(UnitType::Chest, 1, 0, game->model->gridRows() - 1), true);
    ASSERT_NE(chest, nullptr);
    game->HitChest(chest);
    VPanelRewardChest* panel = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        panel = nav() ? dynamic_cast<VPanelRewardChest*>(nav()->topPanel()) : nullptr;
        return panel != nullptr;
    }));
    EXPECT_GT(panel->reward.amount, 0);
    ASSERT_TRUE(panel->lblAmount && panel->widCoinBurst && panel->widCoinBurst->lblCoin);
    EXPECT_EQ(panel->lblAmount->text(), "+" + std::to_string(panel->reward.amount));
    // The balance leaves the reward out even when the reward is coins: a reward of 25 shows "+25"
    // beside "40", not "65".
    EXPECT_EQ(panel->widCoinBurst->lblCoin->text(), "40");
    EXPECT_EQ(panel->coinBurstEnabled, panel->reward.type == ProductItemType::coin);
}

}  // namespace
