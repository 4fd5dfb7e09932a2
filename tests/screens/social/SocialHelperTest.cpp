/*
 * Checks how opening a leaderboard or achievement screen behaves when the player is signed in,
 * must sign in first, or never gets an answer. The fixture builds a navigation controller with a
 * blocker and one menu panel. Each flow test then picks the platform's answer through the
 * settings, calls the helper and steps time, reading the top panel, the blocker and the current
 * platform screen. The last tests follow a best score through the installed hook to the
 * leaderboard and check the achievement tables.
 */
#include <set>
#include <string>

#include "engine/sdk/games/GameServicesScreen.h"
#include "engine/core/Resources.h"
#include "game/data/GameData.h"
#include "game/data/GameDataHooks.h"
#include "screens/base/PanelBase.h"
#include "screens/social/SocialAchieveKeys.h"
#include "screens/social/SocialHelper.h"
#include "services/social/SocialFixture.h"
#include "ui/navigation/PanelPrefabs.h"

using Engine::GameServicesScreen;
using Outcome = Engine::GameServicesSettings::SignIn;

namespace {

class SocialHelperTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        nav = Tavix::UINavigationController::instance();
        auto* blocker = Engine::GameObject::Create("Blocker", nav->transform());
        nav->blockerPanel = Engine::Ref<Engine::UIPanel>(blocker->AddComponent<Engine::UIPanel>());
        // The blocker starts inactive, so Blocked() turns true only when the code under test
        // activates it.
        blocker->SetActive(false);
        Engine::Resources::RegisterTemplate("Test/SocialLogin", [] {
            auto* go = Engine::GameObject::Create("SocialLogin");
            // Created inactive, so a panel made from the template does not show before the
            // navigation controller opens it.
            go->SetActive(false);
            go->AddComponent<Engine::UIPanel>();
            go->AddComponent<PanelBase>();
            return go;
        });
        auto* table = Tavix::PanelPrefabs::instance();
        // Both panel types share one template because only their type strings matter here:
        // TopType() tells the menu from the wait panel.
        table->prefabs = {{"social_login", "Test/SocialLogin"}, {"menu", "Test/SocialLogin"}};
        Run(0.1f);
        menu = nav->PushPanel("menu");
        Run(0.5f);
    }
    void TearDown() override {
        // The current platform screen is reached through a static accessor, so one left open would
        // still be there for the next test's null checks.
        if (auto* s = GameServicesScreen::current()) s->Close();
        Tavix::PanelPrefabs::instance()->prefabs.clear();
        SocialTest::TearDown();
    }
    bool Blocked() const { return nav->GetBlockerPanel()->activeSelf(); }
    std::string TopType() const { return nav->panels.back() ? nav->panels.back()->panelType : ""; }

    Tavix::UINavigationController* nav = nullptr;
    Tavix::UIPanelController* menu = nullptr;
};

TEST_F(SocialHelperTest, SignedInOpensTheScreenAtOnceWithoutTheWaitPanel) {
    SignIn();
    SocialHelper::OpenLeaderboard(nav);
    EXPECT_EQ(TopType(), "menu");
    EXPECT_FALSE(Blocked());
    ASSERT_NE(GameServicesScreen::current(), nullptr);
    // With just the menu pushed the count is 2, so the same number here means nothing was stacked
    // on top of it.
    EXPECT_EQ(nav->panelCount(), 2);
}

// Not signed in: input is blocked at once and the wait panel covers the sign-in; on the answer
// both go, and the platform screen opens only after a successful sign-in.
TEST_F(SocialHelperTest, SignInFirstWithEachOutcome) {
    struct Case {
        Outcome outcome;
        bool opens;
        void (*open)(Tavix::UINavigationController*);
    };
    // Success comes last because it leaves the player signed in. A case after it would open its
    // screen at once and never show the wait panel.
    for (Case c : {Case{Outcome::Fail, false, &SocialHelper::OpenAchievement},
                   Case{Outcome::Cancel, false, &SocialHelper::OpenLeaderboard},
                   Case{Outcome::Succeed, true, &SocialHelper::OpenAchievement}}) {
        settings->signIn = c.outcome;
        c.open(nav);
        // Checked before any time runs: the block must be set within the call itself, while the
        // wait panel is looked for only after 0.1 seconds.
        EXPECT_TRUE(Blocked());
        Run(0.1f);
        EXPECT_EQ(TopType(), "social_login");
        Run(1.5f);
        EXPECT_EQ(TopType(), "menu");
        EXPECT_EQ(nav->panelCount(), 2);
        EXPECT_FALSE(Blocked());
        EXPECT_EQ(GameServicesScreen::current() != nullptr, c.opens);
        EXPECT_EQ(social->canUse(), c.opens);
    }
}

// A platform that never answers: the time-out releases the blocker and the wait panel; the menu
// beneath stays.
TEST_F(SocialHelperTest, TheTimeOutReleasesInput) {
    // The answer must come later than both runs together, or it would close the wait panel instead
    // of the time-out.
    settings->signInDelay = 60;
    SocialHelper::OpenLeaderboard(nav);
    Run(1.0f);
    EXPECT_EQ(TopType(), "social_login");
    Run(Tavix::SocialControl::LOGIN_TIMEOUT);
    EXPECT_EQ(TopType(), "menu");
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(GameServicesScreen::current(), nullptr);
}

// A wait panel that cannot be made must not let the answer pop the menu underneath.
TEST_F(SocialHelperTest, AMissingWaitPanelLeavesTheMenu) {
    // The table is replaced after SetUp has already opened the menu, so the menu stays up while
    // the lookup for the wait panel finds no entry.
    Tavix::PanelPrefabs::instance()->prefabs = {{"menu", "Test/SocialLogin"}};
    settings->signIn = Outcome::Fail;
    SocialHelper::OpenLeaderboard(nav);
    Run(1.5f);
    EXPECT_EQ(TopType(), "menu");
    EXPECT_EQ(nav->panelCount(), 2);
    EXPECT_FALSE(Blocked());
}

// A new best score of a run reaches the best-score leaderboard once the hook is installed.
TEST_F(SocialHelperTest, BestScoresReachTheLeaderboard) {
    SignIn();
    SocialHelper::InstallHooks();
    GameData* data = GameData::instance();
    data->ResetInGameData();
    // Set relative to the stored best, so the score is a new record whatever earlier runs have
    // saved.
    data->SetScore(data->GetScoreBest() + 1234);
    data->UpdateBestScore();
    Run(0.5f);
    // The hook is static and outlives the fixture. It is cleared before the first assertion that
    // could leave the test early.
    GameDataHooks::reportBestScore = nullptr;
    auto ranked = Engine::GameServices::Ranked(SocialAchieveKeys::LEADER_SCORE);
    ASSERT_EQ(ranked.size(), 1u);
    EXPECT_EQ(ranked[0].value, data->GetScoreBest());
}

TEST(SocialAchieveKeysTest, TenThresholdsPerTableAnd31DistinctIds) {
    std::set<std::string> ids{SocialAchieveKeys::LEADER_SCORE};
    struct Table {
        const std::vector<int>& scores;
        const std::vector<std::string>& keys;
        int first, last;
    };
    for (Table t : {Table{SocialAchieveKeys::ACHIEVE_UNLOCK_SCORES(), SocialAchieveKeys::ACHIEVE_UNLOCK_KEYS(), 5, 45},
                    Table{SocialAchieveKeys::ACHIEVE_FIND_SCORES(), SocialAchieveKeys::ACHIEVE_FIND_KEYS(), 10, 10000},
                    Table{SocialAchieveKeys::ACHIEVE_SCORE_SCORES(), SocialAchieveKeys::ACHIEVE_SCORE_KEYS(), 1000,
                          100000}}) {
        ASSERT_EQ(t.scores.size(), 10u);
        ASSERT_EQ(t.keys.size(), 10u);
        EXPECT_EQ(t.scores.front(), t.first);
        EXPECT_EQ(t.scores.back(), t.last);
        EXPECT_TRUE(std::is_sorted(t.scores.begin(), t.scores.end()));
        ids.insert(t.keys.begin(), t.keys.end());
    }
    // One leaderboard id plus three tables of ten keys gives 31. The set drops duplicates, so an
    // id used twice would make the count smaller.
    EXPECT_EQ(ids.size(), 31u);
}

}  // namespace
