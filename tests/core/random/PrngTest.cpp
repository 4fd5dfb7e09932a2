#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/random/PRNG.h"
#include "core/random/RandomGenerators.h"

using namespace Tavix;

TEST(GeneratorsTest, MersenneTwisterMatchesTheReferenceSequence) {
    MersenneTwister mt(5489);
    // The published MT19937 outputs for the default seed.
    EXPECT_EQ(mt.NextUInt(), 3499211612u);
    EXPECT_EQ(mt.NextUInt(), 581869302u);
    EXPECT_EQ(mt.NextUInt(), 3890346734u);
    MersenneTwister again(5489);
    EXPECT_NEAR(again.Next(), 0.8147, 1e-4);
}

TEST(GeneratorsTest, Xor128SeedZeroIsSeedOneAndTextSeedsRepeat) {
    Xor128 a(0), b(1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.Next(), b.Next());
    Xor128 c(7), d(9);
    c.Seed("abc");
    d.Seed("abc");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.Next(), d.Next());
}

TEST(GeneratorsTest, Xor128TextSeedStepsOncePerCharacter) {
    // "é" is one character (two UTF-8 bytes) with code 0xE9; "😀" is two UTF-16 units.
    Xor128 accented(1), code(1);
    accented.Seed("\xC3\xA9");
    code.Seed(std::string(1, static_cast<char>(0xE9)));  // a lone byte counts as its own code
    for (int i = 0; i < 3; ++i) EXPECT_EQ(accented.Next(), code.Next());
    Xor128 emoji(1), pair(1);
    emoji.Seed("\xF0\x9F\x98\x80");
    pair.Seed("\xED\xA0\xBD\xED\xB8\x80");  // the same two units, each written out on its own
    for (int i = 0; i < 3; ++i) EXPECT_EQ(emoji.Next(), pair.Next());
}

TEST(GeneratorsTest, XorshiftGeneratorsReplayTheirFixedSequences) {
    // Worked out by hand from the recurrences: Xor128 seeded 1 and 5 (words w), xorshift128+ seeded 1.
    const struct {
        uint32_t seed;
        uint32_t words[3];
    } xorCases[] = {{1, {322429u, 372459160u, 373236154u}}, {5, {31567u, 74050332u, 72866399u}}};
    for (auto& c : xorCases) {
        Xor128 g(c.seed);
        for (uint32_t w : c.words) EXPECT_FLOAT_EQ(g.Next(), static_cast<float>(w / 4294967296.0)) << c.seed;
    }
    XorshiftPlus plus(1);
    EXPECT_FLOAT_EQ(plus.Next(), 8.24695258501559e-08f);
    EXPECT_FLOAT_EQ(plus.Next(), 1.6494223372656887e-07f);
    EXPECT_FLOAT_EQ(plus.Next(), 0.6918069581297249f);
}

TEST(GeneratorsTest, OutputsStayBelowOneForExtremeWords) {
    EXPECT_LT(UnitFloatFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_LT(UnitFloatFromBits64(~uint64_t{0}), 1.0f);
    EXPECT_EQ(UnitFloatFromBits(0), 0.0f);
}

namespace {
// A generator that replays fixed values, to pin what PRNG does with each draw.
struct Scripted {
    std::vector<float> values;
    size_t at = 0;
    int draws = 0;
    float Next() {
        ++draws;
        return values[at++ % values.size()];
    }
};
}  // namespace

TEST(PRNGTest, RangesIncludeBothBoundsAndNeverPassTheTop) {
    PRNG<Scripted> p(Scripted{{0.0f, 0.99999994f}});
    EXPECT_EQ(p.Range(3, 3), 3);
    EXPECT_EQ(p.rnd.draws, 0);
    EXPECT_EQ(p.Range(0, 9), 0);
    EXPECT_EQ(p.Range(9, 0), 9);
    PRNG<Xor128> x(Xor128(42));
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(x.Range(0, 9));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(PRNGTest, IntegerRangeIsUniformWhenTheLowerBoundIsNegative) {
    const struct {
        float u;
        int out;
    } cases[] = {{0.0f, -2}, {0.1f, -2}, {0.25f, -1}, {0.45f, 0}, {0.65f, 1}, {0.99f, 2}};
    for (const auto& c : cases) {
        PRNG<Scripted> p(Scripted{{c.u}});
        EXPECT_EQ(p.Range(-2, 2), c.out) << c.u;
        EXPECT_EQ(p.Range(2, -2), c.out) << c.u;
    }
    // An even grid of draws lands evenly on every value, both bounds included.
    std::vector<float> grid;
    for (int i = 0; i < 1000; ++i) grid.push_back((static_cast<float>(i) + 0.5f) / 1000.0f);
    PRNG<Scripted> p(Scripted{grid});
    std::map<int, int> counts;
    for (int i = 0; i < 1000; ++i) ++counts[p.Range(-2, 2)];
    EXPECT_EQ(counts, (std::map<int, int>{{-2, 200}, {-1, 200}, {0, 200}, {1, 200}, {2, 200}}));
}

TEST(PRNGTest, SplitRangeAndWeightedChoice) {
    // k = Range(0, 4) over {1, 2} then {10, 11, 12}.
    const struct {
        float draw;
        int expected;
    } cases[] = {{0.0f, 1}, {0.25f, 2}, {0.45f, 10}, {0.85f, 12}};
    for (auto c : cases) {
        PRNG<Scripted> p(Scripted{{c.draw}});
        EXPECT_EQ(p.Range(1, 2, 10, 12), c.expected) << c.draw;
    }
    // Spans that together pass the largest int still pick from both ranges.
    // k = Range(0, 2^31 + 1) over {INT_MIN, INT_MIN + 1} then 0 to INT_MAX.
    PRNG<Scripted> wide(Scripted{{0.0f, 0.5f}});
    EXPECT_EQ(wide.Range(INT32_MIN, INT32_MIN + 1, 0, INT32_MAX), INT32_MIN);
    EXPECT_EQ(wide.Range(INT32_MIN, INT32_MIN + 1, 0, INT32_MAX), (1 << 30) - 2);
    PRNG<Scripted> w(Scripted{{0.5f}});  // r = Range(0, 10) = 5
    EXPECT_EQ(w.Choice({0, 3, -1, 3, 4}, 10), 3);
    PRNG<Scripted> none(Scripted{{0.5f}});
    EXPECT_EQ(none.Choice({0, -2}, 10), -1);
    EXPECT_THROW(none.Choice(std::vector<int>{}), std::out_of_range);
}

TEST(PRNGTest, StringsTriangularAndGauss) {
    PRNG<Xor128> p(Xor128(3));
    EXPECT_EQ(p.RandomString(0), "");
    std::string s = p.RandomString(5);
    ASSERT_EQ(s.size(), 5u);
    for (char c : s) EXPECT_NE(std::string(PRNG<Xor128>::AVAILABLE_CHARS).find(c), std::string::npos);
    EXPECT_EQ(std::string(PRNG<Xor128>::AVAILABLE_CHARS).size(), 92u);
    for (int i = 0; i < 500; ++i) {
        float t = p.Triangular(10, 20, 15);
        EXPECT_GE(t, 10.0f);
        EXPECT_LE(t, 20.0f);
    }
    EXPECT_EQ(p.Triangular(5, 5), 5.0f);
    PRNG<Scripted> g(Scripted{{0.25f, 0.5f}});
    g.Gauss(0, 1);
    g.Gauss(0, 1);
    EXPECT_EQ(g.rnd.draws, 2);
}
