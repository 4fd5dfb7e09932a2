/*
 * Boards drawn as text become scene pieces on a board model, and the expectations read the model's
 * answers about cells, side space, landing rows, draw order and item mode. A piece is known in two
 * places: its hash stands in the model's grid, where 0 means an empty cell, and a reference stands
 * in the list of pieces. The text helper fills both, so a test that edits one by hand has to think
 * of the other. Rows count down from entry row 0 to bottom row 6, while scene heights grow
 * upwards.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/model/GameModel.h"
#include "game/units/UnitBase.h"

namespace {

// A concrete piece whose kind is fixed when it is built, so a board can hold coins, chests and
// bombs without their game classes. The model asks for the kind through the virtual type().
struct TestUnit : UnitBase {
    explicit TestUnit(UnitType k) : kind(k) {}
    UnitType type() const override { return kind; }
    UnitType kind;
};

// A board written as text, top row first: '.' empty, '1'-'9' a crate of that level,
// 'c' coin, 'h' chest, 'b' bomb, 'u' level-up, 't' level-up piece the player cannot steer.
struct Board {
    // The number of strings gives the rows and the first string gives the columns, so all strings
    // should have the same length. An empty list throws from at(0) before the model is built.
    explicit Board(const std::vector<std::string>& rows)
        : model(BoardGrid(static_cast<int>(rows.size()), static_cast<int>(rows.at(0).size()), 1.0f)) {
        Engine::Log::SetEcho(false);
        // Restarts the hashes at 1, so pieces are numbered in reading order, left to right and top
        // to bottom. A second board in the same test uses the same numbers again, in its own
        // model.
        UnitBase::ResetInitialHash();
        for (int y = 0; y < static_cast<int>(rows.size()); ++y)
            for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
                if (rows[y][x] != '.') Add(rows[y][x], x, y);
    }

    // Puts a piece into the scene, the grid and the list in one go. A character that is not one of
    // the letters is taken as a crate whose level is its distance from '0': '7' gives 7 and '0'
    // gives a crate of level 0. Items keep level 0.
    TestUnit* Add(char c, int x, int y) {
        UnitType kind = UnitType::Block;
        int level = 0;
        switch (c) {
            case 'c': kind = UnitType::Coin; break;
            case 'h': kind = UnitType::Chest; break;
            case 'b': kind = UnitType::Bomb; break;
            case 'u': kind = UnitType::LevelUp; break;
            case 't': kind = UnitType::LevelUpTop; break;
            default: level = c - '0';
        }
        auto* u = Engine::GameObject::Create("piece")->AddComponent<TestUnit>(kind);
        u->level = level;
        u->hash = UnitBase::HASH_ID++;
        u->x = x;
        u->y = y;
        u->transform()->localPosition({model.GetRealX(x), model.GetRealY(y), 0});
        // A piece above the board (negative y) has no grid row to stand in, so it is known to the
        // list only. Any other y must be a row of the grid.
        if (y >= 0) model.grids[y][x] = u->hash;
        model.units.emplace_back(u);
        return u;
    }

    // The piece in hand, spawned in the entry row.
    TestUnit* Hand(char c, int x = 2, int y = 0) {
        // The piece is also an ordinary entry of the list, added after the pieces of the text, so
        // it comes last in list order. Whatever hash stood in its cell is overwritten.
        TestUnit* u = Add(c, x, y);
        model.currUnit = u;
        return u;
    }

    // The downcast holds because the pieces on these boards come from Add(), which creates only
    // TestUnit. An empty cell gives null, so check a cell before using the result.
    TestUnit* At(int x, int y) { return static_cast<TestUnit*>(model.GetUnit(x, y)); }

    GameModel model;
};

// Pieces are scene objects: every test runs in a world of its own.
class GameModelTest : public ::testing::Test {
protected:
    // Built before the test body and destroyed after it, so a Board declared in the body never
    // outlives the world that holds its pieces.
    Engine::World world;
};

// Seven rows of five columns, the size shared by the boards here: the bottom row is y = 6 and the
// last column x = 4.
const std::vector<std::string> kEmpty{".....", ".....", ".....", ".....", ".....", ".....", "....."};

TEST_F(GameModelTest, CellsOutsideTheBoardAnswerMinusOneAndNoPiece) {
    Board b({".....", ".....", ".....", ".....", ".....", ".....", "1...."});
    // Seven text rows give eight grid rows. The spare one, y = 7, exists in the grid, yet
    // GetCell(0, 7) below still answers -1 because it is not part of the board.
    EXPECT_EQ(b.model.grids.size(), 8u);  // one row below the board
    EXPECT_EQ(b.model.centerCol, 2);
    EXPECT_FLOAT_EQ(b.model.cellSizeHalf, 0.5f);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {5, 0}, {0, 7}, {0, -1}, {99, 99}})
        EXPECT_EQ(b.model.GetCell(x, y), -1) << x << "," << y;
    // The cell holds the piece's hash, not its level. Both happen to be 1 here, since this crate
    // is the first and only piece of the board.
    EXPECT_EQ(b.model.GetCell(0, 6), 1);
    EXPECT_EQ(b.model.GetCell(1, 6), 0);
    // 0 marks an empty cell and -1 a cell off the board, so neither may ever find a piece. 42 is a
    // plausible hash that no piece carries.
    EXPECT_EQ(b.model.GetUnitByHash(0), nullptr);
    EXPECT_EQ(b.model.GetUnitByHash(-1), nullptr);
    EXPECT_EQ(b.model.GetUnitByHash(42), nullptr);
    EXPECT_EQ(b.model.GetUnit(0, 6)->level, 1);
    // Rows and heights run in opposite directions: with cells of size 1 the bottom row 6 lies at
    // height 0 and row 0 at height 6.
    EXPECT_FLOAT_EQ(b.model.GetRealY(6), 0.0f);
    EXPECT_FLOAT_EQ(b.model.GetRealY(0), 6.0f);
}

// The list of pieces is open to direct edits, so a lookup must not trust what it found before the
// list changed. The test looks everything up, edits the list behind the model's back, and looks
// again.
TEST_F(GameModelTest, LookupsFollowDirectChangesOfThePieceList) {
    Board b({".....", ".....", ".....", ".....", ".....", ".....", "12345"});
    std::vector<UnitBase*> pieces;
    for (int x = 0; x < 5; ++x) pieces.push_back(b.At(x, 6));  // every hash looked up once
    // Kept in a variable because the hash is looked up after the piece has left the list. It is 2,
    // the second piece of the row.
    int gone = pieces[1]->hash;
    // The board code moves a piece to the leaving list and shifts the others down the list.
    b.model.units.erase(b.model.units.begin() + 1);
    b.model.removedUnits.emplace_back(pieces[1]);
    EXPECT_EQ(b.model.GetUnitByHash(gone), nullptr);
    // The erase moved the pieces from columns 2, 3 and 4 one place down, to list positions 1, 2
    // and 3. A remembered position would now give a neighbour, while the piece at column 0 kept
    // its place.
    for (int x : {0, 2, 3, 4}) EXPECT_EQ(b.model.GetUnitByHash(pieces[x]->hash), pieces[x]) << x;
    // A new board hands the same hashes out again to other pieces.
    b.model.RemoveUnits(-1);
    // Must come after the old pieces are gone and before the new one is added, so that the '7'
    // receives hash 1, which the level 1 crate had before.
    UnitBase::ResetInitialHash();
    TestUnit* fresh = b.Add('7', 0, 6);
    EXPECT_EQ(fresh->hash, 1);
    EXPECT_EQ(b.model.GetUnitByHash(1), fresh);
    // Only one piece has been added since the restart, so hash 2 has no owner, although a piece
    // with that hash was once on this model.
    EXPECT_EQ(b.model.GetUnitByHash(2), nullptr);
}

// Space is the number of free columns beside (bx, by), without the starting column itself. In
// "1...1" from column 2, column 1 is free and column 0 is taken, which gives 1 on the left, and
// the right side mirrors it.
TEST_F(GameModelTest, SideSpaceCountsToTheFirstBlockingCell) {
    struct Case {
        std::vector<std::string> rows;
        int bx, by;
        // When true, coins and chests count as free. In "h.1.2" from column 2 the left side then
        // gives 2, through the chest to the edge, instead of 1.
        bool exceptItems;
        int left, right;
    } cases[] = {
        // Row 0 is never looked at: by 0 reads row 1.
        {{"1...1", ".....", ".....", ".....", ".....", ".....", "....."}, 2, 0, false, 2, 2},
        {{".....", "1...1", ".....", ".....", ".....", ".....", "....."}, 2, 0, false, 1, 1},
        // A coin or chest blocks only when items are not passed through.
        {{".....", ".....", ".....", ".....", ".....", ".....", "..1c."}, 2, 6, true, 2, 2},
        {{".....", ".....", ".....", ".....", ".....", ".....", "..1c."}, 2, 6, false, 2, 0},
        {{".....", ".....", ".....", ".....", ".....", ".....", "h.1.2"}, 2, 6, true, 2, 1},
        {{".....", ".....", ".....", ".....", ".....", ".....", "h.1.2"}, 2, 6, false, 1, 1},
        // Edge columns and columns off the board.
        {kEmpty, 0, 3, false, 0, 4},
        {kEmpty, 4, 3, false, 4, 0},
        {kEmpty, -1, 3, false, 0, 5},
        {kEmpty, 5, 3, false, 5, 0},
        {kEmpty, -3, 3, false, 0, 0},
        {kEmpty, 9, 3, false, 0, 0},
        // The row below the board is empty; rows further down have no cells.
        {kEmpty, 2, 7, false, 2, 2},
        {kEmpty, 2, 8, false, 0, 0},
    };
    // Starting columns off the board are part of the contract: from -1 the first column to the
    // right is 0, so all 5 count, while from -3 the neighbouring column -2 is itself off the board
    // and the count is 0.
    for (const auto& c : cases) {
        Board b(c.rows);
        // Cases with by 7 or 8 have no text row to print, so the label falls back to row 0 instead
        // of indexing past the strings.
        EXPECT_EQ(b.model.GetLeftSpace(c.bx, c.by, c.exceptItems), c.left) << c.rows[c.by < 7 ? c.by : 0] << " bx=" << c.bx;
        EXPECT_EQ(b.model.GetRightSpace(c.bx, c.by, c.exceptItems), c.right) << " bx=" << c.bx << " by=" << c.by;
    }
}

// Limits are scene x positions, not counts. They depend on the piece's height in the scene as well
// as on its grid row, because a falling piece can overlap two rows.
TEST_F(GameModelTest, DragLimitsUseTheRowBelowOnceThePieceHasPassedItsRow) {
    Board b({".....", ".....", ".....", "3....", ".....", ".....", "....."});
    // Add() also sets the scene position, so the piece starts exactly at the height of row 2,
    // which is 4.0, with x at 2.0.
    TestUnit* hand = b.Hand('1', 2, 2);
    // At its row's height the piece sees row 2: open to both edges.
    EXPECT_FLOAT_EQ(b.model.GetLeftLimit(*hand, true), 0.0f);
    EXPECT_FLOAT_EQ(b.model.GetRightLimit(*hand, true), 4.0f);
    // Slightly below its row it must already clear row 3, where a crate stands at column 0.
    hand->transform()->localPosition({2.0f, b.model.GetRealY(2) - 0.2f, 0});
    // The height is now 3.8, just under row 2. Row 3 leaves one free column left of column 2, so
    // the limit is 2 - 1 = 1.0. The right side is open in both rows and stays at 4.0.
    EXPECT_FLOAT_EQ(b.model.GetLeftLimit(*hand, true), 1.0f);
    EXPECT_FLOAT_EQ(b.model.GetRightLimit(*hand, true), 4.0f);
    EXPECT_TRUE(b.model.CanDrag(*hand));

    Board walled({".....", ".....", ".....", ".....", ".....", ".....", ".2c4."});
    EXPECT_FALSE(walled.model.CanDrag(*walled.At(2, 6)));  // a coin cannot be steered
    // This crate has the coin on its right but column 0 free on its left, and one open side is
    // enough to be dragged.
    EXPECT_TRUE(walled.model.CanDrag(*walled.At(1, 6)));
    Board boxed({".....", ".....", ".....", ".....", ".....", ".....", "2.1.2"});
    // Fills the two gaps around the middle crate by copying the hashes of the outer crates. The
    // list needs no new pieces for this: a foreign hash in the cell is enough to block.
    boxed.model.grids[6][1] = boxed.model.grids[6][0];
    boxed.model.grids[6][3] = boxed.model.grids[6][4];
    EXPECT_FALSE(boxed.model.CanDrag(*boxed.At(2, 6)));
}

// The answer is the last row a piece can reach when falling from (bx, by). The bottom row is 6, so
// an empty column gives 6 and an obstacle at row r gives r - 1.
TEST_F(GameModelTest, LandingRowStopsAboveTheFirstOtherPiece) {
    struct Case {
        std::vector<std::string> rows;
        int bx, by;
        // True lets the piece fall through coins and chests. With a chest in row 3 and a crate in
        // row 6 the answer is 5, against 2 when the chest blocks.
        bool exceptItems;
        int expected;
    } cases[] = {
        {kEmpty, 2, 0, true, 6},
        {kEmpty, 2, -3, true, 6},  // above the board
        {{".....", ".....", ".....", ".....", ".....", ".....", "..c.."}, 2, 0, false, 5},
        {{".....", ".....", ".....", ".....", ".....", ".....", "..c.."}, 2, 0, true, 6},
        {{".....", ".....", ".....", "..h..", ".....", ".....", "..1.."}, 2, 0, true, 5},
        {{".....", ".....", ".....", "..h..", ".....", ".....", "..1.."}, 2, 0, false, 2},
        {{".....", ".....", ".....", "..3..", ".....", ".....", "....."}, 2, 0, true, 2},
        // The starting cell held by another piece answers the row above it.
        {{".....", ".....", ".....", "..3..", ".....", ".....", "....."}, 2, 3, true, 2},
    };
    for (const auto& c : cases) {
        Board b(c.rows);
        // 999 is a hash that no piece on these small boards has, so every occupied cell counts as
        // another piece, the starting one included.
        EXPECT_EQ(b.model.GetBottom(c.bx, c.by, 999, c.exceptItems), c.expected)
            << "by=" << c.by << " except=" << c.exceptItems;
    }
    // Its own hash never stops a piece.
    Board b({".....", ".....", "..1..", ".....", ".....", ".....", "..2.."});
    // The piece starts in a cell that holds its own hash. Were that hash not ignored, the answer
    // would be row 1, just as the last case above gives 2 from row 3. Ignoring it lets the fall go
    // on to row 5, above the crate in row 6.
    TestUnit* self = b.At(2, 2);
    EXPECT_EQ(b.model.GetBottom(2, 2, self->hash, true), 5);
}

// Apart from the empty board, the cases differ only in rows 0 and 1. Row 0 is filled in one and
// empty in another with the same result, so a board can be dead with its entry row still free.
TEST_F(GameModelTest, DeadWhenEveryColumnIsFilledToRowOneWithNoCoinOrChestOnTop) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        // A single open cell in row 1, or a coin or chest there, keeps the game going. Bombs and
        // level-up pieces count as filled, like crates.
        bool dead;
    } cases[] = {
        {"empty", kEmpty, false},
        {"full", {"12121", "21212", "12121", "21212", "12121", "21212", "12121"}, true},
        {"full below the entry row", {".....", "21212", "12121", "21212", "12121", "21212", "12121"}, true},
        {"one column open", {".....", "21.12", "12121", "21212", "12121", "21212", "12121"}, false},
        {"coin on top", {".....", "21c12", "12121", "21212", "12121", "21212", "12121"}, false},
        {"chest on top", {".....", "h1212", "12121", "21212", "12121", "21212", "12121"}, false},
        {"bomb and level-up tops block", {".....", "bu212", "12121", "21212", "12121", "21212", "12121"}, true},
    };
    for (const auto& c : cases) {
        Board b(c.rows);
        EXPECT_EQ(b.model.CheckDead(), c.dead) << c.name;
    }
}

TEST_F(GameModelTest, OpenColumnsLookAtRowOne) {
    // Row 1 decides here and row 2 must not: column 2 has a crate in row 2, yet it counts as open
    // once the coin above it is accepted.
    Board b({".....", "1.c.h", "2.3..", ".....", ".....", ".....", "....."});
    // The columns come back in ascending order, which the comparison relies on. The second
    // argument accepts columns topped by a coin (2) or a chest (4).
    EXPECT_EQ(b.model.GetEmptyCols(0, false), (std::vector<int>{1, 3}));
    EXPECT_EQ(b.model.GetEmptyCols(0, true), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(b.model.IsEmptyCol(2, true));
    EXPECT_FALSE(b.model.IsEmptyCol(2, false));
    // Columns just outside the board are answered with false, so callers may probe a neighbour of
    // an edge column.
    EXPECT_FALSE(b.model.IsEmptyCol(-1, true));
    EXPECT_FALSE(b.model.IsEmptyCol(5, true));
    // The first argument is a wanted column: 3 is open, so it is returned as it is. Below, the
    // wanted column 0 is closed by a crate and one of the open columns 1 and 3 comes back instead.
    EXPECT_EQ(b.model.GetEmptyCol(3, false), 3);
    // Either open column is a valid answer, so the call is repeated and each result is checked
    // against both, rather than expecting one fixed value.
    for (int i = 0; i < 20; ++i) {
        int col = b.model.GetEmptyCol(0, false);
        EXPECT_TRUE(col == 1 || col == 3) << col;
    }
    Board full({".....", "12121", ".....", ".....", ".....", ".....", "....."});
    // With no open column there is nothing to fall back to, and -1 is the answer that callers must
    // test for.
    EXPECT_EQ(full.model.GetEmptyCol(2, false), -1);
    EXPECT_TRUE(Board(kEmpty).model.GetEmptyCols(0, true).size() == 5);
}

TEST_F(GameModelTest, ItemColumnPrefersColumnsOpenTwoRowsDown) {
    // Row 1 open at columns 1 and 3; row 2 open only under column 3.
    Board b({".....", "1.2.1", "11111", ".....", ".....", ".....", "....."});
    // Opens the cell in the grid only. The crate stays in the list, which does not matter because
    // open columns are judged by the grid.
    b.model.grids[2][3] = 0;
    // Column 1 is open in row 1 as well, so one call might return 3 by chance. Ten calls make a
    // wrong choice likely to show.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(b.model.GetEmptyColForItem(true), 3);

    Board rowTwoTaken({".....", "1.2.1", "11111", ".....", ".....", ".....", "....."});
    // With true, a column must be open in both rows. Row 2 is full here, so the answer is -1
    // although row 1 has gaps. With false, the same board still offers columns 1 and 3.
    EXPECT_EQ(rowTwoTaken.model.GetEmptyColForItem(true), -1);
    for (int i = 0; i < 20; ++i) {
        int col = rowTwoTaken.model.GetEmptyColForItem(false);
        EXPECT_TRUE(col == 1 || col == 3) << col;
    }
    Board closed({".....", "12121", ".....", ".....", ".....", ".....", "....."});
    EXPECT_EQ(closed.model.GetEmptyColForItem(false), -1);
}

// Ids are replaced by their rank, highest first: 9 becomes 0, 7 becomes 1 and 5 becomes 2. The
// relative order of the actions survives while the numbers become small again.
TEST_F(GameModelTest, ActionIdsAreRenumberedLatestActorFirst) {
    Board b({".....", ".....", ".....", ".....", ".....", ".....", "1.2.3"});
    b.At(0, 6)->actionId = 5;
    b.At(2, 6)->actionId = 9;
    b.At(4, 6)->actionId = 7;
    b.At(4, 6)->orderId = 33;
    b.model.CalcActionIds();
    EXPECT_EQ(b.At(0, 6)->actionId, 2);
    EXPECT_EQ(b.At(2, 6)->actionId, 0);
    EXPECT_EQ(b.At(4, 6)->actionId, 1);
    EXPECT_EQ(b.At(4, 6)->orderId, 33);  // order ids are left alone
    // The counter restarts above every id just given out (0 to 2), so the next piece to act cannot
    // share an id with these.
    EXPECT_EQ(UnitBase::ACTION_ID, 4);
}

// A piece on its way out is drawn only while it is still moving, and the piece that acted last
// goes over all others whatever its row.
TEST_F(GameModelTest, DrawOrderPutsLowerRowsOverUpperOnesAndTheActorOnTop) {
    Board b({".....", ".....", ".....", ".....", ".....", "..1..", "2...3"});
    TestUnit* leaving = b.Add('4', 1, 5);
    // Add() registers a piece as standing on the board. Clearing its cell, dropping its list entry
    // and adding it to the leaving list turns it into a departing piece, which is the state under
    // test.
    b.model.grids[5][1] = 0;
    std::erase_if(b.model.units, [&](const GameModel::UnitRef& r) { return r.get() == leaving; });
    b.model.removedUnits.emplace_back(leaving);
    // This flag is the only difference in state between the two leaving pieces, and it decides
    // whether the piece takes part in the ordering.
    leaving->isPlayingTween = true;
    TestUnit* still = b.Add('5', 3, 5);
    b.model.grids[5][3] = 0;
    std::erase_if(b.model.units, [&](const GameModel::UnitRef& r) { return r.get() == still; });
    b.model.removedUnits.emplace_back(still);  // not moving: not drawn

    // A starting value far above the four row-order ids makes it easy to see which ids came from
    // the counter.
    UnitBase::ResetActionId(50);
    // The actor's id 2,5 position is first numbered 1 by row order, then replaced by 50. Sorted,
    // the ids are 0, 2, 3 and 50, and the drawing orders become 1, 2, 3 and 4 without gaps.
    b.model.ReorderUnits(b.At(2, 5), true);
    // Order ids by row then column: leaving(1,5)=0, top(2,5)=1 then 50, (0,6)=2, (4,6)=3.
    EXPECT_EQ(leaving->sortingOrder(), 1);
    EXPECT_EQ(b.At(0, 6)->sortingOrder(), 2);
    EXPECT_EQ(b.At(4, 6)->sortingOrder(), 3);
    EXPECT_EQ(b.At(2, 5)->sortingOrder(), 4);
    EXPECT_EQ(b.At(2, 5)->actionId, 50);
    EXPECT_EQ(b.At(2, 5)->orderId, 50);
    // Exactly one id was drawn from the counter, and the actor uses it as action id and order id
    // alike.
    EXPECT_EQ(UnitBase::ACTION_ID, 51);
    EXPECT_EQ(still->sortingOrder(), 0);
}

// The records returned are what a following board can be built from: crates only, each with level
// and cell, in list order. Coins, chests and level-up pieces are released without a record.
TEST_F(GameModelTest, RemoveUnitsCarriesBlocksOverAndEmptiesTheBoard) {
    Board b({".....", ".....", ".....", ".....", ".....", "8.c..", "31h8u"});
    TestUnit* hand = b.Hand('2');
    // List order is reading order, so the 8 in row 5 comes before the 8 in row 6. It is the one
    // left out, and the second 8 is carried over.
    TestUnit* firstEight = b.At(0, 5);
    auto records = b.model.RemoveUnits(8);
    // The first crate of the goal level (in list order) cleared the stage and stays behind.
    std::vector<UnitData> expected{{UnitType::Block, 3, 0, 6}, {UnitType::Block, 1, 1, 6},
                                   {UnitType::Block, 8, 3, 6}, {UnitType::Block, 2, 2, 0}};
    // The piece in hand is carried over too. It comes last because it was added after the pieces
    // of the text.
    EXPECT_EQ(records, expected);
    EXPECT_FALSE(firstEight->gameObject()->activeSelf());  // released
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    EXPECT_TRUE(b.model.units.empty());
    EXPECT_TRUE(b.model.removedUnits.empty());
    EXPECT_EQ(b.model.currUnit.get(), nullptr);  // a released piece is never still in hand
    // The loop goes to y = 7 on purpose, so the spare row below the board is checked for leftover
    // hashes as well.
    for (int y = 0; y <= 7; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(b.model.grids[y][x], 0);

    Board all({".....", ".....", ".....", ".....", ".....", "8.c..", "30h8u"});
    // Both 8s and the 3 are kept, since neither matches goal 0, while the crate of level 0 gets no
    // record.
    EXPECT_EQ(all.model.RemoveUnits(0).size(), 3u);  // levels above 0 only
    // -1 matches no crate level, so nothing is held back as the goal crate and both 8s are carried
    // over.
    Board retry({".....", ".....", ".....", ".....", ".....", "8....", "....8"});
    EXPECT_EQ(retry.model.RemoveUnits(-1).size(), 2u);
}

// The order matters: item mode is entered first, then the hand is set aside. While aside, the
// piece is still the current one but has no cell and cannot be found by its hash.
TEST_F(GameModelTest, ItemModeSetsTheHandAsideAndGivesItBack) {
    Board b({".....", ".....", ".....", ".....", ".....", ".....", "1.1.."});
    TestUnit* hand = b.Hand('3', 2, 1);
    // Noted before the piece is set aside, so the test can show that the same hash goes back into
    // the cell afterwards.
    int hash = hand->hash;
    b.model.EnterItemMode(ProductItemType::bomb);
    b.model.SetKeepedUnit();
    EXPECT_TRUE(b.model.isItemMode());
    EXPECT_EQ(b.model.currItemType(), ProductItemType::bomb);
    EXPECT_EQ(b.model.keepedUnit(), hand);
    EXPECT_EQ(b.model.currUnit.get(), hand);
    EXPECT_EQ(b.model.GetCell(2, 1), 0);
    EXPECT_EQ(b.model.GetUnitByHash(hash), nullptr);
    EXPECT_TRUE(hand->isPausedTween);

    // With true as first argument the steps are undone: the hash returns to cell (2, 1), lookups
    // find the piece again and its paused movement goes on.
    b.model.ExitItemMode(true, true);
    EXPECT_FALSE(b.model.isItemMode());
    EXPECT_EQ(b.model.keepedUnit(), nullptr);
    EXPECT_EQ(b.model.currUnit.get(), hand);
    EXPECT_EQ(b.model.GetCell(2, 1), hash);
    EXPECT_EQ(b.model.GetUnitByHash(hash), hand);
    EXPECT_FALSE(hand->isPausedTween);
}

TEST_F(GameModelTest, ItemModeLeftWithoutRestoringReleasesTheHandAndForgetsIt) {
    Board b({".....", ".....", ".....", ".....", ".....", ".....", "1.1.."});
    TestUnit* hand = b.Hand('3', 2, 1);
    b.model.EnterItemMode(ProductItemType::levelUp);
    b.model.SetKeepedUnit();
    // False as first argument gives the piece up: it is deactivated, and both the hand and the
    // kept piece become null, so no pointer to a released piece remains.
    b.model.ExitItemMode(false, true);
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    EXPECT_EQ(b.model.currUnit.get(), nullptr);
    EXPECT_EQ(b.model.keepedUnit(), nullptr);
    // The two crates in the bottom row are left. The piece set aside has not gone back into the
    // list.
    EXPECT_EQ(b.model.units.size(), 2u);
}

TEST_F(GameModelTest, ItemModeWithoutAPieceInHandLogsAndLeavesItemMode) {
    Board b(kEmpty);
    // Has to exist before the calls below, since it counts the messages logged from here on, over
    // both rounds of item mode.
    Engine::LogCapture log;
    b.model.EnterItemMode(ProductItemType::bomb);
    b.model.SetKeepedUnit();
    // Nothing in hand is reported, not fatal: the error is logged and item mode stays on until it
    // is left explicitly.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[FAILED] SetKeepedUnit():: keepedUnit is NULL"), 1);
    EXPECT_TRUE(b.model.isItemMode());
    b.model.ExitItemMode(true, false);
    // The shorter text matches the same message as above, so a count of 1 means that leaving added
    // no further error.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "SetKeepedUnit"), 1);
    EXPECT_FALSE(b.model.isItemMode());
    b.model.EnterItemMode(ProductItemType::bomb);
    // This round never called SetKeepedUnit(), and leaving with both arguments true logs one more
    // error, which brings the total to 2.
    b.model.ExitItemMode(true, true);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "SetKeepedUnit"), 2);
}

// The piece in hand is on the board and in the list like any other, so it has to be left out of
// the count: with only the hand there, no item can be used.
TEST_F(GameModelTest, ItemsNeedCratesBesidesTheOneInHand) {
    struct Case {
        std::vector<std::string> rows;
        // One crate is enough for a bomb, two are needed for the shuffle. In "c.h.0" neither is
        // allowed: coins and chests do not count, nor does a crate of level 0.
        bool bomb, shuffle;
    } cases[] = {
        {kEmpty, false, false},
        {{".....", ".....", ".....", ".....", ".....", ".....", "c.h.0"}, false, false},
        {{".....", ".....", ".....", ".....", ".....", ".....", "c.1.."}, true, false},
        {{".....", ".....", ".....", ".....", ".....", ".....", "1.1.."}, true, true},
    };
    for (const auto& c : cases) {
        Board b(c.rows);
        b.Hand('5');
        EXPECT_EQ(b.model.CanUseItem(ProductItemType::bomb), c.bomb) << c.rows[6];
        // The item type levelUp follows the two-crate rule, whereas CanUseItem_LevelUp() below
        // needs only one crate. With "c.1.." the first is false and the second true.
        EXPECT_EQ(b.model.CanUseItem(ProductItemType::levelUp), c.shuffle) << c.rows[6];
        EXPECT_EQ(b.model.CanUseItem_LevelUp(), c.bomb);
        EXPECT_FALSE(b.model.CanUseItem(ProductItemType::coin));
    }
}

// The order of the offsets decides the order of the results: row by row from the top, left to
// right within a row. Callers get neighbours in that order, not by distance.
TEST_F(GameModelTest, NeighbourhoodsListCratesInOffsetOrder) {
    Board b({".....", ".....", "..4..", ".5c6.", "17.93", "..2..", "..8.."});
    EXPECT_EQ(b.model.aroundOffset1.size(), 4u);
    EXPECT_EQ(b.model.aroundOffset2.size(), 12u);
    EXPECT_EQ(b.model.aroundOffset3.size(), 28u);
    // The middle row runs from index 11 to 16, six entries without the centre. With 11 entries
    // before it and 11 after it the total is 28.
    EXPECT_EQ(b.model.aroundOffset3[11], (GameModel::Offset{-3, 0}));
    EXPECT_EQ(b.model.aroundOffset3[16], (GameModel::Offset{3, 0}));
    EXPECT_EQ(b.model.aroundOffset3.back(), (GameModel::Offset{0, 3}));
    UnitBase* centre = b.At(2, 4);  // an empty cell stands for the centre: put a piece there
    EXPECT_EQ(centre, nullptr);
    TestUnit* probe = b.Add('1', 2, 4);
    // Reduces pieces to their levels so that a whole result can be compared at once, order
    // included.
    auto levels = [](const std::vector<UnitBase*>& list) {
        std::vector<int> out;
        for (auto* u : list) out.push_back(u->level);
        return out;
    };
    EXPECT_EQ(levels(b.model.GetAroundUnit(*probe, 1)), (std::vector<int>{7, 9, 2}));  // the coin above is skipped
    // The only 1 in this list is the crate at column 0, named between 6 and 7. The probe has level
    // 1 too, but it is not its own neighbour.
    EXPECT_EQ(levels(b.model.GetAroundUnit(*probe, 2)), (std::vector<int>{4, 5, 6, 1, 7, 9, 3, 2, 8}));
    // Range 4 covers all crates on this board and also returns the probe itself: nine others plus
    // one makes 10.
    EXPECT_EQ(b.model.GetAroundUnit(*probe, 4).size(), 10u);
    EXPECT_TRUE(b.model.GetAroundUnit(*probe, 0).empty());
}

// An exact half goes to the lower cell (2.5 gives 2) and anything above it to the next (2.51 gives
// 3). Just left of the board, -0.3 already gives -1 and is not pulled back to column 0.
TEST(BoardGridTest, PositionsConvertToCellsByTheRoundedRemainder) {
    BoardGrid g;
    struct Case {
        float p;
        int x;
    } xs[] = {{2.5f, 2}, {2.51f, 3}, {-0.3f, -1}, {0.0f, 0}, {3.4f, 3}, {3.6f, 4}, {1.5f, 1}};
    for (auto c : xs) EXPECT_EQ(g.GetGridX(c.p), c.x) << c.p;
    // Rows are measured from the top: height 2.3 lies 6 - 2.3 = 3.7 below row 0 and gives row 4,
    // while 2.7 gives 3.3 and row 3. With true as second argument, 2.3 answers 3, one row higher.
    EXPECT_EQ(g.GetGridY(2.3f, false), 4);
    EXPECT_EQ(g.GetGridY(2.7f, false), 3);
    EXPECT_EQ(g.GetGridY(2.3f, true), 3);
    EXPECT_EQ(g.GetGridY(6.0f, false), 0);
    EXPECT_EQ(g.GetGridY(0.0f, false), 6);
    // Far-off or invalid positions give far-off cells instead of undefined conversions.
    EXPECT_LT(g.GetGridX(-1e30f), -1000);
    // The sign turns round for rows: a position far below gives a large row number and one far
    // above a very negative one.
    EXPECT_GT(g.GetGridY(-1e30f, false), 1000);
    EXPECT_LT(g.GetGridY(std::numeric_limits<float>::infinity(), false), -1000);
}

}  // namespace
