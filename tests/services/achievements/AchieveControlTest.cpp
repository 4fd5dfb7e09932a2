/*
 * Exercises achievement counting, from calls on a category, action and name down to stored
 * counters, and the unlocks worked out from them. Tests change counters through Set or Incr, whose
 * last argument asks for an unlock check; GetNewUnlockedAchieveIds runs that check separately, and
 * MarkGranted settles what was handed out. Restart stands for a new run of the program and is
 * followed by Init. The last test reads the authored definitions instead of the fixture's.
 */
#include "AchieveFixture.h"
#include "engine/core/Resources.h"
#include "services/achievements/AchieveControl.h"
#include "services/achievements/AchievePropertyKeys.h"
#include "services/achievements/AchieveUtil.h"
#include "core/errors/ArgumentExceptions.h"
#include <set>

using Tavix::Achievement::AchieveControl;
using Tavix::Achievement::AchieveStore;
using Tavix::Achievement::AchieveUtil;

namespace {

using ControlTest = AchieveFixture;

TEST_F(ControlTest, ActionCallTouchesItsItemAndItsCategoryCounter) {
    AchieveControl::Init();
    // With the unlock check off the result is an empty optional, which is different from a check
    // that finds nothing.
    EXPECT_FALSE(AchieveControl::Incr("gatcha", "GATCHA_COIN", "", false, 1, false).has_value());
    AchieveControl::Incr("gatcha", "GATCHA_COIN", "", false, 1, false);
    EXPECT_EQ(AchieveStore::Get(1749360896), 2);
    EXPECT_EQ(AchieveControl::Get("gatcha", "", "", false), 2);
    EXPECT_EQ(AchieveControl::Get(2), 2);
    // One triple resolves to two counters, which is why each call above raised both the item and
    // its category.
    EXPECT_EQ(AchieveControl::GetAvailableHashes("gatcha", "GATCHA_COIN", ""),
              (std::vector<int32_t>{1749360896, -1177098596}));
    // A free draw has no item of its own: only the category counts it.
    AchieveControl::Incr("gatcha", "GATCHA_FREE", "", false, 1, false);
    EXPECT_EQ(AchieveControl::Get("gatcha", "", "", false), 3);
    EXPECT_EQ(AchieveControl::Get("gatcha", "GATCHA_COIN", "", false), 2);
}

TEST_F(ControlTest, UndefinedTriplesChangeNothing) {
    Engine::LogCapture log;
    AchieveControl::Init();
    // A defined item that was never counted reads 0, while an undefined triple or id reads -1.
    // None of these reads logs an error.
    EXPECT_EQ(AchieveControl::Get("visit_daily", "", "", false), 0);
    EXPECT_EQ(AchieveControl::Get("nowhere", "", "", false), -1);
    EXPECT_EQ(AchieveControl::Get(999), -1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);

    EXPECT_FALSE(AchieveControl::Set("nowhere", "x", "", true, 5, false).has_value());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error,
                        "[TAVIX::AchieveControl] Set:: hashes.Count=0 , category=nowhere , action=x , name= , "
                        "matchAll=True"),
              1);
    // With the check on, even an undefined triple gives a list, here an empty one, so callers can
    // use the result without a special case.
    auto unlocked = AchieveControl::Incr("nowhere", "", "", true, 5, true);
    ASSERT_TRUE(unlocked.has_value());
    EXPECT_TRUE(unlocked->empty());
    EXPECT_EQ(AchieveControl::Get("nowhere", "", "", true), -1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3);
    // Refused calls must not leave a counter behind, or the saved text would no longer be empty.
    EXPECT_EQ(AchieveStore::Serialize(), "");
}

TEST_F(ControlTest, UnlocksOnAuthoredThresholdsOnceAndAgainAfterRelock) {
    AchieveControl::Init();
    EXPECT_TRUE(AchieveControl::GetNewUnlockedAchieveIds().empty());
    // Dereferencing is valid because the last argument asks for the check. Set stores an absolute
    // value, so each step states the counter's new value, not an addition.
    auto step = [](const char* cat, int32_t value) { return *AchieveControl::Set(cat, "", "", true, value, true); };
    EXPECT_TRUE(step("A", 2).empty());
    // Achievement 100 needs A at 3 or more and B below 1. Raising B to 1 locks it, which is what
    // allows the return to 0 to report it a second time.
    EXPECT_EQ(step("A", 3), (std::vector<int32_t>{100}));  // B is 0, which is below 1
    EXPECT_TRUE(step("A", 4).empty());                      // already known
    EXPECT_TRUE(step("B", 1).empty());                      // locked again
    EXPECT_EQ(step("B", 0), (std::vector<int32_t>{100}));  // reported again
    // Achievement 100 is still unlocked but already known, so only 102 is listed.
    EXPECT_EQ(step("A", 5), (std::vector<int32_t>{102}));
    EXPECT_EQ(AchieveControl::GetReward(100), 12);
    // Zero means no reward, and an unknown id such as 555 gives the same answer.
    EXPECT_EQ(AchieveControl::GetReward(102), 0);
    EXPECT_EQ(AchieveControl::GetReward(555), 0);
}

TEST_F(ControlTest, WhatWasHandedOutBeforeTheStartIsNeverNew) {
    AchieveControl::Init();
    AchieveControl::Incr("gatcha", "GATCHA_COIN", "", false, 2, false);
    EXPECT_EQ(AchieveControl::GetNewUnlockedAchieveIds(), (std::vector<int32_t>{101}));
    AchieveControl::MarkGranted({101});

    Restart();
    AchieveControl::Init();
    EXPECT_EQ(AchieveControl::Get("gatcha", "", "", false), 2);
    EXPECT_TRUE(AchieveControl::GetNewUnlockedAchieveIds().empty());
    // The counter behind 101 is still at 2, yet 101 is missing from this list because it was
    // granted before the restart.
    auto more = AchieveControl::Incr("A", "", "", false, 5, true);
    EXPECT_EQ(*more, (std::vector<int32_t>{100, 102}));  // B is still 0
}

// Being reported does not settle an unlock; being marked as granted does. Until then each new run
// reports it again, so an ending between the report and the handing out loses nothing.
TEST_F(ControlTest, AnUnlockNeverHandedOutIsReportedAgainAfterARestart) {
    AchieveControl::Init();
    AchieveControl::Incr("gatcha", "GATCHA_COIN", "", false, 2, false);
    AchieveControl::Flush();  // counted and saved, not checked: the program ends here
    Restart();
    AchieveControl::Init();
    EXPECT_EQ(AchieveControl::GetNewUnlockedAchieveIds(), (std::vector<int32_t>{101}));

    Restart();  // reported, but ended before it was handed out
    AchieveControl::Init();
    EXPECT_EQ(AchieveControl::GetNewUnlockedAchieveIds(), (std::vector<int32_t>{101}));
    AchieveControl::MarkGranted({101});
    Restart();
    AchieveControl::Init();
    EXPECT_TRUE(AchieveControl::GetNewUnlockedAchieveIds().empty());
}

TEST_F(ControlTest, SettingsLookupsAndProgress) {
    auto* settings = Tavix::Achievement::AchieveSettings::instance();
    EXPECT_EQ(settings->ids(), (std::vector<int32_t>{100, 101, 102}));
    EXPECT_EQ((*settings)[7], nullptr);
    AchieveControl::Init();
    AchieveControl::Set("A", "", "", false, 2, false);
    auto* s100 = (*settings)[100];
    ASSERT_NE(s100, nullptr);
    // The total adds the targets, 3 for A and 1 for B. The current value is A's 2 plus B's 0, so
    // progress is 2/4 = 0.5.
    EXPECT_EQ(s100->total(), 4);
    EXPECT_EQ(s100->current(), 2);
    EXPECT_FLOAT_EQ(s100->progress(), 0.5f);
    EXPECT_EQ(settings->GetLockedAchieveIds(), (std::vector<int32_t>{100, 101, 102}));
    // No properties: unlocked, and no division by a zero total.
    Setting empty;
    EXPECT_TRUE(empty.isUnlocked());
    EXPECT_EQ(empty.progress(), 0.0f);

    settings->items.push_back(MakeSetting(100, 1, {}));
    // The table is emptied so that PrepareTable builds it anew from the items and meets id 100
    // twice.
    settings->table.clear();
    EXPECT_THROW(settings->PrepareTable(), Tavix::ArgumentException);
}

TEST_F(ControlTest, ConditionsCompareCounterWithTarget) {
    struct {
        // The expected results are for counters of 2, 3 and 4 against a target of 3. The last row
        // uses a value outside the named conditions, which must never be active.
        Condition condition;
        bool below, equal, above;
    } cases[] = {{Condition::Greater, false, false, true},       {Condition::GreaterOrEquals, false, true, true},
                 {Condition::Less, true, false, false},          {Condition::LessOrEquals, true, true, false},
                 {Condition::Equals, false, true, false},        {static_cast<Condition>(9), false, false, false}};
    for (const auto& c : cases) {
        Property p;
        p.itemId = 10;
        p.condition = c.condition;
        p.target = 3;
        bool seen[3];
        for (int v : {2, 3, 4}) {
            // Writes straight to the store, so this covers the comparison alone. Item 10 has to be
            // the one whose hash is that of A.
            AchieveStore::Set(AchieveUtil::TextHash("A"), v);
            seen[v - 2] = p.isActive();
        }
        EXPECT_EQ(seen[0], c.below) << static_cast<int>(c.condition);
        EXPECT_EQ(seen[1], c.equal) << static_cast<int>(c.condition);
        EXPECT_EQ(seen[2], c.above) << static_cast<int>(c.condition);
    }
}

// The shipped definitions keep the promises the game relies on.
TEST(AchieveContentTest, AuthoredDefinitionsAreConsistent) {
    // Local objects keep the fixture's definitions out of this check and leave the shared
    // instances unchanged.
    Tavix::Achievement::AchieveItems items;
    Tavix::Achievement::AchieveSettings settings;
    Tavix::Achievement::AchievePropertyKeys keys;
    Engine::LogCapture log;
    Engine::Resources::ApplyAuthored(items, "AchieveItems");
    Engine::Resources::ApplyAuthored(settings, "AchieveSettings");
    Engine::Resources::ApplyAuthored(keys, "AchievePropertyKeys");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);  // authored hashes agree with the triples

    ASSERT_NE(items.GetByHash(AchieveUtil::MakeAchieveItemHash("visit_daily", "", "")), nullptr);
    ASSERT_NE(items.GetByHash(AchieveUtil::MakeAchieveItemHash("gatcha", "", "")), nullptr);
    ASSERT_NE(items.GetByHash(AchieveUtil::MakeAchieveItemHash("gatcha", "GATCHA_COIN", "")), nullptr);
    std::set<int32_t> itemIds;
    // Inserting into the set reports false for a value already there, so a repeated item id fails
    // and is named.
    for (const auto& item : items.items) EXPECT_TRUE(itemIds.insert(item.id).second) << item.id;
    EXPECT_NO_THROW(settings.PrepareTable());
    ASSERT_FALSE(settings.items.empty());
    for (const auto& s : settings.items) {
        EXPECT_TRUE(s.rewardId == 0 || (s.rewardId >= 1 && s.rewardId <= 14)) << s.id;  // drawable chefs
        // A property pointing to a missing item would have no counter to compare, so each id must
        // exist among the items.
        for (const auto& p : s.relatedProperties) EXPECT_TRUE(items.IsExists(p.itemId)) << s.id;
    }
    EXPECT_TRUE(keys.IsExistsCategory("visit_daily"));
    EXPECT_TRUE(keys.IsExistsAction("GATCHA_COIN"));
    EXPECT_FALSE(keys.IsExistsName("UNIT1"));
}

}  // namespace
