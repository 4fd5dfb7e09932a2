#include <string>
#include <vector>

#include "screens/title/TitleFixture.h"
#include "ui/input/FallThroughCatcher.h"

namespace {

class SplashTest : public TitleTest {
protected:
    void SetUp() override {
        TitleTest::SetUp();
        // A title scene of the table apart from "Title", so the two ways out can be told apart;
        // and a player who has not come far.
        Tavix::SceneInfos::instance()->titleSceneType = "Game";
        ApplySettings(R"({"_initialGoalB": )" + std::to_string(ReachedGoal() + 1) + "}");
    }
    PanelSplash* EnterSplash() {
        Enter("Splash");
        world.Step(kFrame);
        return world.FindObjectOfType<PanelSplash>();
    }
    // Runs the splash for `seconds` of game time.
    void Run(float seconds) { world.Steps(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    void Tap() { Tavix::FallThroughCatcher::instance()->OnClick(); }
    // Steps until the scene change the splash asked for has happened.
    void Arrive() { Run(1.5f); }
};

TEST_F(SplashTest, AdvancedPlayersWithoutARunningGameGoToTitleOthersToTheTablesTitleScene) {
    const int g = ReachedGoal();
    struct Case {
        int threshold, played, cleared;  // relative to the goal reached before the test
        std::string saved, expected;
    };
    // Goals only rise, so the cases raise them in turn.
    for (const Case& c : std::vector<Case>{{2, 0, 0, "", "Game"},
                                           {2, 1, 1, "", "Game"},
                                           {2, 2, 0, "", "Title"},
                                           {2, 2, 0, "0;1;2", "Game"},
                                           {4, 2, 4, "", "Title"},
                                           {4, 2, 9, "0;1;2", "Game"}}) {
        ApplySettings(R"({"_initialGoalB": )" + std::to_string(g + c.threshold) + "}");
        GameData* data = GameData::instance();
        data->SetLastPlayedGoal(g + c.played);
        data->SetLastClearedGoal(g + c.cleared);
        if (c.saved.empty())
            data->ClearGameData();
        else
            data->SetGameData(c.saved);
        ASSERT_TRUE(EnterSplash());
        Run(2.0f);
        Arrive();
        EXPECT_EQ(ActiveScene(), c.expected) << "+" << c.played << "/+" << c.cleared << " saved=" << c.saved;
    }
}

// A skip bought and not yet played is a running game still to come: the player goes where a
// saved game takes them, not to the title whose Play would drop it.
TEST_F(SplashTest, AStoredSkipLeadsWhereARunningGameDoes) {
    const int g = ReachedGoal();
    ApplySettings(R"({"_initialGoalB": )" + std::to_string(g) + "}");
    GameData* data = GameData::instance();
    data->ClearGameData();
    data->SetPendingSkip(2);
    ASSERT_TRUE(EnterSplash());
    Run(2.0f);
    Arrive();
    EXPECT_EQ(ActiveScene(), "Game");
    data->SetPendingSkip(-1);
}

TEST_F(SplashTest, MovesOnAtTwoSecondsAndIgnoresEarlierTaps) {
    PanelSplash* splash = EnterSplash();
    ASSERT_TRUE(splash);
    Run(1.0f);
    Tap();
    Run(0.85f);
    Tap();
    float before = splash->elapsed;
    Run(0.1f);
    // Still counting in the splash: neither tap moved it on.
    EXPECT_EQ(ActiveScene(), "Splash");
    EXPECT_GT(splash->elapsed, before);
    EXPECT_LT(splash->elapsed, 2.0f);
    Run(0.1f);
    Arrive();
    EXPECT_EQ(ActiveScene(), "Game");
}

TEST_F(SplashTest, ATapAfterTheMinimumWaitMovesOnAtOnce) {
    PanelSplash* splash = EnterSplash();
    ASSERT_TRUE(splash);
    splash->waitDuration = 10.0f;
    splash->waitDurationMin = 1.0f;
    Run(0.5f);
    Tap();
    Arrive();
    EXPECT_EQ(ActiveScene(), "Splash");
    Run(0.6f);
    Tap();
    Arrive();
    EXPECT_EQ(ActiveScene(), "Game");
    // The splash stopped listening when it moved on.
    EXPECT_EQ(Tavix::FallThroughCatcher::instance()->onClick.size(), 0u);
}

}  // namespace
