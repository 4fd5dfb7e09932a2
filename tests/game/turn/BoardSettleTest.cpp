/*
 * Two pieces of board logic are run on plain data, without scene objects: letting piece records
 * fall in their columns, and drawing seeded random numbers. Settling takes a list of records with
 * cells and returns a new list in a fixed order, and equal seeds give equal draws, so both can be
 * checked exactly.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/turn/BoardRandom.h"
#include "game/turn/BoardSettle.h"

namespace {

using R = std::vector<UnitData>;

// Pieces keep their order within a column: in column 0 the one from row 3 lands in row 6 and the
// one from row 0 on top of it in row 5. The result is ordered by row from the bottom, then by
// column.
TEST(BoardSettle, PiecesFallToTheBottomRowNeverIntoTheSpareRowAndComeOutBottomFirst) {
    // 7 rows: row 6 is the bottom of the board, row 7 the spare row below it.
    const R in{UnitData(UnitType::Block, 1, 0, 0), UnitData(UnitType::Block, 2, 0, 3), UnitData(UnitType::Coin, 3, 3, 2),
               UnitData(UnitType::Block, 4, 4, 6), UnitData(UnitType::Block, 5, 4, 5)};
    const R out = BoardSettle::Settle(in, 7, 5);
    EXPECT_EQ(out, (R{UnitData(UnitType::Block, 2, 0, 6), UnitData(UnitType::Coin, 3, 3, 6),
                      UnitData(UnitType::Block, 4, 4, 6), UnitData(UnitType::Block, 1, 0, 5),
                      UnitData(UnitType::Block, 5, 4, 5)}));
}

// The level 1 record comes first and wins the cell (2, 4), then falls to row 6. The level 9 record
// is dropped rather than stacked on top.
TEST(BoardSettle, OfTwoRecordsOnOneCellTheFirstStaysAndASpareRowRecordIsLeftOut) {
    const R in{UnitData(UnitType::Block, 1, 2, 4), UnitData(UnitType::Block, 9, 2, 4), UnitData(UnitType::Block, 2, 1, 7)};
    EXPECT_EQ(BoardSettle::Settle(in, 7, 5), (R{UnitData(UnitType::Block, 1, 2, 6)}));
}

TEST(BoardRandom, ASeedGivesOneSequenceAndDrawsStayInTheirBounds) {
    // The first two share a seed and must agree draw by draw. The third has another seed and needs
    // to differ only once.
    BoardRandom a(42), b(42), c(43);
    bool differs = false;
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        const int v = a.RandomRange(1, 4);
        EXPECT_EQ(v, b.RandomRange(1, 4));
        // Once a difference is found, the short circuit stops drawing from c, which is harmless
        // because nothing else reads it.
        differs = differs || v != c.RandomRange(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 4);
        seen.insert(v);
        const float f = a.RandomRangeFloat(0.1f, 0.2f);
        // The result is thrown away, but the draw is needed: a has just made one, and b must make
        // the same calls to stay in step.
        b.RandomRangeFloat(0.1f, 0.2f);
        ASSERT_GE(f, 0.1f);
        ASSERT_LE(f, 0.2f);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(seen.size(), 4u);
}

TEST(BoardRandom, WeightedChoiceSkipsZeroWeightsAndRefusesWhenNoneIsPositive) {
    BoardRandom r(5);
    const int weights[] = {0, 3, 0, 1};
    int counts[4] = {};
    // The draw runs over 0..max, both included: with max 3 the weights 3 and 1 split it 3 to 1.
    for (int i = 0; i < 4000; ++i) ++counts[r.RandomChoice(weights, 3)];
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[2], 0);
    EXPECT_GT(counts[1], counts[3] * 2);
    EXPECT_LT(counts[1], counts[3] * 4);
    const int none[] = {0, 0};
    // With no positive weight there is no valid index to return, so the call throws instead of
    // answering 0.
    EXPECT_THROW(r.RandomChoice(none, 0), std::out_of_range);
}

}  // namespace
