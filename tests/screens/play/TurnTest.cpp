#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/app/Game.h"
#include "engine/storage/PrefStore.h"
#include "game/save/SavedGame.h"
#include "game/settings/Constants.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "screens/play/BoardFixture.h"
#include "support/CutBackend.h"

namespace {

class Turn : public BoardFixture {
protected:
    // Rewards in the stored queues and balances, as the next start would read them.
    static int Queued() {
        using Prefs = Tavix::EncryptedPlayerPrefs;
        int sum = 0;
        for (const char* key : {GameData::KEY_COIN, GameData::KEY_COIN_QUEUE, GameData::KEY_ITEM_BOMB,
                                GameData::KEY_ITEM_BOMB_QUEUE, GameData::KEY_ITEM_LEVEL_UP,
                                GameData::KEY_ITEM_LEVEL_UP_QUEUE})
            sum += Prefs::GetInt(key, 0);
        return sum;
    }
    // Whether the stored running game holds a piece of that kind.
    bool SavedPiece(UnitType type) {
        const std::string text = GameData::instance()->GetGameData();
        if (text.empty()) return false;
        SavedGame g = SavedGame::Read(text, env->grid());
        return std::any_of(g.units.begin(), g.units.end(), [type](const UnitData& d) { return d.type == type; });
    }
};

TEST_F(Turn, LandingOnNothingEndsWithTheNextBlockInTheCentreAndTheBoardSaved) {
    SetBoard(Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "1 . . . ."}));
    GameData* data = GameData::instance();
    std::vector<int> earned;
    for (int level = 0; level <= 4; ++level) earned.push_back(data->GetEarnedUnitCount(level));
    Land(UnitData(UnitType::Block, 3), 4);
    RunTurn();
    EXPECT_EQ(Board(), Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "1 . . . 3"}));
    EXPECT_EQ(env->GetCombo(), 0);
    UnitBase* hand = model().currUnit.get();
    ASSERT_NE(hand, nullptr);
    ASSERT_LE(hand->level, 4);
    // The piece put in hand counts for the collection book.
    for (int level = 0; level <= 4; ++level)
        EXPECT_EQ(data->GetEarnedUnitCount(level), earned[static_cast<size_t>(level)] + (level == hand->level))
            << level;
    EXPECT_EQ(hand->type(), UnitType::Block);
    EXPECT_EQ(hand->x, model().centerCol);
    EXPECT_EQ(hand->y, 0);
    EXPECT_NE(GameData::instance()->GetGameData().find("0;3:4:6"), std::string::npos)
        << GameData::instance()->GetGameData();
}

TEST_F(Turn, BothSideNeighboursMoveIntoTheDroppedBlockWithScoreAndProgress) {
    SetBoard(Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "3 . 3 . ."}));
    GameData* data = GameData::instance();
    const int score = data->GetScore();
    const int merges = data->GetMergeCount();
    Land(UnitData(UnitType::Block, 3), 1);
    RunTurn();
    EXPECT_EQ(Board(), Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". 5 . . ."}));
    EXPECT_EQ(data->GetScore() - score, 6);
    EXPECT_EQ(data->GetMergeCount() - merges, 2);
    EXPECT_EQ(game->levelMax, 5);
    EXPECT_TRUE(model().removedUnits.empty());
}

TEST_F(Turn, ACascadeMergesThreeTimesAndItsComboPutsACoinInHand) {
    SetBoard(Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", "1 . . . .", "2 . . . .", "3 . . . ."}));
    const int score = GameData::instance()->GetScore();
    Land(UnitData(UnitType::Block, 1), 0);
    RunTurn();
    EXPECT_EQ(Board(), Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "4 . . . ."}));
    EXPECT_EQ(GameData::instance()->GetScore() - score, 1 + 2 + 3);
    // Three merged pieces reach the combo minimum: a level-1 coin comes next, ahead of any block.
    UnitBase* hand = model().currUnit.get();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->type(), UnitType::Coin);
    EXPECT_EQ(hand->level, 1);
}

TEST_F(Turn, ACoinBeingMergedIsNotAlsoCollectedByThePieceAboveIt) {
    // Gravity gives the falling pieces new ids bottom first: coin B acts first and takes coin A,
    // while the block above A must wait for a later pass instead of collecting A as well.
    SetBoard(Rows({". . . . .", ". . . . .", ". c1 . . .", "2 . . . .", "c1 . . . .", ". . . . .", ". . . . ."}));
    GameData* data = GameData::instance();
    const int coins = data->GetCoin();
    game->CheckMove(nullptr).Forget();
    RunTurn();
    EXPECT_EQ(Board(), Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "2 c4 . . ."}));
    EXPECT_EQ(data->GetCoin(), coins) << "the merged coin was not credited";
    EXPECT_EQ(PrefabPool::instance()->CountSpawned(PrefabPool::UnitPath(UnitType::Coin)), 1);
}

TEST_F(Turn, ALandingOnACoinCollectsItAndTheBlockTakesItsCell) {
    SetBoard(Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". c3 . . ."}));
    const int coins = GameData::instance()->GetCoin();
    Land(UnitData(UnitType::Block, 2), 1);
    RunTurn();
    EXPECT_EQ(Board(), Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". 2 . . ."}));
    EXPECT_EQ(GameData::instance()->GetCoin() - coins, 5);
}

TEST_F(Turn, AChestsRewardIsQueuedByTheSaveThatDropsTheChestAndItsPanelGrantsNothingMore) {
    SetBoard(Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . h . ."}));
    const int before = Queued();
    Land(UnitData(UnitType::Block, 2), 2);
    RunTurn();
    Run(0.6f);
    EXPECT_EQ(Board(), Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . 2 . ."}));
    EXPECT_FALSE(SavedPiece(UnitType::Chest));
    const int queued = Queued();
    EXPECT_GT(queued, before);
    ASSERT_EQ(game->panelQueue.size(), 1u) << "no navigator here, so the opener waits in the queue";
    game->panelQueue.front()();
    EXPECT_EQ(Queued(), queued);
}

// A kill after any of the turn's store writes: the next start finds the collected coin or chest
// on the saved board and not what it pays, or what it pays and not the piece; never both, never
// neither.
TEST_F(Turn, AKillDuringACollectingTurnKeepsThePieceOrWhatItPaysNeverBothOrNeither) {
    struct Case {
        const char* piece;
        UnitType type;
    };
    for (const Case& c : {Case{"h", UnitType::Chest}, Case{"c3", UnitType::Coin}}) {
        auto disk = std::make_shared<Engine::PrefMap>();
        for (int cut = 0;; ++cut) {
            SCOPED_TRACE(std::string(c.piece) + ", cut after " + std::to_string(cut));
            *disk = {};
            auto b = std::make_unique<CutBackend>(disk);
            CutBackend* backend = b.get();
            Engine::PrefStore::SetCurrent(std::make_unique<Engine::PrefStore>(std::move(b)));
            GameData::instance()->Init();
            game->RemoveUnits(-1);
            game->panelQueue.clear();
            SetBoard(Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "1 . . . .",
                           (std::string("3 . ") + c.piece + " . .").c_str()}));
            game->SaveGameStatus();
            ASSERT_TRUE(SavedPiece(c.type));
            const int before = Queued();
            backend->limit = backend->transactions + cut;
            Land(UnitData(UnitType::Block, 2), 2);
            RunTurn();
            Run(0.6f);
            const bool cutShort = backend->transactions == backend->limit;
            Engine::PrefStore::SetCurrent(std::make_unique<Engine::PrefStore>(nullptr, *disk));
            EXPECT_NE(SavedPiece(c.type), Queued() > before);
            if (!cutShort) break;
        }
    }
    Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
    GameData::instance()->Init();
}

TEST_F(Turn, ABombClearsEveryRestingBlockOfTheLevelItLandsOnAndScoresNothing) {
    SetBoard(Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "2 . . . .", "3 2 . 1 2"}));
    const int score = GameData::instance()->GetScore();
    Land(UnitData(UnitType::Bomb, 1), 1);
    RunTurn();
    EXPECT_EQ(Board(), Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "3 . . 1 ."}));
    EXPECT_EQ(GameData::instance()->GetScore(), score);
    EXPECT_EQ(PrefabPool::instance()->CountSpawned(PrefabPool::UnitPath(UnitType::Bomb)), 0);
}

TEST_F(Turn, ALevelUpTopPieceRaisesTheBlockThatLandsOnIt) {
    SetBoard(Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "1 . t . ."}));
    const int score = GameData::instance()->GetScore();
    Land(UnitData(UnitType::Block, 3), 2);
    RunTurn();
    EXPECT_EQ(Board(), Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "1 . 4 . ."}));
    EXPECT_EQ(GameData::instance()->GetScore() - score, 3);
    EXPECT_EQ(game->levelMax, 4);
}

TEST_F(Turn, MergesNeverPassTheGoalAndReachingItClearsTheStageAfterTheBoardRests) {
    game->goal = 6;
    SetBoard(Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "5 . 5 . ."}));
    Land(UnitData(UnitType::Block, 5), 1);
    RunTurn();
    EXPECT_EQ(Board(), Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". 6 . . ."}));
    EXPECT_TRUE(game->isClear);
    EXPECT_EQ(model().currUnit.get(), nullptr) << "no next piece after the goal";
}

TEST_F(Turn, AGoalMadeOnADeadBoardEndsTheRunNotTheStage) {
    game->goal = 3;
    SetBoard(Rows({". . . . .", "2 1 2 1 2", "1 2 1 2 1", "2 1 2 1 2", "1 2 1 2 1", "2 1 2 1 2", "1 2 1 2 1"}));
    Land(UnitData(UnitType::Block, 2), 0);  // merges into the goal, which falls into row 1
    RunTurn();
    EXPECT_EQ(model().GetUnit(0, 1)->level, 3);
    EXPECT_EQ(game->levelMax, game->goal);
    EXPECT_FALSE(game->isClear) << "the stage was cleared on a dead board";
    EXPECT_EQ(GameData::instance()->GetGameData(), "") << "the run ends";
    EXPECT_EQ(model().currUnit.get(), nullptr);
}

TEST_F(Turn, AFullBoardEndsTheRunAndSoDoesABlockedCentreWithOtherColumnsOpen) {
    struct Case {
        const char* name;
        std::string board;
        int col;
    };
    const Case cases[] = {
        {"full", Rows({". . . . .", "2 1 . 1 2", "1 2 1 2 1", "2 1 2 1 2", "1 2 1 2 1", "2 1 2 1 2", "1 2 1 2 1"}), 2},
        {"centre", Rows({". . . . .", ". . . . .", ". . 2 . .", ". . 1 . .", ". . 2 . .", ". . 1 . .", ". . 2 . ."}), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->RemoveUnits(-1);
        game->unitQueue.clear();
        Game::isStarted = true;
        GameData::instance()->SetGameData("x");
        SetBoard(c.board);
        Land(UnitData(UnitType::Block, 3), c.col);
        RunTurn();
        EXPECT_FALSE(Game::isStarted);
        EXPECT_EQ(GameData::instance()->GetGameData(), "") << "the run's save is erased";
        EXPECT_EQ(model().currUnit.get(), nullptr);
    }
}

TEST_F(Turn, ARewardPieceWithNoOpenColumnIsDroppedAndTheNextBlockComes) {
    // Row 1 is taken in every column but the centre, and the centre's row 2 too: a level-up-top
    // piece needs both open, so it is given up.
    SetBoard(Rows({". . . . .", "1 2 . 4 1", "2 1 3 1 2", "1 2 1 2 1", "2 1 2 1 2", "1 2 1 2 1", "2 1 2 1 2"}));
    game->unitQueue = {UnitData(UnitType::LevelUpTop, 1), UnitData(UnitType::Block, 2)};
    game->CheckMove(nullptr).Forget();
    RunTurn();
    UnitBase* hand = model().currUnit.get();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->type(), UnitType::Block);
    EXPECT_EQ(hand->level, 2);
}

TEST_F(Turn, AnErrorInsideATurnIsReportedAndPlayGoesOnFromASavedBoard) {
    SetBoard(Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", "1 . . . .", "2 . . . .", "3 . . . ."}));
    env->onCombo().AddListener({this, [](int) { throw std::runtime_error("combo broke"); }});
    Land(UnitData(UnitType::Block, 1), 0);
    RunTurn();
    EXPECT_FALSE(game->isWaitingDropAndHit);
    EXPECT_NE(model().currUnit.get(), nullptr) << "a piece is in hand again";
    EXPECT_NE(GameData::instance()->GetGameData(), "");
    bool logged = false;
    for (const auto& l : logs) logged = logged || l.find("combo broke") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(Turn, DestroyingTheScreenMidTurnEndsTheTurnWithoutTouchingIt) {
    SetBoard(Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "3 . 3 . ."}));
    Land(UnitData(UnitType::Block, 3), 1);
    world.Steps(3);
    ASSERT_TRUE(game->isWaitingDropAndHit);
    world.DestroyImmediate(screenObject);
    // The pieces' merge motions end after the screen; under the sanitizers any call into it fails.
    world.Steps(120);
    EXPECT_EQ(Engine::Tasks::pendingCount(), 0) << "the turn ended with its screen";
}

}  // namespace

namespace {

// Motions completed at once must resolve a board exactly as the animated turn does; where a
// board's result is known it is checked as well.
TEST_F(Turn, SkippedMotionsResolveEachBoardAsTheAnimatedTurnDoes) {
    struct Case {
        const char* name;
        std::string board;
        std::vector<std::pair<int, int>> actedLast;  // cells whose pieces acted last, in this order
        std::string want;                            // empty: the two paths are only compared
        int scoreGain;                               // -1: not checked
    };
    auto bottom = [](const char* row5, const char* row6) {
        return Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", row5, row6});
    };
    const Case cases[] = {
        {"a mixed board of merges, coins and a chest",
         Rows({". . . . .", "1 . 2 . 3", "2 2 1 . 3", "1 3 3 c1 2", "4 1 2 h 2", "1 1 4 3 2", "2 4 1 1 3"}), {}, "",
         -1},
        // The level-up waits for the merge under it and raises its result.
        {"level-up piece over a merge into the piece under it", bottom("u . . . .", "2 2 . . ."), {{0, 6}},
         bottom(". . . . .", "4 . . . ."), 2 + 3},
        {"bomb over a merge into the piece under it", bottom("b . . . .", "2 2 . 3 ."), {{0, 6}},
         bottom(". . . . .", ". . . . ."), 2},
        // The piece below merges away sideways: the level-up falls and explodes beside the result.
        {"level-up piece over a piece merging away", bottom("u . . . .", "2 2 . . ."), {{1, 6}},
         bottom(". . . . .", ". 3 . . ."), 2},
        // Merging sideways first, then raised by the level-up-top piece under it in a later pass.
        {"block on a level-up-top piece merging sideways", bottom("2 2 . . .", "1 t . . ."), {{1, 5}},
         bottom(". . . . .", "1 4 . . ."), 2 + 3},
        // The piece with two equal neighbours goes first though the one above acted later.
        {"two merges before one", bottom(". . 1 . .", "1 1 1 . ."), {{2, 5}}, bottom(". . . . .", ". 3 1 . ."), 2},
    };
    GameData* data = GameData::instance();
    auto setUp = [&](const Case& c, bool skip) {
        game->RemoveUnits(-1);
        game->unitQueue.clear();
        UnitBase::ResetInitialHash();
        game->random.Seed(7);
        game->levelMax = 0;
        game->skipAnimations = skip;
        SetBoard(c.board);
        for (auto [x, y] : c.actedLast) model().GetUnit(x, y)->IncrActionId();
    };
    for (const Case& c : cases) {
        setUp(c, false);
        int score = data->GetScore();
        game->CheckMove(nullptr).Forget();
        RunTurn();
        const std::string animated = Board();
        const int animatedGain = data->GetScore() - score;

        setUp(c, true);
        score = data->GetScore();
        EXPECT_GT(game->ResolveBoardNow(), 0) << c.name;
        EXPECT_EQ(Board(), animated) << c.name;
        EXPECT_EQ(data->GetScore() - score, animatedGain) << c.name;
        if (!c.want.empty()) {
            EXPECT_EQ(animated, c.want) << c.name;
        }
        if (c.scoreGain >= 0) {
            EXPECT_EQ(animatedGain, c.scoreGain) << c.name;
        }
    }
    game->skipAnimations = false;
}

}  // namespace

namespace {

// The piece in hand falls row by row on its own: each step moves its cell, a coin in its way is
// collected as it passes, and its landing starts the next turn.
TEST_F(Turn, APieceFallingOnItsOwnCollectsTheCoinInItsWayAndLandsOnTheBottom) {
    SetBoard(Rows({". . . . .", ". . . . .", ". . . . .", ". . c2 . .", ". . . . .", ". . . . .", "1 . . . ."}));
    game->unitQueue = {UnitData(UnitType::Block, 3)};
    const int coins = GameData::instance()->GetCoin();
    game->EndTurnDecide();
    UnitBase* piece = model().currUnit.get();
    ASSERT_NE(piece, nullptr);
    int frames = 0;
    while (model().currUnit.get() == piece && frames++ < 60 * 20) {
        world.Step(1.0f / 60.0f);
        ASSERT_EQ(model().GetCell(piece->x, piece->y), piece->hash) << "the grid follows the fall";
    }
    RunTurn();
    EXPECT_EQ(Board(), Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "1 . 3 . ."}));
    EXPECT_EQ(GameData::instance()->GetCoin() - coins, 4);
}

}  // namespace

namespace {

using Revive = Turn;

// What a paid revive stores is the run the retry then lays out: the same blocks in the same
// cells, nothing in hand, the revive counted.
TEST_F(Revive, TheStoredRevivedRunHoldsTheBoardTheRetryLaysOut) {
    SetBoard(Rows({". . . . .", "2 1 . 1 2", "1 2 1 2 1", "2 1 2 1 2", "1 2 3 2 1", "2 1 4 1 2", "1 2 5 2 1"}));
    GameData* data = GameData::instance();
    data->ResetReviveCount(0);
    data->IncrReviveCount();
    game->SaveRevivedGame();
    const SavedGame stored = SavedGame::Read(data->GetGameData(), env->grid());
    EXPECT_EQ(stored.reviveCount.value_or(0), 1);
    EXPECT_FALSE(stored.currUnit.has_value());

    game->RetryStage();  // laid out at once; merges between the shuffled pieces come later
    auto cells = [](std::vector<std::pair<int, int>> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    auto levels = [](std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    std::vector<std::pair<int, int>> storedCells, laidCells;
    std::vector<int> storedLevels, laidLevels;
    for (const UnitData& d : stored.units) {
        storedCells.emplace_back(d.x, d.y);
        storedLevels.push_back(d.level);
    }
    for (const auto& r : model().units)
        if (const UnitBase* u = r.get(); u && u != model().currUnit.get() && u->type() == UnitType::Block) {
            laidCells.emplace_back(u->x, u->y);
            laidLevels.push_back(u->level);
        }
    EXPECT_FALSE(storedLevels.empty());
    EXPECT_LT(storedLevels.size(), 30u) << "a revive clears part of the board";
    EXPECT_EQ(cells(storedCells), cells(laidCells));
    EXPECT_EQ(levels(storedLevels), levels(laidLevels));
}

// A revive after a full board plays on: the retry's board leaves the centre column open, the
// next piece comes, and game over does not return at once (also on the first game's stage).
TEST_F(Revive, TheRetriedBoardTakesTheNextPiece) {
    struct Case {
        const char* name;
        int stage;
        std::string board;
    };
    const Case cases[] = {
        {"full", 1, Rows({"3 4 3 4 3", "4 3 4 3 4", "3 4 3 4 3", "4 3 4 3 4", "3 4 3 4 3", "4 3 4 3 4", "3 4 3 4 3"})},
        {"centre column", 1, Rows({". . 3 . .", ". . 4 . .", ". . 3 . .", ". . 4 . .", ". . 3 . .", ". . 4 . .", ". . 3 . ."})},
        {"first game's stage", 6, Rows({". . 3 . .", ". . 4 . .", ". . 3 . .", ". . 4 . .", ". . 3 . .", ". . 4 . .", ". . 3 . ."})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->RemoveUnits(-1);
        game->unitQueue = {UnitData(UnitType::Block, 2), UnitData(UnitType::Block, 2), UnitData(UnitType::Block, 2)};
        game->stage = c.stage;
        SetBoard(c.board);
        Game::isStarted = false;
        game->RetryStage();
        for (int i = 0; i < 60 * 15; ++i) world.Step(1.0f / 60.0f);
        EXPECT_TRUE(Game::isStarted) << "game over came back";
        // The merges of the dealt board may reach the goal; otherwise the next piece is in hand.
        EXPECT_TRUE(model().currUnit.get() || game->isClear) << Board();
    }
}

}  // namespace
