#include <gtest/gtest.h>

#include "services/achievements/AchieveUtil.h"

using Tavix::Achievement::AchieveUtil;

TEST(AchieveUtilTest, TextHashKnownValues) {
    // "a" by hand: a = 5381*33 ^ 97 = 177604, b = 5381, 177604 + 5381*1566083941 mod 2^32.
    // "é€" and "🎲x" check that texts are hashed as UTF-16 units (a surrogate pair counts twice).
    struct {
        std::string text;
        int32_t hash;
    } cases[] = {{"", 371857150},           {"a", 372029373},         {"abc", 1099313834},
                 {"gatcha", -1177098596},   {"visit_daily", 22319507}, {"GATCHA_COIN", -778844260},
                 {"\xC3\xA9\xE2\x82\xAC", -401906471}, {"\xF0\x9F\x8E\xB2x", 600209620}};
    for (const auto& c : cases) EXPECT_EQ(AchieveUtil::TextHash(c.text), c.hash) << c.text;
    // A unit 0 ends the text.
    EXPECT_EQ(AchieveUtil::TextHash(std::string("ab\0cd", 5)), AchieveUtil::TextHash("ab"));
}

TEST(AchieveUtilTest, ItemHashLeavesOutEmptyParts) {
    EXPECT_EQ(AchieveUtil::MakeAchieveItemHash("gatcha", "GATCHA_COIN", ""), 1749360896);
    EXPECT_EQ(AchieveUtil::MakeAchieveItemHash("gatcha", "", ""), -1177098596);
    EXPECT_EQ(AchieveUtil::MakeAchieveItemHash("gatcha", "", "GATCHA_COIN"), 1749360896);
    EXPECT_EQ(AchieveUtil::MakeAchieveItemHash("units", "merge", "UNIT3"),
              AchieveUtil::TextHash("units") ^ AchieveUtil::TextHash("merge") ^ AchieveUtil::TextHash("UNIT3"));
}
