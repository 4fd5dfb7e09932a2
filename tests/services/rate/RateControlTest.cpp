/*
 * Checks the decisions behind the rate prompt with the clock and the preference store replaced, so
 * each outcome depends only on values the test sets. The saved integers are the shared state: a
 * test writes them or lets Init do it, moves the clock, calls into RateControl and reads the
 * integers back. SetUp has to install the store and clock before a test body runs, and TearDown
 * takes them out again because they are set through static calls and would otherwise carry over
 * into later tests. The last test also replaces the URL launcher with a recorder.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/time/TimeUtil.h"
#include "engine/core/Log.h"
#include "engine/device/UrlLauncher.h"
#include "engine/storage/PrefStore.h"
#include "runtime/device/DeviceUtil.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "services/rate/RateControl.h"

using Tavix::RateCondition;
using Tavix::RateControl;
using Tavix::RatePromptRepeatType;
using Tavix::RatePromptType;

namespace {

// Leaves room in an int32_t: the largest offset added here, 999, gives 1700000999, still below
// 2147483647.
constexpr int32_t T0 = 1700000000;

class RateControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        SetNow(T0);
    }
    void TearDown() override {
        Tavix::TimeUtil::SetClock(nullptr);
        Engine::UrlLauncher::SetHandler(nullptr);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
    }
    // The lambda holds its own copy of the second, so the clock stands still there until the next
    // SetNow and stays valid after this call returns.
    static void SetNow(int64_t seconds) {
        Tavix::TimeUtil::SetClock([seconds] { return Tavix::TimeUtil::TimePoint(std::chrono::seconds(seconds)); });
    }
    // The -99 default is a value no test stores, so a key that was never written can't pass for a
    // real 0.
    static int32_t Saved(std::string_view key) { return Tavix::EncryptedPlayerPrefs::GetInt(std::string(key), -99); }
    static void Save(std::string_view key, int32_t v) { Tavix::EncryptedPlayerPrefs::SetInt(std::string(key), v); }
    using State = std::map<std::string_view, int32_t>;
    // Gathers the six keys so that one comparison covers them all, with an unwritten key showing
    // as -99. The map's keys are views and don't own their text.
    static State SavedState() {
        State s;
        for (auto key : {RateControl::LAST_VERSION, RateControl::FIRST_LAUNCH_TIME, RateControl::CHECK_COUNT,
                         RateControl::ASKED, RateControl::LAST_ASKED_TIME, RateControl::RATED})
            s[key] = Saved(key);
        return s;
    }
};

TEST_F(RateControlTest, InitResetsTheStateForEachNewBuildOnly) {
    RateControl::Init(7);
    State first = {{RateControl::LAST_VERSION, 7}, {RateControl::FIRST_LAUNCH_TIME, T0}, {RateControl::CHECK_COUNT, 0},
                   {RateControl::ASKED, 0},        {RateControl::LAST_ASKED_TIME, 0},    {RateControl::RATED, 0}};
    EXPECT_EQ(SavedState(), first);

    Save(RateControl::CHECK_COUNT, 4);
    Save(RateControl::RATED, 1);
    SetNow(T0 + 100);
    // The same build number again must leave the state alone: the count stays 4, and the first
    // launch stays T0, so 100 seconds have passed.
    RateControl::Init(7);
    EXPECT_EQ(Saved(RateControl::CHECK_COUNT), 4);
    EXPECT_EQ(Saved(RateControl::FIRST_LAUNCH_TIME), T0);
    EXPECT_EQ(RateControl::timeSinceFirstLaunch(), 100);

    // A higher build number starts over. The count of 4 and the rated mark of 1 both return to 0,
    // and the first launch becomes the current T0 + 100.
    RateControl::Init(8);
    State next = first;
    next[RateControl::LAST_VERSION] = 8;
    next[RateControl::FIRST_LAUNCH_TIME] = T0 + 100;
    EXPECT_EQ(SavedState(), next);
}

TEST_F(RateControlTest, RulesAgainstSavedStatesAndTimes) {
    // The values from asked to count are saved before the call and now sets the clock; the last
    // three are the expected answer and the integers expected in the store afterwards.
    struct Case {
        const char* what;
        RatePromptType type;
        RatePromptRepeatType repeat;
        std::vector<Tavix::RatePromptRule> rules;
        int32_t asked, rated, firstLaunch, lastAsked, count;
        int64_t now;
        bool answer;
        int32_t countAfter, lastAskedAfter;
    };
    using R = Tavix::RatePromptRule;
    // Limits are inclusive: LaunchTime 60 fails at T0 + 59 and passes at T0 + 60. A failed rule
    // doesn't stop later Count rules: with LaunchTime 99 unmet, the count still goes from 3 to 4.
    // A Time stamp is renewed only if the whole check passes: Count goes from 0 to 1 and fails
    // against 9, so the stamp stays T0 although 10 seconds satisfy the 5.
    const Case cases[] = {
        {"none", RatePromptType::None, RatePromptRepeatType::Rated, {}, 0, 0, T0, 0, 0, T0, false, 0, 0},
        {"once until rated", RatePromptType::Once, RatePromptRepeatType::Rated, {{RateCondition::Count, 9}}, 1, 0, T0, 0, 0, T0, true, 0, 0},
        {"once, rated", RatePromptType::Once, RatePromptRepeatType::Rated, {}, 0, 1, T0, 0, 0, T0, false, 0, 0},
        {"once until asked", RatePromptType::Once, RatePromptRepeatType::Once, {}, 1, 0, T0, 0, 0, T0, false, 0, 0},
        {"rated stops conditions", RatePromptType::ConditionPassed, RatePromptRepeatType::Rated, {{RateCondition::Count, 1}}, 0, 1, T0, 0, 5, T0, false, 5, 0},
        {"asked stops repeat-once", RatePromptType::ConditionPassed, RatePromptRepeatType::Once, {}, 1, 0, T0, 0, 0, T0, false, 0, 0},
        {"no rules", RatePromptType::ConditionPassed, RatePromptRepeatType::Once, {}, 0, 0, T0, 0, 0, T0, true, 0, 0},
        {"launch time not reached", RatePromptType::ConditionPassed, RatePromptRepeatType::Once, {{RateCondition::LaunchTime, 60}}, 0, 0, T0, 0, 0, T0 + 59, false, 0, 0},
        {"launch time reached", RatePromptType::ConditionPassed, RatePromptRepeatType::Once, {{RateCondition::LaunchTime, 60}}, 0, 0, T0, 0, 0, T0 + 60, true, 0, 0},
        {"never asked counts as 0 s", RatePromptType::ConditionPassed, RatePromptRepeatType::Rated, {{RateCondition::Time, 1}}, 0, 0, T0, 0, 0, T0 + 999, false, 0, 0},
        {"asked long ago, stamp renewed", RatePromptType::ConditionPassed, RatePromptRepeatType::Rated, {{RateCondition::Time, 50}}, 0, 0, T0, T0, 0, T0 + 50, true, 0, T0 + 50},
        {"asked long ago, repeat once keeps stamp", RatePromptType::ConditionPassed, RatePromptRepeatType::Once, {{RateCondition::Time, 50}}, 0, 0, T0, T0, 0, T0 + 50, true, 0, T0},
        {"count counted after a failed rule", RatePromptType::ConditionPassed, RatePromptRepeatType::Rated, {{RateCondition::LaunchTime, 99}, {RateCondition::Count, 1}}, 0, 0, T0, 0, 3, T0, false, 4, 0},
        {"time not renewed after a failed rule", RatePromptType::ConditionPassed, RatePromptRepeatType::Rated, {{RateCondition::Count, 9}, {RateCondition::Time, 5}}, 0, 0, T0, T0, 0, T0 + 10, false, 1, T0},
        {"unknown condition skipped", RatePromptType::ConditionPassed, RatePromptRepeatType::Rated, {R{static_cast<RateCondition>(7), 1}}, 0, 0, T0, 0, 0, T0, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every integer is written again for each row, since ShouldPrompt changes the count and
        // stamp and all rows share one store.
        Save(RateControl::ASKED, c.asked);
        Save(RateControl::RATED, c.rated);
        Save(RateControl::FIRST_LAUNCH_TIME, c.firstLaunch);
        Save(RateControl::LAST_ASKED_TIME, c.lastAsked);
        Save(RateControl::CHECK_COUNT, c.count);
        SetNow(c.now);
        EXPECT_EQ(RateControl::ShouldPrompt(c.type, c.repeat, c.rules), c.answer);
        EXPECT_EQ(Saved(RateControl::CHECK_COUNT), c.countAfter);
        EXPECT_EQ(Saved(RateControl::LAST_ASKED_TIME), c.lastAskedAfter);
    }
}

TEST_F(RateControlTest, CountRuleAcrossCalls) {
    RateControl::Init(1);
    const std::vector<Tavix::RatePromptRule> rules{{RateCondition::Count, 3}};
    std::vector<bool> rated, once;
    // Each call counts before it compares: 1, 2, 3 against 3. The pass on the third call puts the
    // count back to 0.
    for (int i = 0; i < 3; ++i) rated.push_back(RateControl::ShouldPrompt(RatePromptType::ConditionPassed, RatePromptRepeatType::Rated, rules));
    EXPECT_EQ(rated, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Saved(RateControl::CHECK_COUNT), 0);
    // Starting from that 0, repeat-once keeps the count after a pass, so it reaches 5 and calls
    // three to five all pass. ShouldPrompt doesn't mark the player as asked by itself, or the
    // later calls would be refused.
    for (int i = 0; i < 5; ++i) once.push_back(RateControl::ShouldPrompt(RatePromptType::ConditionPassed, RatePromptRepeatType::Once, rules));
    EXPECT_EQ(once, (std::vector<bool>{false, false, true, true, true}));
    EXPECT_EQ(Saved(RateControl::CHECK_COUNT), 5);
}

TEST_F(RateControlTest, EditedStampsGiveNoOverflow) {
    Save(RateControl::FIRST_LAUNCH_TIME, INT32_MIN);
    SetNow(T0);
    // The difference is 1700000000 + 2147483648 = 3847483648, which doesn't fit an int32_t, so the
    // result is held at the maximum.
    EXPECT_EQ(RateControl::timeSinceFirstLaunch(), INT32_MAX);
    // A value whose check fails reads as never.
    Engine::PrefStore::Current().SetInt(std::string(RateControl::LAST_ASKED_TIME), 5);
    // Had the 5 been accepted, this would be 1699999995.
    EXPECT_EQ(RateControl::timeSinceLastAsked(), 0);
}

TEST_F(RateControlTest, ShowPromptOpensTheReviewPage) {
    std::vector<std::string> opened;
    Engine::UrlLauncher::SetHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    RateControl::ShowPrompt("");
    RateControl::ShowPrompt("com.example.game&x=1");
    ASSERT_EQ(opened.size(), 2u);
    // An empty id falls back to the package name of the running app.
    EXPECT_EQ(opened[0], "market://details?id=" + Tavix::DeviceUtil::GetPackageName());
    // Escaping & and = keeps the whole text inside the id value, so it can't add a second query
    // parameter.
    EXPECT_EQ(opened[1], "market://details?id=com.example.game%26x%3D1");
}

}  // namespace
