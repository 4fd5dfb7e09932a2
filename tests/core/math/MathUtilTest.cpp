/*
 * Tests the random draws, the seeded sequence, and the angle, jump and statistics helpers of
 * MathUtil. The random tests reseed a shared generator first, so their draws repeat from run to
 * run, and then either count results with Histogram or check bounds on each draw. The seeded
 * functions keep a separate visible state, read through seed(), and each draw moves it on. The
 * remaining tests compare single calls with values worked out by hand, many of them at ties,
 * wrap-arounds and empty input.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <vector>

#include "core/errors/Exceptions.h"
#include "core/math/MathUtil.h"

using Tavix::MathUtil;

namespace {

// Counts of each result over n draws of f.
template <typename F>
std::map<int, int> Histogram(int n, F f) {
    // A result that never occurs gets no key, so the map's size is the number of distinct results.
    std::map<int, int> h;
    for (int i = 0; i < n; ++i) ++h[f()];
    return h;
}

}  // namespace

TEST(MathUtilRandom, RangeIncludesBothBoundsInEitherOrder) {
    MathUtil::Reseed(1);
    EXPECT_EQ(MathUtil::RandomRange(3, 3), 3);
    auto h = Histogram(8000, [] { return MathUtil::RandomRange(5, 2); });
    // The size has to be checked before h[v] is read, since operator[] would insert a missing key
    // with count 0.
    ASSERT_EQ(h.size(), 4u);
    // Four equally likely values share 8000 draws, 2000 each with a standard deviation near 39, so
    // a margin of 200 is about five deviations.
    for (int v = 2; v <= 5; ++v) EXPECT_NEAR(h[v], 2000, 200) << v;
}

TEST(MathUtilRandom, RangeAtTheLargestIntDoesNotOverflow) {
    MathUtil::Reseed(2);
    bool sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        // An exclusive upper bound would be INT_MAX + 1 here, which no int can hold.
        int v = MathUtil::RandomRange(INT_MAX - 1, INT_MAX);
        ASSERT_GE(v, INT_MAX - 1);
        sawTop |= v == INT_MAX;
    }
    EXPECT_TRUE(sawTop);
    // The full int range is one draw of 2^32 values.
    for (int i = 0; i < 100; ++i) (void)MathUtil::RandomRange(INT_MIN, INT_MAX);
}

TEST(MathUtilRandom, TwoRangesPickFromBoth) {
    MathUtil::Reseed(3);
    // The four values weigh the same whichever range they come from, and the size of 4 rules out
    // anything from the gap between 2 and 10.
    auto h = Histogram(8000, [] { return MathUtil::RandomRange(1, 2, 10, 11); });
    ASSERT_EQ(h.size(), 4u);
    for (int v : {1, 2, 10, 11}) EXPECT_NEAR(h[v], 2000, 200) << v;
}

TEST(MathUtilRandom, FloatRangesAndBools) {
    MathUtil::Reseed(4);
    EXPECT_EQ(MathUtil::RandomRangeFloat(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 1000; ++i) {
        float f = MathUtil::RandomRangeFloat(3.0f, 1.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LT(f, 3.0f);
        float r = MathUtil::Random();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        float two = MathUtil::RandomRangeFloat(0.0f, 1.0f, 5.0f, 6.0f);
        // The accepted set is [0, 1] and (5, 6]: the point where the two spans join counts as 1,
        // not as 5.
        ASSERT_TRUE((two >= 0.0f && two <= 1.0f) || (two > 5.0f && two <= 6.0f)) << two;
    }
    EXPECT_FALSE(MathUtil::RandomBool(0.0f));
    EXPECT_FALSE(MathUtil::RandomBool(-1.0f));
    EXPECT_TRUE(MathUtil::RandomBool(1.0f));
    auto pn = Histogram(1000, [] { return MathUtil::RandomPN(); });
    EXPECT_EQ(pn.size(), 2u);
    EXPECT_TRUE(pn.count(1) && pn.count(-1));
}

TEST(MathUtilRandom, RandomBoolZeroDrawsNothing) {
    MathUtil::Reseed(9);
    // The first draw after seed 9 is the yardstick: it can only come up again below if
    // RandomBool(0) took nothing from the generator.
    int a = MathUtil::RandomRange(0, 1000000);
    MathUtil::Reseed(9);
    (void)MathUtil::RandomBool(0.0f);
    EXPECT_EQ(MathUtil::RandomRange(0, 1000000), a);
}

TEST(MathUtilRandom, WeightedChoiceFrequencies) {
    MathUtil::Reseed(5);
    // With a total of 5, r runs from 0 to 5, and all six values must land on the one positive
    // weight.
    const std::array<int, 3> single{0, 5, 0};
    for (int i = 0; i < 100; ++i) ASSERT_EQ(MathUtil::RandomChoice(single, 5), 1);

    // r takes W + 1 values; the last positive index keeps the extra one.
    const std::array<int, 2> even{1, 1};
    // For W = 2, r is 0, 1 or 2. Index 0 gets one of these values and index 1 gets two, hence 3000
    // against 6000 in spite of equal weights.
    auto h = Histogram(9000, [&] { return MathUtil::RandomChoice(even, 2); });
    EXPECT_NEAR(h[0], 3000, 250);
    EXPECT_NEAR(h[1], 6000, 250);

    // The total passed is 2 + 1 = 3, without the -3. Of the four values of r, index 0 takes two
    // and index 3 takes its own one plus the extra, so both reach 4000.
    const std::array<int, 4> skip{2, 0, -3, 1};
    auto h2 = Histogram(8000, [&] { return MathUtil::RandomChoice(skip, 3); });
    EXPECT_EQ(h2.count(1) + h2.count(2), 0u);
    EXPECT_NEAR(h2[0], 4000, 250);
    EXPECT_NEAR(h2[3], 4000, 250);
}

TEST(MathUtilRandom, ChoiceWithoutCandidatesThrows) {
    EXPECT_THROW(MathUtil::RandomChoice(std::span<const int>{}), std::out_of_range);
    const std::array<int, 2> none{0, -1};
    EXPECT_THROW(MathUtil::RandomChoice(none, 0), std::out_of_range);
    const std::array<int, 3> nums{7, 8, 9};
    // Without weights the call returns an element, whereas the weighted form returns an index.
    int v = MathUtil::RandomChoice(nums);
    EXPECT_TRUE(v >= 7 && v <= 9);
}

TEST(MathUtilSeeded, KnownSequence) {
    // The three-argument form sets the state to 6 (the start state) before its draw.
    std::vector<int> got{MathUtil::SeedRandomRange(0, 9, 6)};
    // These calls carry on from the state the previous draw left behind, so one draw more or less
    // would shift the whole list.
    for (int i = 0; i < 4; ++i) got.push_back(MathUtil::SeedRandomRange(9));
    EXPECT_EQ(got, (std::vector<int>{4, 7, 3, 0, 4}));
    for (int i = 0; i < 50; ++i) {
        (void)MathUtil::SeedRandomRange(1, 6);
        ASSERT_GE(MathUtil::seed(), 0);
        ASSERT_LT(MathUtil::seed(), 233280);
    }
    (void)MathUtil::SeedRandomRange(0, 9, -12345);  // a negative state still lands in range
    // In C++ the % operator keeps the sign of its left operand, so a negative state has to be
    // folded back for this to hold.
    EXPECT_GE(MathUtil::seed(), 0);
}

TEST(MathUtilGeometry, DirectionsAndAngles) {
    EXPECT_EQ(MathUtil::AddDirectionIndex(3, 1), 0);
    EXPECT_EQ(MathUtil::AddDirectionIndex(0, -1), 3);
    EXPECT_EQ(MathUtil::MoveByDirectionIndex(0, 2.0f), Engine::Vector3(0, 0, -2));
    EXPECT_EQ(MathUtil::MoveByDirectionIndex(3, {1, 1, 1}, 2.0f), Engine::Vector3(3, 1, 1));
    // An index outside 0 to 3 moves nothing, just as IsPast answers false for one below.
    EXPECT_EQ(MathUtil::MoveByDirectionIndex(7, {1, 1, 1}, 2.0f), Engine::Vector3(1, 1, 1));
    EXPECT_TRUE(MathUtil::IsPast(2, {0, 0, 5}, {0, 0, 4}));
    EXPECT_FALSE(MathUtil::IsPast(9, {0, 0, 5}, {0, 0, 4}));
    EXPECT_FLOAT_EQ(MathUtil::ToPositiveAngle(-90), 270);
    // Positive whole turns come out as 360, while 0 and negative whole turns give 0, as the next
    // test's table shows.
    EXPECT_FLOAT_EQ(MathUtil::ToPositiveAngle(720), 360);
    EXPECT_FLOAT_EQ(MathUtil::ToPositiveAngle(360), 360);
}

TEST(MathUtilTest, AnglesOfAnyFiniteSizeReduceToATurn) {
    // The large inputs exceed an int, so the turns cannot be counted in one. 1e10 is 27777777
    // turns plus 280 degrees, and -1e10 therefore gives 360 - 280 = 80.
    const struct {
        float in, out;
    } cases[] = {
        {0, 0},         {-360, 0},      {-720, 0},    {1080, 360},  {450, 90},
        {1e10f, 280},   {-1e10f, 80},   {3e9f, 120},  {-3e9f, 240},  // whole floats: exact remainders
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(MathUtil::ToPositiveAngle(c.in), c.out) << c.in;
    for (float huge : {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()}) {
        const float r = MathUtil::ToPositiveAngle(huge);
        EXPECT_GE(r, 0.0f);
        EXPECT_LE(r, 360.0f);
    }
    EXPECT_TRUE(std::isnan(MathUtil::ToPositiveAngle(std::nanf(""))));
    EXPECT_FLOAT_EQ(MathUtil::BetweeenAngle(10, 350), 20);
    EXPECT_FLOAT_EQ(MathUtil::RoundToNearest(7.5f, 5), 10);
    // Ties go to the even multiple: 12.5 / 5 = 2.5 rounds to 2 and gives 10, while 7.5 / 5 = 1.5
    // also rounds to 2.
    EXPECT_FLOAT_EQ(MathUtil::RoundToNearest(12.5f, 5), 10);
    auto c = MathUtil::CalcPostionOnCircle(2, 90, 1, 1);
    EXPECT_NEAR(c.x, 1, 1e-5);
    EXPECT_NEAR(c.y, 3, 1e-5);
    EXPECT_TRUE(MathUtil::IsSame(Engine::Vector3(0, 0, 0), Engine::Vector3(0.01f, -0.005f, 0)));
    EXPECT_FALSE(MathUtil::IsSame(Engine::Vector3(0, 0, 0), Engine::Vector3(0.02f, 0, 0)));
    EXPECT_NEAR(MathUtil::AngleY({1, 0, 0}, {0, 1, 0}), 45.0f, 1e-4);
}

TEST(MathUtilGeometry, Jumps) {
    // Up at 10 with gravity 10: one second up, one down, 2 * vx across.
    EXPECT_NEAR(MathUtil::CalcJumpDistance(3, 10, 10), 6.0f, 1e-4);
    // The flight lasts 2 * 4 / 8 = 1 second, so three points fall at 0, 0.5 and 1. At 0.5, x is 1
    // + 2 * 0.5 = 2 and y is 4 * 0.5 - 4 * 0.25 = 1.
    auto pts = MathUtil::GetJumpTrajectory(2, 4, 8, 3, {1, 0, 0});
    ASSERT_EQ(pts.size(), 3u);
    EXPECT_EQ(pts[0], Engine::Vector3(1, 0, 0));
    EXPECT_EQ(pts[1], Engine::Vector3(2, 1, 0));
    EXPECT_EQ(pts[2], Engine::Vector3(3, 0, 0));
    auto one = MathUtil::GetJumpTrajectory(2, 4, 8, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(std::isnan(one[0].x));
}

TEST(MathUtilNumbers, NormsInv) {
    EXPECT_NEAR(MathUtil::NormsInv(0.5f, 10, 2), 10.0f, 1e-5);
    EXPECT_NEAR(MathUtil::NormsInv(0.975f, 0, 1), 1.959964f, 1e-4);
    EXPECT_NEAR(MathUtil::NormsInv(0.025f, 0, 1), -1.959964f, 1e-4);
    EXPECT_NEAR(MathUtil::NormsInv(1e-10f, 0, 1), -6.361341f, 1e-3);  // far tail
    EXPECT_EQ(MathUtil::NormsInv(0, 0, 1), -INFINITY);
    EXPECT_EQ(MathUtil::NormsInv(1, 0, 1), INFINITY);
    EXPECT_EQ(MathUtil::NormsInv(0.3f, 4, 0), 4.0f);
    // EXPECT_THROW cannot look at the message, hence the try block, with FAIL() for the case that
    // nothing is thrown.
    try {
        MathUtil::NormsInv(1.5f, 0, 1);
        FAIL();
    } catch (const Tavix::Exception& e) {
        EXPECT_STREQ(e.what(), "The probality p must be bigger than 0 and smaller than 1");
    }
    try {
        MathUtil::NormsInv(0.5f, 0, -1);
        FAIL();
    } catch (const Tavix::Exception& e) {
        EXPECT_STREQ(e.what(), "The standard deviation sigma must be positive");
    }
}

TEST(MathUtilNumbers, Statistics) {
    const std::vector<float> odd{3, 1, 2}, even{4, 1, 3, 2}, one{7};
    EXPECT_EQ(MathUtil::Median(odd), 2);
    // An even count yields the lower of the two middle values, 2, and not their mean of 2.5.
    EXPECT_EQ(MathUtil::Median(even), 2);
    EXPECT_EQ(MathUtil::Median(one), 7);
    EXPECT_EQ(odd, (std::vector<float>{3, 1, 2}));  // not reordered
    const std::vector<float> v{1, 2, 3};
    EXPECT_FLOAT_EQ(MathUtil::Mean(v), 2);
    // The divisor is n - 1: (1 + 0 + 1) / 2 = 1. For a single value it is 0, so the result below
    // is not finite.
    EXPECT_FLOAT_EQ(MathUtil::Variance(v), 1);
    EXPECT_FLOAT_EQ(MathUtil::StdDev(std::vector<float>{2, 4, 6}), 2);
    EXPECT_TRUE(std::isnan(MathUtil::Mean(std::vector<float>{})));
    EXPECT_FALSE(std::isfinite(MathUtil::Variance(one)));
    EXPECT_THROW(MathUtil::Median(std::vector<float>{}), std::out_of_range);
}
