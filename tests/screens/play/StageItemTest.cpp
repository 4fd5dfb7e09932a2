/*
 * Checks how a stage gets its goal, its blocks and its rewards, how a revive thins the board, and
 * how an item runs from the panel's choice until the piece is back in hand. The Stage cases call
 * the game's methods directly and then read the queue, the grid and the unit list. The Item cases
 * keep one order: put a piece in hand, enter item mode, set the piece aside, then close the panel
 * with a target or null. The clear record and the item balances live in the shared GameData
 * object, so a test sets or reads them before it relies on them.
 */
#include <algorithm>
#include <map>

#include "game/environment/NextUnit.h"
#include "game/settings/GameSettings.h"
#include "screens/play/BoardFixture.h"

namespace {

using Stage = BoardFixture;
using Item = BoardFixture;

TEST_F(Stage, GoalsRiseOneAboveTheBestClearAndTheBlockRangeGrowsPastTheThreshold) {
    GameData* data = GameData::instance();
    struct Case {
        // The expected goals fit min(7 + stage, lastCleared + 1): with a record of 12, stage 5
        // gives 12, while stages 6 and 7 both stop at 13. With a record of 20, stage 2 is not
        // capped and gives 9.
        int lastCleared, stage, goal, min, max;
    };
    // The clear record only rises (and other tests of this program clear goals too): the cases
    // climb from 12.
    for (Case c : {Case{12, 1, 8, 1, 4}, Case{12, 5, 12, 2, 6}, Case{12, 6, 13, 3, 7}, Case{12, 7, 13, 3, 7},
                   Case{20, 2, 9, 1, 4}, Case{20, 1, 8, 1, 4}}) {
        SCOPED_TRACE(std::to_string(c.lastCleared) + " stage " + std::to_string(c.stage));
        data->SetLastClearedGoal(c.lastCleared);
        ASSERT_EQ(data->GetLastClearedGoal(), c.lastCleared);
        // The goal is stored before the level range is set up, so the range is worked out with
        // this case's goal in place and not the previous one's.
        game->goal = game->GetGoalLevel(c.stage);
        game->SetupUnitLevelRange(c.stage);
        EXPECT_EQ(game->goal, c.goal);
        EXPECT_EQ(game->unitLevelMin, c.min);
        EXPECT_EQ(game->unitLevelMax, c.max);
        EXPECT_EQ(game->unitLevelOffset, c.min - 1);
    }
}

TEST_F(Stage, NewBlocksAreUniformUnderThirtyAndFavourColumnTopsFromThirtyOn) {
    game->goal = 6;
    std::map<int, int> seen;
    for (int i = 0; i < 400; ++i) ++seen[game->GetNextBlockUnitLevel()];
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 4);

    // 30 blocks whose lowest pieces in every column are level 2: level 2 weighs 146 against 100.
    game->goal = 15;
    // The range is pinned by hand, because the expected shares count on exactly four candidate
    // levels: 146 + 3 * 100 = 446.
    game->unitLevelMin = 1;
    game->unitLevelMax = 4;
    // Fills rows 1 to 6 of the five columns, 30 blocks. Level 2 lies only in row 6; above it 3 and
    // 4 alternate like a chessboard.
    for (int y = 1; y < 7; ++y)
        for (int x = 0; x < 5; ++x) game->PlaceUnit(UnitType::Block, y == 6 ? 2 : 3 + (x + y) % 2, x, y);
    seen.clear();
    // With this many draws the chance spread of a share is about 0.003, so a tolerance of 0.02
    // holds steadily and still tells 0.327 and 0.224 from an even 0.25.
    const int n = 20000;
    for (int i = 0; i < n; ++i) ++seen[game->GetNextBlockUnitLevel()];
    const double expected2 = 146.0 / 446.0;
    EXPECT_NEAR(seen[2] / static_cast<double>(n), expected2, 0.02);
    EXPECT_NEAR(seen[1] / static_cast<double>(n), 100.0 / 446.0, 0.02);
}

TEST_F(Stage, RewardsGoToTheFrontAndThePreviewKeepsShowingTheFirstBlock) {
    game->unitQueue = {UnitData(UnitType::Block, 3)};
    for (int i = 0; i < 5; ++i) env->IncrCombo();
    env->UpdateCombo();  // 5 merges: a coin of level 3 and, from 5 on, a level-up-top piece
    // Each reward goes in at the front, so the coin, added first, ends up behind the level-up-top
    // piece.
    EXPECT_EQ(game->unitQueue, (std::vector<UnitData>{UnitData(UnitType::LevelUpTop, 1), UnitData(UnitType::Coin, 3),
                                                      UnitData(UnitType::Block, 3)}));
    game->OnChest();
    EXPECT_EQ(game->unitQueue.front(), UnitData(UnitType::Chest, 1));
    ASSERT_NE(env->nextUnit.get(), nullptr);
    // The chest, the level-up-top piece and the coin now stand ahead of the block, yet the preview
    // passes over them to the block of level 3.
    EXPECT_EQ(env->nextUnit->data.type, UnitType::Block);
    EXPECT_EQ(env->nextUnit->data.level, 3);
    EXPECT_EQ(game->SpawnUnit(UnitType::Block, 1, -1, false), nullptr) << "column -1 spawns nothing";
}

TEST_F(Stage, CarriedBlocksAreDealtOverTheCompactedShapeAndTheSettlingTurnHandsAPiece) {
    // Four records but three cells: column 0 holds two pieces with gaps, which compact to rows 5
    // and 6, and column 3 has two records on the same cell, which leaves one place in row 6.
    const std::vector<UnitData> carried{UnitData(UnitType::Block, 3, 0, 2), UnitData(UnitType::Block, 4, 0, 5),
                                        UnitData(UnitType::Block, 5, 3, 6), UnitData(UnitType::Block, 6, 3, 6)};
    // A clear record well above the carried levels, so that stage 2's goal lies beyond them and the
    // settling turn cannot end the stage (the test must not lean on what earlier tests cleared).
    GameData::instance()->SetLastClearedGoal(std::max(GameData::instance()->GetLastClearedGoal(), 20));
    game->MakeStage(2, carried, 0);
    EXPECT_NE(std::find(logs.begin(), logs.end(), "remainUnits.Count != positions.Count"), logs.end());
    RunTurn();
    Run(2.0f);
    RunTurn();
    std::multiset<int> levels;
    for (const auto& r : model().units)
        if (r.get() != model().currUnit.get()) levels.insert(r->level);
    EXPECT_EQ(levels.size(), 3u) << "two records on one cell: one piece is lost, with the log";
    EXPECT_EQ(model().GetCell(0, 6) > 0, true);
    EXPECT_EQ(model().GetCell(0, 5) > 0, true);
    EXPECT_EQ(model().GetCell(3, 6) > 0, true);
    EXPECT_NE(model().currUnit.get(), nullptr);
    Run(0.2f);
    EXPECT_TRUE(game->canUseItem) << "items once the first piece is in hand";
}

TEST_F(Stage, AReviveDropsTheLowestThirdAndClearsTheTopOfTheCentreColumn) {
    SetBoard(Rows({". . . . .", ". . . . .", ". . 8 . .", ". . 7 . .", "1 2 6 . .", "3 4 5 7 1", "2 5 7 6 4"}));
    game->stage = 3;
    game->RetryStage();
    std::vector<int> levels;
    // Read straight after the retry, before any time runs, so that no later merge or next piece
    // changes the count.
    for (const auto& r : model().units) {
        levels.push_back(r->level);
        EXPECT_FALSE(r->x == model().centerCol && r->y <= 3) << "the centre's entry is free four rows deep";
    }
    // 15 blocks: the 4 lowest go (1, 1, 2, 2); of the rest the 8 and 7 in the centre's rows 2 and 3.
    EXPECT_EQ(levels.size(), 9u);
    EXPECT_EQ(std::count(levels.begin(), levels.end(), 1) + std::count(levels.begin(), levels.end(), 2), 0);
    // The 8 was the only one on the board, so a count of zero proves it was removed. The 7 can't
    // be checked this way, as two more lie in the bottom rows.
    EXPECT_EQ(std::count(levels.begin(), levels.end(), 8), 0);
    EXPECT_EQ(game->stage, 3);
}

TEST_F(Item, ABombItemClearsTheLevelAndThenGivesTheKeptPieceBack) {
    SetBoard(Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "2 . . . .", "3 2 . 1 2"}));
    UnitBase* hand = game->PlaceUnit(UnitType::Block, 4, 2, 1);
    model().currUnit = hand;
    GameData::instance()->IncrItem(ProductItemType::bomb, 1, false);
    // Read after the grant, so that the test holds whatever balance was there before.
    const int bombs = GameData::instance()->GetItemBomb();
    model().EnterItemMode(ProductItemType::bomb);
    model().SetKeepedUnit();
    // Closing the panel with a unit applies the item to it: the unit's level, here 2, picks the
    // blocks to clear, at (0,5), (1,6) and (4,6).
    game->OnClose_PanelItemUse(model().GetUnit(1, 6));
    RunTurn();
    // Board() leaves out the piece in hand, so row 1 reads empty although the piece is back in
    // (2,1).
    EXPECT_EQ(Board(), Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "3 . . 1 ."}));
    EXPECT_EQ(GameData::instance()->GetItemBomb(), bombs - 1);
    EXPECT_FALSE(model().isItemMode());
    EXPECT_EQ(model().currUnit.get(), hand);
    EXPECT_EQ(model().GetCell(2, 1), hand->hash);
}

TEST_F(Item, ACancelledOrUnpaidItemPutsThePieceBackInItsCell) {
    SetBoard(Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "2 2 . . ."}));
    UnitBase* hand = game->PlaceUnit(UnitType::Block, 3, 2, 2);
    model().currUnit = hand;
    // Spends the balance until UseItem refuses, so that the second target below is a valid choice
    // that can't be paid for.
    while (GameData::instance()->UseItem(ProductItemType::levelUp)) {
    }
    // Null stands for a cancelled panel. The cast gives both entries one type, without which the
    // list would not compile.
    for (UnitBase* target : {static_cast<UnitBase*>(nullptr), model().GetUnit(0, 6)}) {
        model().EnterItemMode(ProductItemType::levelUp);
        model().SetKeepedUnit();
        // Setting the piece aside empties its cell while currUnit keeps pointing at it; closing
        // the panel writes its hash back.
        EXPECT_EQ(model().GetCell(2, 2), 0);
        game->OnClose_PanelItemUse(target);
        EXPECT_FALSE(model().isItemMode());
        EXPECT_EQ(model().currUnit.get(), hand);
        EXPECT_EQ(model().GetCell(2, 2), hand->hash);
    }
    EXPECT_EQ(Board(), Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "2 2 . . ."}))
        << "nothing was applied";
}

TEST_F(Item, AShuffleOfFiveBlocksSwapsTwoPairsAndTheItemTurnWaitsForItsMotion) {
    // Five different levels in one row: no swap can bring equal neighbours together, so no merge
    // removes a piece that the map below still points to.
    SetBoard(Rows({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "1 2 3 4 5"}));
    UnitBase* hand = game->PlaceUnit(UnitType::Block, 3, 2, 1);
    model().currUnit = hand;
    std::map<UnitBase*, int> column;
    for (int x = 0; x < 5; ++x) column[model().GetUnit(x, 6)] = x;
    GameData::instance()->IncrItem(ProductItemType::levelUp, 1, false);
    model().EnterItemMode(ProductItemType::levelUp);
    model().SetKeepedUnit();
    game->OnClose_PanelItemUse(model().GetUnit(0, 6));
    EXPECT_TRUE(game->isWaitItemAction);
    // The second swap starts at 0.1 s and ends at 0.54 s, so the wait must still hold at 0.5 s and
    // be over at 0.6 s.
    Run(0.5f);
    EXPECT_TRUE(game->isWaitItemAction) << "two swaps 0.1 s apart take 0.54 s";
    EXPECT_TRUE(game->isWaitingDropAndHit);
    Run(0.1f);
    EXPECT_FALSE(game->isWaitItemAction);
    RunTurn();
    int moved = 0;
    for (auto& [u, x] : column) {
        // Grid, piece and picture must agree after a swap: the cell holds the piece's hash and the
        // transform stands at that column's real x.
        ASSERT_EQ(model().GetCell(u->x, u->y), u->hash);
        EXPECT_NEAR(u->transform()->localPosition().x, model().GetRealX(u->x), 0.001f);
        if (u->x != x) ++moved;
    }
    // Two swaps of separate pairs move four pieces, and the fifth keeps its column.
    EXPECT_EQ(moved, 4);
    EXPECT_EQ(model().currUnit.get(), hand);
}

}  // namespace
