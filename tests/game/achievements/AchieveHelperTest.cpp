/*
 * Runs the achievement helper on top of the control it reads its counters from. Each test moves a
 * counter through AchieveControl and then asks AchieveHelper what that unlocked, so both have to
 * be initialised, the control first. A reward is either a chef, which is also added to the
 * GameData list, or a decoration, which is named but gives no chef. Asking for new unlocks uses
 * them up, so the order of the calls in a test matters.
 */
#include <algorithm>

#include "game/achievements/AchieveHelper.h"
#include "game/data/GameData.h"
#include "game/data/GameDataHooks.h"
#include "services/achievements/AchieveControl.h"
#include "services/achievements/AchieveFixture.h"

using Tavix::Achievement::AchieveControl;

namespace {

class AchieveHelperTest : public AchieveFixture {
protected:
    void SetUp() override {
        AchieveFixture::SetUp();
        AchieveControl::Init();
        AchieveHelper::Init();
    }
    // Looks in the live GameData list instead of the helper's answer, so a reward that is reported
    // but not really granted still fails a test.
    static bool OwnsChef(int id) {
        const auto& chefs = GameData::instance()->GetChefs();
        return std::find(chefs.begin(), chefs.end(), id) != chefs.end();
    }
};

TEST_F(AchieveHelperTest, NewUnlocksGrantChefsOnlyAndAreReportedOnce) {
    EXPECT_FALSE(AchieveHelper::GetNewUnlocked().has_value());
    // Decoration 5: nothing is granted, the reward is still named.
    AchieveControl::Incr("gatcha", "GATCHA_COIN", "", false, 2, false);
    // The decoration is reported as 1005 but listed by its own id 5, so a caller must not take the
    // two numbers for the same thing.
    EXPECT_EQ(AchieveHelper::GetNewUnlocked(), (std::vector<int32_t>{1005}));
    EXPECT_FALSE(AchieveHelper::GetNewUnlocked().has_value());
    EXPECT_EQ(AchieveHelper::GetUnlockedDecos(), (std::vector<int32_t>{5}));
    // Chef 12.
    ASSERT_FALSE(OwnsChef(12));
    AchieveControl::Set("A", "", "", false, 3, false);
    EXPECT_EQ(AchieveHelper::GetNewUnlocked(), (std::vector<int32_t>{12}));
    EXPECT_TRUE(OwnsChef(12));
    // No reward: unlocked, but nothing to hand out.
    AchieveControl::Set("B", "", "", false, 2, false);
    // A already unlocked chef 12 at 3. Raising it further to 5 must not report that chef again, so
    // the empty answer covers both this and B.
    AchieveControl::Set("A", "", "", false, 5, false);
    EXPECT_FALSE(AchieveHelper::GetNewUnlocked().has_value());
}

TEST_F(AchieveHelperTest, UnlockSurvivesARestartWithoutBeingReportedAgain) {
    AchieveControl::Set("A", "", "", false, 3, false);
    EXPECT_EQ(AchieveHelper::GetNewUnlocked(), (std::vector<int32_t>{12}));
    Restart();
    AchieveControl::Init();
    AchieveHelper::Init();
    EXPECT_FALSE(AchieveHelper::GetNewUnlocked().has_value());
    EXPECT_EQ(AchieveControl::Get("A", "", "", false), 3);
}

TEST_F(AchieveHelperTest, ChefUnlockedButNotCheckedBeforeTheEndIsGrantedOnceAtALaterStart) {
    AchieveControl::Set("A", "", "", false, 3, false);
    AchieveControl::Flush();  // the draw that unlocked it was saved; then the program ended
    // Two starts pass without anyone asking for the new unlocks. The grant has to wait through
    // both and still come out at the first question.
    for (int start = 0; start < 2; ++start) {
        Restart();
        AchieveControl::Init();
        AchieveHelper::Init();
    }
    EXPECT_EQ(AchieveHelper::GetNewUnlocked(), (std::vector<int32_t>{12}));
    EXPECT_TRUE(OwnsChef(12));
    Restart();
    AchieveControl::Init();
    AchieveHelper::Init();
    EXPECT_FALSE(AchieveHelper::GetNewUnlocked().has_value()) << "granted once";
}

TEST_F(AchieveHelperTest, StatusByReward) {
    AchieveControl::Set("A", "", "", false, 2, false);
    auto status = AchieveHelper::GetAchieveStatus(12);
    EXPECT_EQ(status.achieveId, 100);
    EXPECT_EQ(status.desc, "achievement 100");
    EXPECT_EQ(status.ToString(), "R:12 , A:100 , 2/4 (0.5)");
    // A reward without an achievement gives a zeroed status, with 0/0 printed as 0 and no division
    // failure.
    auto none = AchieveHelper::GetAchieveStatus(77);
    EXPECT_EQ(none.ToString(), "R:77 , A:0 , 0/0 (0)");
    EXPECT_EQ(none.pose, -1);
}

TEST_F(AchieveHelperTest, HooksConnectTheDataStore) {
    AchieveHelper::InstallHooks();
    AchieveControl::Incr("gatcha", "GATCHA_COIN", "", false, 3, false);
    EXPECT_EQ(GameDataHooks::getGatchaCount(), 3);
    EXPECT_EQ(GameDataHooks::getNewUnlocked(), (std::vector<int>{1005}));
    // The hooks are static and would stay connected for whichever test runs next in this process.
    GameDataHooks::getGatchaCount = nullptr;
    GameDataHooks::getNewUnlocked = nullptr;
}

}  // namespace
