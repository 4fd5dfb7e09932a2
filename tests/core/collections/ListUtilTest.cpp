/*
 * Checks the list builders of ListUtil against a table of cases, and that the range types draw
 * inside their bounds. Each table row goes through both the array and the list builder, which must
 * agree. The drawing test seeds the random source first, so it sees the same numbers on every run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "core/errors/ArgumentExceptions.h"
#include "core/math/FloatRange.h"
#include "core/math/IntRange.h"
#include "core/collections/ListUtil.h"
#include "core/math/RangeFloat.h"
#include "engine/core/Random.h"

using namespace Tavix;
using V = std::vector<int>;

TEST(ListUtil, PopulateAndSequences) {
    EXPECT_EQ(ListUtil::Populate(3, 7), (V{7, 7, 7}));
    EXPECT_EQ(ListUtil::Populate(0, 7), V{});
    EXPECT_THROW(ListUtil::Populate(-1, 7), ArgumentException);

    // withExcept picks the overload, because an empty except list and no except list give
    // different results.
    struct Case {
        int length, start, step;
        V except;
        bool withExcept;
        V expect;
    };
    // The length counts the items before any are left out: the first row makes 0, 2, 4, 6, 8 and
    // drops 4, so four remain.
    const Case cases[] = {
        {5, 0, 2, {4}, true, {0, 2, 6, 8}},
        {4, 10, -3, {}, false, {10, 7, 4, 1}},
        {3, 5, 0, {}, false, {5, 5, 5}},  // repeats stay without an except list
        {3, 5, 0, {}, true, {5}},         // an except list, even empty, keeps first occurrences only
        {4, 1, 1, {1, 2, 3, 4}, true, {}},
        {3, INT_MAX - 1, 1, {}, false, {INT_MAX - 1, INT_MAX, INT_MIN}},  // wraps, no overflow
        {0, 1, 1, {}, false, {}},
    };
    for (const Case& c : cases) {
        V got = c.withExcept ? ListUtil::NumericArray(c.length, c.start, c.step, c.except)
                             : ListUtil::NumericArray(c.length, c.start, c.step);
        EXPECT_EQ(got, c.expect) << c.length << " " << c.start << " " << c.step;
        V list = c.withExcept ? ListUtil::NumericList(c.length, c.start, c.step, c.except)
                              : ListUtil::NumericList(c.length, c.start, c.step);
        EXPECT_EQ(list, got);
    }
    EXPECT_THROW(ListUtil::NumericArray(-2, 0, 1, {}), ArgumentException);
}

TEST(RangeRecords, DrawsStayInsideTheirBounds) {
    Engine::Random::InitState(11);
    IntRange dice{1, 4};
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        const int v = dice;  // the conversion draws
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 4);  // max excluded
        seen.insert(dice.Get());
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));

    FloatRange f{-2.0f, 3.0f};
    // Both start beyond the opposite bound, so the first draw replaces them.
    float lo = 10, hi = -10;
    for (int i = 0; i < 400; ++i) {
        const float v = f;
        lo = std::min(lo, v), hi = std::max(hi, v);
    }
    EXPECT_GE(lo, -2.0f);
    EXPECT_LE(hi, 3.0f);
    // The draws must also come near both ends, or a range stuck at its middle would pass.
    EXPECT_LT(lo, -1.5f);
    EXPECT_GT(hi, 2.5f);
}

TEST(RangeRecords, RangeFloatLengthMovesTheEnd) {
    RangeFloat r(2.0f, 5.0f);
    EXPECT_EQ(r.length(), 3.0f);
    // Setting the length keeps the start and moves the end: 2 + 10 = 12.
    r.length(10.0f);
    EXPECT_EQ(r.start, 2.0f);
    EXPECT_EQ(r.end, 12.0f);
}
