/*
 * Checks how scores, ranks, achievements and profiles travel between the social control and the
 * game-services platform, and how a shared picture is written to disk. The tests start requests,
 * step the fixture's world with Run until the platform's delayed answers arrive, then compare the
 * callbacks with the state on both sides. Rank fetches share a static queue and cache, so the
 * order of calls decides what is queued, dropped or answered at once.
 */
#include "SocialFixture.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/sdk/games/GameServicesScreen.h"
#include "services/social/SocialShareImpl.h"

using Tavix::SocialControl;
using Tavix::SocialRanks;

namespace {

TEST_F(SocialTest, NotSignedInReportsNothingAndLoadsNothing) {
    // No frame is stepped here, so the four refusals have to come from inside the calls; the two
    // loads report theirs as an empty result.
    int refused = 0;
    social->SetScore("best", 10, [&](bool ok) { refused += !ok; });
    social->SetAchievement("a1", 50, [&](bool ok) { refused += !ok; });
    social->LoadScores("best", 1, 10, [&](auto ranks) { refused += !ranks; });
    social->LoadUserRanks("best", [&](auto ranks) { refused += !ranks; });
    EXPECT_EQ(refused, 4);
}

TEST_F(SocialTest, BestScoreReachesTheLeaderboardAndSurvivesARestart) {
    SignIn();
    social->SetScore("best", 1200, Record());
    social->SetScore("best", 800, Record());  // lower scores never replace the best
    Run(0.2f);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));

    Engine::GameServices::Restart();  // a new run: the platform reads its file again
    // The control outlives the platform's restart, so its flag is cleared by hand to make SignIn
    // go through a real sign-in again.
    social->isLoggedIn = false;
    SignIn();
    std::optional<SocialControl::UserRanks> page;
    social->LoadScores("best", 1, 10, [&](auto r) { page = r; });
    Run(0.2f);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->ranks.size(), 1u);
    EXPECT_EQ(page->ranks[0].score, 1200);
    EXPECT_EQ(page->ranks[0].rank, 1);
    EXPECT_EQ(page->me.rank, 1);
    EXPECT_EQ(page->total, 1u);
    social->ShowLeaderboard();
    auto* screen = Engine::GameServicesScreen::current();
    ASSERT_NE(screen, nullptr);
    // The first rank stands at index 1 of the screen's lines, not at index 0.
    EXPECT_EQ(screen->lines().at(1), "1.  Player   1200");
}

TEST_F(SocialTest, PageWithoutTheLocalPlayer) {
    SignIn();
    std::optional<SocialControl::UserRanks> page;
    social->LoadScores("empty-board", 1, 10, [&](auto r) { page = r; });
    Run(0.2f);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->ranks.empty());
    // Rank -1 with score 0 marks a player who has no entry on the board, while the uid is still
    // filled in.
    EXPECT_EQ(page->me.rank, -1);
    EXPECT_EQ(page->me.score, 0);
    EXPECT_EQ(page->me.uid, social->userId());
}

TEST_F(SocialTest, AchievementProgressIsReportedOnlyWhenItAdvances) {
    SignIn();
    social->SetAchievement("a1", 60);
    Run(0.2f);
    social->LoadAchievements();
    Run(0.2f);
    ASSERT_EQ(social->syncedAchievements.count("a1"), 1u);
    EXPECT_FLOAT_EQ(social->syncedAchievements["a1"].progress, 60);

    struct Step {
        float current;
        float platformAfter;
        bool syncedCompleted;
    };
    // The steps build on each other, starting from a synced 60: 50 is behind and leaves the
    // platform at 60, 99.5 advances without completing, and 100 completes. The caller hears true
    // even for the step that changes nothing.
    for (Step s : {Step{50, 60, false}, Step{99.5f, 99.5f, false}, Step{100, 100, true}}) {
        answers.clear();
        social->SetAchievement("a1", s.current, Record());
        Run(0.2f);
        EXPECT_EQ(answers, std::vector<bool>{true}) << s.current;
        EXPECT_DOUBLE_EQ(Engine::GameServices::data().achievements.at("a1").percentCompleted, s.platformAfter);
        EXPECT_EQ(social->syncedAchievements["a1"].completed, s.syncedCompleted) << s.current;
    }
}

TEST_F(SocialTest, ShowLeaderboardSignsInFirstAndOpensOnlyOnSuccess) {
    settings->signIn = Engine::GameServicesSettings::SignIn::Fail;
    social->ShowAchievements(Record());
    // The wait of 1.1 seconds outlasts the fixture's one-second sign-in delay.
    Run(1.1f);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Engine::GameServicesScreen::current(), nullptr);
    settings->signIn = Engine::GameServicesSettings::SignIn::Succeed;
    social->ShowAchievements(Record());
    Run(1.1f);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    ASSERT_NE(Engine::GameServicesScreen::current(), nullptr);
    EXPECT_EQ(Engine::GameServicesScreen::current()->title(), "Achievements");
}

TEST_F(SocialTest, ProfilesAreLoadedOnceAndCached) {
    SignIn();
    social->SetScore("best", 5);
    Run(0.2f);
    std::optional<std::vector<SocialControl::UserRank>> ranks;
    social->LoadUserRanks("best", [&](auto r) { ranks = r; });
    Run(0.5f);
    ASSERT_TRUE(ranks);
    EXPECT_EQ(ranks->at(0).name, "Player");
    std::optional<Engine::GameUserProfile> profile;
    social->isLoggedIn = false;  // a cached profile needs no platform
    social->LoadProfile(ranks->at(0).uid, [&](auto p) { profile = p; });
    // No frame has run since LoadProfile, so the profile was handed over inside the call.
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->userName, "Player");
}

TEST_F(SocialTest, RankFetchesRunOneAtATime) {
    SignIn();
    std::vector<std::string> heard;
    // The callback takes any result type and notes just its label, so the order of the answers can
    // be compared.
    auto note = [&](const char* who) { return [&heard, who](auto) { heard.push_back(who); }; };
    SocialRanks::Fetch("a", 1, 10, note("a1"));
    EXPECT_TRUE(SocialRanks::isRunning);
    SocialRanks::Fetch("b", 1, 10, note("b1"));
    SocialRanks::Fetch("b", 1, 10, note("b2"));  // already queued: dropped
    SocialRanks::Fetch("a", 1, 10, note("a2"));  // in flight, no longer queued: queued again
    // The queue now holds b1 and a2. The first fetch left it when it started, which is why a2 was
    // accepted while b2 was dropped.
    EXPECT_EQ(SocialRanks::queue.size(), 2u);
    Run(1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2"}));
    SocialRanks::Fetch("b", 1, 10, note("b3"));  // cached: at once
    EXPECT_EQ(heard.back(), "b3");
    EXPECT_FALSE(SocialRanks::isRunning);
}

TEST_F(SocialTest, WriteImageWritesAPngInTheDataFolder) {
    Engine::Texture picture(3, 2, Engine::Color32(10, 200, 30, 255));
    std::string path = Tavix::SocialShareImpl().WriteImage(picture, "picture.png");
    ASSERT_TRUE(std::filesystem::exists(path));
    // Compares the files themselves rather than the path text, so two spellings of one path still
    // match.
    EXPECT_TRUE(std::filesystem::equivalent(path, folder / "picture.png"));
    Engine::Image back = Engine::Png::Load(path);
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.GetPixel(1, 1), Engine::Color32(10, 200, 30, 255));
}

}  // namespace
