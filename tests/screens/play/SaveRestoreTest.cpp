/*
 * Feeds save texts through GameData into RestoreGameStatus and checks the board, stage and text
 * that come out, then goes the other way and reads back what play has saved. A restore either
 * builds the board at once or leaves the build in onFinishedPanelQueue, which the test must call
 * itself, as the closing stage start would. Tests that restore more than once clear the board with
 * RemoveUnits(-1) where old pieces could hide a wrong result. The preference store and
 * Game::skipStageId are shared by the whole process, so a test that replaces them puts them back.
 */
#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "game/app/Game.h"
#include "engine/storage/PrefStore.h"
#include "game/save/SavedGame.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "screens/play/BoardFixture.h"

namespace {

using SaveRestore = BoardFixture;

// Puts pieces in one order, row first, then column, then level, because a save need not list them
// as the board does. The type is not part of the key: with one piece to a cell, the position
// already decides. The vector is taken by value, so the caller's order stays as it was.
std::vector<UnitData> Sorted(std::vector<UnitData> v) {
    std::sort(v.begin(), v.end(), [](const UnitData& a, const UnitData& b) {
        return std::tie(a.y, a.x, a.level) < std::tie(b.y, b.x, b.level);
    });
    return v;
}

TEST_F(SaveRestore, TheTutorialBoardComesBackWithItsPieceInHandAsTheNextPiece) {
    GameData::instance()->SetGameData(SavedGame::kTutorialBoard);
    game->RestoreGameStatus(true);
    RunTurn();
    // Board() leaves out the piece in hand: the top row reads empty although the hand is at column
    // 2, row 0.
    EXPECT_EQ(Board(), Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . 2 . ."}));
    UnitBase* hand = model().currUnit.get();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->ToUnitData(), UnitData(UnitType::Block, 2, 2, 0));
    EXPECT_EQ(game->stage, 1);
    EXPECT_EQ(GameData::instance()->guestId, 13);
    // The goal in play is what the game's start, continue, fail and clear reports all name.
    EXPECT_GT(game->goal, 0);
    EXPECT_EQ(GameData::instance()->GetCurrPlayingGoal(), game->goal);
}

TEST_F(SaveRestore, PiecesSavedInMidFallAreRestoredSettledAndTheTextIsWrittenAgainAtOnce) {
    // A piece reads kind;level:column:row, so 0;3:0:2 is a level 3 block in column 0, row 2. It
    // and the 2 at row 4 hang in the air and settle to rows 5 and 6, the 3 still on top; the -12
    // piece drops from row 1 to row 6 and shows as h.
    GameData::instance()->SetGameData("style?|2|7|0|1|40||0;3:0:2,0;2:0:4,-12;1:3:1,0;1:4:6|||5|1");
    game->RestoreGameStatus(true);
    EXPECT_EQ(Board(), Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "3 . . . .", "2 . . h 1"}));
    const std::string again = GameData::instance()->GetGameData();
    EXPECT_NE(again, "") << "closing the app right after the restore keeps the run";
    EXPECT_EQ(GameData::instance()->GetScore(), 40);
    EXPECT_EQ(GameData::instance()->GetReviveCount(), 1);
}

TEST_F(SaveRestore, ASaveOfAClearedStageReopensTheNextStageWithTheBlocksOnly) {
    // The goal is 6 and the part after the piece list holds a level 6 block, which marks the stage
    // as cleared. The list itself holds a level 3 block and a coin.
    GameData::instance()->SetGameData("style?|1|6|0|1|9||0;3:0:6,-11;1:1:6|0;6:2:6||4|0");
    game->RestoreGameStatus(true);
    EXPECT_TRUE(game->waitNextStage);
    EXPECT_TRUE(model().units.empty()) << "nothing is built before the stage start closes";
    EXPECT_NE(GameData::instance()->GetGameData(), "") << "kept for a start after closing the app";
    ASSERT_TRUE(game->onFinishedPanelQueue);
    // Moved out before the call, so the build can set the member again without destroying the
    // function that is running.
    auto build = std::move(game->onFinishedPanelQueue);
    build();
    EXPECT_EQ(game->stage, 2);
    EXPECT_FALSE(game->waitNextStage);
    int blocks = 0, coins = 0;
    for (const auto& r : model().units) {
        if (r->type() == UnitType::Coin) ++coins;
        // The new piece in hand is in units as well and may be a block, so it is left out; a count
        // of one then means that only one of the two saved blocks came along.
        if (r->type() == UnitType::Block && r.get() != model().currUnit.get()) ++blocks;
    }
    EXPECT_EQ(coins, 0);
    EXPECT_EQ(blocks, 1);
}

// Leaving at the start of a stage (the app closed before the first move) and starting again
// brings back that very board and piece in hand, however often it is done.
TEST_F(SaveRestore, AStageLeftAtItsStartComesBackAsTheSameBoard) {
    GameData::instance()->SetGameData("style?|2|7|0|1|40||0;3:0:5,0;2:1:6,0;1:4:6|||5|1");
    game->RestoreGameStatus(true);
    RunTurn();
    ASSERT_NE(model().currUnit.get(), nullptr);
    const std::string board = Board();
    const UnitData hand = model().currUnit->ToUnitData();
    const std::string saved = GameData::instance()->GetGameData();
    ASSERT_NE(saved, "");
    for (int again = 0; again < 2; ++again) {
        SCOPED_TRACE(again);
        // Clears the board first, so that what is compared below can only come from the text.
        game->RemoveUnits(-1);
        GameData::instance()->SetGameData(saved);
        game->RestoreGameStatus(true);
        RunTurn();
        EXPECT_EQ(Board(), board);
        ASSERT_NE(model().currUnit.get(), nullptr);
        EXPECT_EQ(model().currUnit->ToUnitData(), hand);
        EXPECT_EQ(game->stage, 2);
        // Comparing the whole text also covers what board and hand do not show, such as the score
        // and the revive count.
        EXPECT_EQ(GameData::instance()->GetGameData(), saved);
    }
}

// Keeps the first `writes` batches and refuses the rest: what a process killed after that write
// leaves in the file.
class CutBackend final : public Engine::PrefStoreBackend {
public:
    // `writes` is the number of batches let through; with 0 the first one is refused already.
    CutBackend(Engine::PrefMap& kept, int writes) : kept_(kept), left_(writes) {}
    // A batch is taken whole or not at all, so a cut falls between batches and never inside one.
    bool Apply(std::span<const Engine::PrefChange> changes, std::string& error) override {
        if (left_ == 0) {
            error = "cut";
            return false;
        }
        --left_;
        for (const auto& c : changes) {
            // A change without a value is a removal of its key.
            if (c.value) kept_.insert_or_assign(c.key, *c.value);
            else kept_.erase(c.key);
        }
        return true;
    }
    // Refused whatever the count, so a clear can never empty the kept map.
    bool Clear(std::string& error) override {
        error = "cut";
        return false;
    }

private:
    // Owned by the test, which reads it after the cut; it must outlive the store that holds this
    // backend.
    Engine::PrefMap& kept_;
    int left_;
};

TEST_F(SaveRestore, AStartEndedAtAnyWriteOfTheRestoreFindsTheGameAgain) {
    GameData::instance()->SetGameData("style?|2|7|0|1|40||0;3:0:5,0;2:1:6,0;1:4:6|||5|1");
    Engine::PrefMap before;
    // Find can be dereferenced unchecked here, because the key has just come from the same store.
    for (const std::string& key : Engine::PrefStore::Current().Keys())
        before.emplace(key, *Engine::PrefStore::Current().Find(key));
    // Each round cuts one batch later: 0 leaves the file as it was before the restore, 1 keeps
    // just the first batch, and so on up to 9.
    for (int writes = 0; writes < 10; ++writes) {
        SCOPED_TRACE(writes);
        // A fresh copy each round, apart from the one the store starts with: the store goes on
        // with its own values while this map stops at the cut. It dies with the round, so the
        // store writing to it is replaced before then.
        Engine::PrefMap kept = before;
        Engine::PrefStore::SetCurrent(
            std::make_unique<Engine::PrefStore>(std::make_unique<CutBackend>(kept, writes), before));
        game->RemoveUnits(-1);
        game->RestoreGameStatus(true);
        // The next start reads what the cut left.
        Engine::PrefStore::SetCurrent(std::make_unique<Engine::PrefStore>(nullptr, kept));
        const std::string text = GameData::instance()->GetGameData();
        ASSERT_NE(text, "");
        const SavedGame again = SavedGame::Read(text, env->grid());
        EXPECT_EQ(again.stage, 2);
        EXPECT_EQ(again.score, 40);
    }
    // Leaves a store with no tie to this test's maps as the current one.
    Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
}

TEST_F(SaveRestore, BadTextsStartANewGameWithNothingHalfBuiltAndAreKeptAside) {
    // Columns run from 0 to 4 and rows from 0 to 6, so 2:5:6 is one column too far and 2:2:7 one
    // row too low.
    const char* bad[] = {
        "style?|1|6|0|1|1",                                   // truncated
        "style?|1|6|0|1|1||0;2:2:6,-99;1:0:6|||13|0",         // unknown kind
        "style?|1|6|0|1|1||0;2:2:6,0;0:0:6|||13|0",           // level out of range
        "style?|1|6|0|1|1||0;2:2:6,0;2:5:6|||13|0",           // cell outside
        "style?|1|6|0|1|1||0;2:2:6,0;3:2:6|||13|0",           // two pieces on one cell
        "style?|x|6|0|1|1||0;2:2:6|||13|0",                   // not a number
        "style?|1|6|0|1|1||0;2:2|||13|0",                     // piece text short of a part
        "style?|1|6|0|1|1||0;2:2:7|||13|0",                   // the spare row below the board
        "style?|1|6|0|1|1||0;6:2:6|||13|0",                   // a block at the goal: never cleared
        "style?|1|40|0|1|1||0;6:2:6|||13|0",                  // at the goal the game works out
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Emptied for each text, so that the check at the end of the round cannot pass on a build
        // queued by the text before.
        game->onFinishedPanelQueue = nullptr;
        GameData::instance()->SetGameData(text);
        EXPECT_NO_THROW(game->RestoreGameStatus(true));
        EXPECT_TRUE(model().units.empty());
        EXPECT_EQ(Tavix::EncryptedPlayerPrefs::GetString("_GAMEDATA_REJECTED", ""), text);
        EXPECT_TRUE(game->onFinishedPanelQueue) << "a new game waits for the stage start";
    }
    // Only the build queued by the last text is run; it has to give a playable first stage.
    game->onFinishedPanelQueue();
    EXPECT_EQ(game->stage, 1);
    EXPECT_NE(model().currUnit.get(), nullptr);
}

// The last stage number there is: the stage after it is that number again, and what is saved
// on the way reads back. Of two goal crates one stays behind, the other goes on with the blocks.
TEST_F(SaveRestore, AStageChangeAtTheLastStageNumberKeepsItAndLeavesOneGoalCrateBehind) {
    // One more than this would overflow a signed int, so the stage number has to stop here instead
    // of counting on.
    constexpr int kLast = std::numeric_limits<int>::max();
    game->stage = kLast;
    game->goal = 6;
    SetBoard(Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "6 6 2 c1 ."}));
    // Of the row 6 6 2 c1, the crate in column 0 and the coin stay behind; the crate in column 1
    // and the 2 go on in their own cells.
    game->FlowStageClear_End();
    EXPECT_EQ(Sorted(game->nextStageUnits),
              Sorted({UnitData(UnitType::Block, 6, 1, 6), UnitData(UnitType::Block, 2, 2, 6)}));
    ASSERT_TRUE(game->onFinishedPanelQueue);
    auto build = std::move(game->onFinishedPanelQueue);
    build();
    EXPECT_EQ(game->stage, kLast);

    // A save of a cleared last stage opens it again.
    game->RemoveUnits(-1);
    game->onFinishedPanelQueue = nullptr;
    GameData::instance()->SetGameData("style?|2147483647|6|0|1|9||0;3:0:6|0;6:2:6||4|0");
    game->RestoreGameStatus(true);
    ASSERT_TRUE(game->onFinishedPanelQueue);
    build = std::move(game->onFinishedPanelQueue);
    build();
    EXPECT_EQ(game->stage, kLast);
    RunTurn();
    const std::string text = GameData::instance()->GetGameData();
    ASSERT_NE(text, "");
    EXPECT_EQ(SavedGame::Read(text, model().env).stage, kLast);
}

TEST_F(SaveRestore, ASaveWhileAnItemIsAimedKeepsThePieceSetAsideInHand) {
    SetBoard(Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "2 1 . . ."}));
    UnitBase* hand = game->PlaceUnit(UnitType::Block, 3, 2, 1);
    model().currUnit = hand;
    model().EnterItemMode(ProductItemType::bomb);
    // The piece must already be in hand and item mode entered when it is set aside; the save is
    // then taken in that state.
    model().SetKeepedUnit();
    game->SaveGameStatus();
    const SavedGame saved = SavedGame::Read(GameData::instance()->GetGameData(), model().env);
    EXPECT_EQ(saved.currUnit, UnitData(UnitType::Block, 3, 2, 1));
    // The piece set aside must not turn up here too, or a restore would build it twice.
    EXPECT_EQ(Sorted(saved.units), Sorted({UnitData(UnitType::Block, 2, 0, 6), UnitData(UnitType::Block, 1, 1, 6)}));
    model().ExitItemMode(true, true);
}

// The save holds a level-up under way as done; one that reaches the goal saves the goal crate,
// and the text reads back.
TEST_F(SaveRestore, ASaveWhileALevelUpAnimatesHoldsTheTargetAtItsNewLevel) {
    for (int level : {3, 7}) {
        SCOPED_TRACE(level);
        game->RemoveUnits(-1);
        game->levelMax = 0;
        SetBoard(Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .",
                       (std::to_string(level) + " 1 . . .").c_str()}));
        // The target stands in column 0, row 6, so the level-up piece comes to rest right above it
        // at row 5, the cell watched below.
        Land(UnitData(UnitType::LevelUp, 1), 0);
        // Until the level-up piece has acted and left; the target then waits for its animation.
        for (int frame = 0; frame < 300 && model().GetUnit(0, 5); ++frame) world.Step(1.0f / 60.0f);
        ASSERT_EQ(model().GetUnit(0, 5), nullptr);
        // The board still shows the old level while the save already holds the new one: 3 here, 4
        // in the text.
        ASSERT_EQ(model().GetUnit(0, 6)->level, level);
        const SavedGame saved = SavedGame::Read(GameData::instance()->GetGameData(), model().env);
        // The target is saved in one of two places, as the goal crate or among the pieces, so both
        // are searched before its level is compared.
        std::optional<UnitData> target = saved.goalUnit;
        for (const UnitData& d : saved.units)
            if (d.x == 0 && d.y == 6) target = d;
        ASSERT_TRUE(target);
        EXPECT_EQ(target->level, level + 1);
        EXPECT_EQ(saved.goalUnit.has_value(), level + 1 == game->goal);
        RunTurn();
        EXPECT_EQ(model().GetUnit(0, 6)->level, level + 1);
    }
}

TEST_F(SaveRestore, ASkipStartBuildsTheStageAfterTheOneOfTheSkippedGoal) {
    // Goals are stage + 7 up to one past the best clear: the skipped goal 10 is stage 3's.
    Game::skipStageId = 1;
    GameData::instance()->SetGameData("");
    game->RestoreGameStatus(true);
    // Put back before the first assertion that can leave the test early, as the value is static
    // and would reach later restores.
    Game::skipStageId = -1;
    ASSERT_TRUE(game->onFinishedPanelQueue);
    auto build = std::move(game->onFinishedPanelQueue);
    build();
    EXPECT_EQ(game->stage, 4);
    // Stage 4 gives 4 + 7 = 11.
    EXPECT_EQ(game->goal, 11);
}

// Random boards, random landings, every turn resolved through the real classes with the motions
// completed at once; after each turn the board must be whole and its save must read back as it.
TEST_F(SaveRestore, TwoThousandRandomTurnsKeepTheBoardWholeAndItsSaveExact) {
    game->skipAnimations = true;
    // A fixed seed, which also seeds the game's own random source for each new board, makes a
    // failing turn come up again under the same number.
    BoardRandom dice(2024);
    auto newBoard = [&] {
        game->RemoveUnits(-1);
        // Pieces still queued for the old board must not be dealt onto the new one.
        game->unitQueue.clear();
        game->levelMax = 0;
        game->random.Seed(dice.NextU64());
        const int count = dice.RandomRange(0, 22);
        for (int i = 0; i < count; ++i) {
            const int x = dice.RandomRange(0, model().gridCols() - 1);
            const int y = LandingRow(x);
            // Keeps rows 0 and 1 free for the next landing. A full column is skipped, not drawn
            // again, so `count` is an upper limit.
            if (y < 2) continue;
            const int kind = dice.RandomRange(0, 9);
            // Of the ten kinds drawn, 0 to 6 are blocks, so about seven pieces in ten can merge.
            UnitType t = kind < 7 ? UnitType::Block : kind == 7 ? UnitType::Coin : kind == 8 ? UnitType::Chest : UnitType::LevelUpTop;
            game->PlaceUnit(t, t == UnitType::Block ? dice.RandomRange(1, 4) : dice.RandomRange(1, 3), x, y);
        }
    };
    newBoard();
    int endedRuns = 0;
    for (int turn = 0; turn < 2000; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        const int col = dice.RandomRange(0, model().gridCols() - 1);
        // With no room to land, the turn is spent on dealing a new board.
        if (LandingRow(col) < 1) {
            newBoard();
            continue;
        }
        // Set afresh each turn, since the one before may have changed them. A goal of 99 is far
        // above the levels 1 to 4 dealt here, so merges do not clear the stage.
        game->isReady = true;
        game->isClear = false;
        game->waitNextStage = false;
        game->goal = 99;
        Land(UnitData(UnitType::Block, dice.RandomRange(1, 4)), col);
        RunTurn(600);

        std::set<int> hashes, ids;
        for (const auto& r : model().units) {
            UnitBase* u = r.get();
            ASSERT_NE(u, nullptr);
            ASSERT_TRUE(u->gameObject()->activeSelf()) << "a pooled piece on the board";
            // Grid and piece list must agree both ways: here each piece is found in its own cell,
            // below each filled cell must name a piece.
            ASSERT_EQ(model().GetCell(u->x, u->y), u->hash) << u->ToString();
            ASSERT_TRUE(hashes.insert(u->hash).second);
            ASSERT_TRUE(ids.insert(u->actionId).second) << "action ids unique";
        }
        int cells = 0;
        // Runs to gridRows() inclusive, so the spare row below the board is counted as well.
        for (int y = 0; y <= model().gridRows(); ++y)
            for (int x = 0; x < model().gridCols(); ++x)
                if (model().grids[static_cast<size_t>(y)][static_cast<size_t>(x)] > 0) {
                    ++cells;
                    ASSERT_NE(model().GetUnit(x, y), nullptr) << "a cell names no piece";
                }
        // With every piece found in its own cell, a higher cell count, say 6 cells for 5 pieces,
        // means that one piece fills two.
        ASSERT_EQ(cells, static_cast<int>(model().units.size())) << "no piece in two cells";
        ASSERT_TRUE(model().removedUnits.empty());

        const std::string text = GameData::instance()->GetGameData();
        if (text.empty()) {  // the run ended
            ++endedRuns;
            newBoard();
            continue;
        }
        const SavedGame saved = SavedGame::Read(text, model().env);
        // Reading and writing again must give the same text to the letter, so nothing is lost or
        // reordered.
        ASSERT_EQ(saved.Write(), text);
        std::vector<UnitData> board;
        // The piece in hand has its own field in the save and is compared on its own.
        for (const auto& r : model().units)
            if (r.get() != model().currUnit.get()) board.push_back(r->ToUnitData());
        std::vector<UnitData> read = saved.units;
        // A goal crate is saved apart from the other pieces but stands on the board with them, so
        // it is added back before comparing.
        if (saved.goalUnit) read.push_back(*saved.goalUnit);
        ASSERT_EQ(Sorted(read), Sorted(board));
        ASSERT_TRUE(saved.currUnit.has_value());
        ASSERT_EQ(*saved.currUnit, model().currUnit->ToUnitData());
        ASSERT_EQ(saved.queue, game->unitQueue);
    }
    // Without at least one ended run, the branch for an empty save would never have been tried.
    EXPECT_GT(endedRuns, 0) << "the boards also filled up now and then";
}

}  // namespace
