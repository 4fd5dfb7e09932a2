/*
 * Settings built from defaults and from small JSON texts are compared with expected values, then
 * the fixed tables of weights and rewards are checked. Values are layered: an object starts with
 * its defaults, and applying a JSON text replaces just the entries that are present and of the
 * right kind. The later tests guard links between numbers kept in separate places, such as a
 * weight table and its stored sum.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>

#include "core/math/MathUtil.h"
#include "core/time/TimeUtil.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsReader.h"
#include "game/settings/Constants.h"
#include "game/settings/GameSettings.h"

namespace {

// Builds settings from defaults plus the given JSON. If the text cannot be parsed, the expectation
// fails but plain defaults are still returned, so callers never have to handle null.
std::shared_ptr<GameSettings> Authored(const std::string& json) {
    auto s = std::make_shared<GameSettings>();
    auto reader = Engine::SettingsReader::Parse(json);
    EXPECT_TRUE(reader.has_value());
    if (reader) s->Apply(*reader);
    return s;
}

TEST(GameSettingsTest, AuthoredValuesStandOverTheDefaults) {
    // A separate object without any JSON, so these expectations pin the built-in defaults and not
    // the shipped asset.
    GameSettings defaults;
    EXPECT_EQ(defaults.buildNumber(), 1);
    EXPECT_EQ(defaults.reviveMax(), 4);
    EXPECT_EQ(defaults.skippedGoals(), (std::vector<int>{10, 11, 12}));
    EXPECT_FLOAT_EQ(defaults.swipeSensibilityMid(), 0.9f);
    EXPECT_EQ(defaults.reviewIgnoireTime(), 10800);

    // Covers one entry of each kind: whole number, list, float and flag. The text in _guestMax is
    // there to be refused.
    auto sp = Authored(R"({"_buildNumber": 7, "_priceRevive": [5, 6], "_reviveMax": 9,
                                  "_swipeSensibilityMax": 2.5, "_useCrossPromotion": false,
                                  "_priceStageSkip1": 11, "_priceStageSkip2": 22,
                                  "TEST_ALWAYS_SHOW_PROMOTION": true, "_guestMax": "not a number"})");
    const GameSettings& s = *sp;
    EXPECT_EQ(s.buildNumber(), 7);
    EXPECT_EQ(s.priceRevive(), (std::vector<int>{5, 6}));
    EXPECT_FLOAT_EQ(s.swipeSensibilityMax(), 2.5f);
    EXPECT_FALSE(s.useCrossPromotion());
    EXPECT_TRUE(s.TEST_ALWAYS_SHOW_PROMOTION);
    EXPECT_EQ(s.guestMax(), 15);         // a value of the wrong kind leaves the default
    EXPECT_EQ(s.priceStageSkip1(), 11);  // each skip price in its own slot
    EXPECT_EQ(s.priceStageSkip2(), 22);
    EXPECT_EQ(s.initialGoalB(), 8);      // untouched
    // Index 8 lies within reviveMax 9, but the table has two prices, so the last one, 6, is used.
    EXPECT_EQ(s.GetPriceRevive(8), 6);   // a table shorter than reviveMax is never read past its end

    // The shipped asset is read over the defaults too.
    EXPECT_FALSE(GameSettings::instance()->analyticApiKey().empty());
    EXPECT_EQ(GameSettings::instance()->gameAtlasPath(), "Atlases/Game");
}

// The index is held between 0 and the last usable entry. With the default limit of 4, index 7 is
// treated as 3 and costs 1000, and -2 is treated as 0 and costs 100.
TEST(GameSettingsTest, RevivePriceTakesTheLastEntryFromReviveMax) {
    GameSettings s;
    for (auto [index, price] : std::vector<std::pair<int, int>>{{0, 100}, {1, 200}, {3, 1000}, {7, 1000}, {-2, 100}})
        EXPECT_EQ(s.GetPriceRevive(index), price) << index;
    // A table longer than reviveMax: its entries past reviveMax - 1 are never used.
    auto longer = Authored(R"({"_priceRevive": [1, 2, 3, 4, 5, 6], "_reviveMax": 3})");
    // With a limit of 3 the last usable index is 2, so index 5 costs 3 and the prices 4, 5 and 6
    // stay out of reach.
    for (auto [index, price] : std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {5, 3}})
        EXPECT_EQ(longer->GetPriceRevive(index), price) << index;
}

TEST(GameSettingsTest, CatalogueAddressCarriesTodayAndFollowsItsHost) {
    // Taken from the time helper instead of being written out, so the expected address is right on
    // whatever day the test runs.
    std::string today = Tavix::TimeUtil::GetYYYYMMDD();
    GameSettings s;
    EXPECT_EQ(s.crossPromotionDataUrl(), "https://promotion.invalid/common-m12.json?c=" + today);
    // The test switch alters the host and the folder, while the file name and the day at the end
    // stay the same.
    auto test = Authored(R"({"_useCrossPromotionTest": true, "_crossPromotionTestHost": "https://t.example/"})");
    EXPECT_EQ(test->crossPromotionDataUrl(), "https://t.example/_crosspromotion/common-m12.json?c=" + today);
    // An empty result means that there is nothing to fetch. It is given both when the feature is
    // switched off and when its address is set to empty.
    EXPECT_EQ(Authored(R"({"_useCrossPromotion": false})")->crossPromotionDataUrl(), "");
    EXPECT_EQ(Authored(R"({"_crossPromotionDataUri": ""})")->crossPromotionDataUrl(), "");
}

// The sums are stored next to the tables instead of being computed, so editing a weight means
// editing its sum too. This test fails when one of them is forgotten.
TEST(ConstantsTest, StoredWeightSumsMatchTheirTables) {
    auto sum = [](const Constants::Weights& w) { return std::accumulate(w.begin(), w.end(), 0); };
    EXPECT_EQ(sum(Constants::CHEST_WEIGHTS), Constants::CHEST_WEIGHT_SUM);
    EXPECT_EQ(sum(Constants::MORE_CHEST_WEIGHTS), Constants::MORE_CHEST_WEIGHT_SUM);
    EXPECT_EQ(sum(Constants::LEVELUP_REWARD_WEIGHTS), Constants::LEVELUP_REWARD_WEIGHT_SUM);
    EXPECT_EQ(sum(Constants::MORE_LEVELUP_REWARD_WEIGHTS), Constants::MORE_LEVELUP_REWARD_WEIGHT_SUM);
    // A weighted pick over the stored sums always lands inside the table.
    for (int i = 0; i < 200; ++i) {
        // The pick relies on the stored sum passed in, not on one it works out here, so a wrong
        // sum would show in the results. The index must fit the eight chest entries, 0 to 7.
        int at = Tavix::MathUtil::RandomChoice(Constants::CHEST_WEIGHTS, Constants::CHEST_WEIGHT_SUM);
        EXPECT_GE(at, 0);
        EXPECT_LT(at, 8);
    }
}

TEST(ConstantsTest, StageClearAndAttendanceRewards) {
    // The reward is 10 coins up to goal 8, grows by 10 with each goal after that, and stays at 100
    // from goal 17. Goal 16 gives 10 + 8 * 10 = 90, and goal 25 lies beyond the 17 table entries.
    for (auto [goal, coins] : std::vector<std::pair<int, int>>{{1, 10}, {8, 10}, {9, 20}, {16, 90}, {17, 100}, {25, 100}}) {
        EXPECT_EQ(Constants::GetClearReward(goal), (ChestProduct{ProductItemType::coin, coins})) << goal;
    }
    EXPECT_EQ(Constants::CLEAR_REWARDS().size(), 17u);
    // An assert, so that entry 7 is not read from a table of the wrong size.
    ASSERT_EQ(Constants::ATTEND_REWARDS().size(), static_cast<size_t>(Constants::ATTEND_DAYS));
    EXPECT_EQ(Constants::ATTEND_REWARDS().at(7),
              (std::vector<ChestProduct>{{ProductItemType::levelUp, 3}, {ProductItemType::bomb, 3}}));
    EXPECT_EQ(Constants::CHESTS[7], (ChestProduct{ProductItemType::coin, 200}));
    EXPECT_EQ(Constants::MORE_LEVELUP_REWARDS[0], (ChestProduct{ProductItemType::bomb, 2}));
    EXPECT_EQ(Constants::AD_OPTIONS().size(), 5u);
    EXPECT_EQ(Constants::ANALYTIC_OPTIONS().count("API_KEY"), 1u);
    // The two factors must be inverse to each other, or converting a length there and back would
    // change it.
    EXPECT_FLOAT_EQ(Constants::PPU * Constants::UPP, 1.0f);
}

}  // namespace
