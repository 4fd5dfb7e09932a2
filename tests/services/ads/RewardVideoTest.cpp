#include <atomic>
#include <thread>

#include "AdFixture.h"
#include "engine/sdk/ads/FullScreenAdView.h"

using Tavix::AdState;

namespace {

TEST_F(AdTest, RewardIsEarnedWhenTheCountdownEnds) {
    auto& ads = Start();
    Run(1.0f);  // the preload has arrived
    ASSERT_TRUE(ads.videoAd() && ads.videoAd()->IsLoaded());
    ads.ShowRewardVideo(Record(), 5);
    Engine::FullScreenAdView* view = ads.videoAd()->view();
    ASSERT_NE(view, nullptr);
    float start = view->secondsLeft();
    Run(0.5f);
    EXPECT_LT(view->secondsLeft(), start);  // counting down on screen
    EXPECT_FALSE(view->rewardEarned());
    RunUntilAnswered();
    EXPECT_EQ(answers, std::vector<bool>{true});
    // The finished show preloads the next video, which a later show takes without a load wait.
    Run(1.0f);
    ASSERT_TRUE(ads.videoAd() && ads.videoAd()->IsLoaded());
    ads.ShowRewardVideo(Record(), 5);
    EXPECT_NE(ads.videoAd()->view(), nullptr);
}

TEST_F(AdTest, SkippedVideoLosesTheReward) {
    auto& ads = Start();
    Run(1.0f);
    ads.ShowRewardVideo(Record(), 5);
    Run(0.3f);
    ads.videoAd()->view()->Close();  // the skip button
    Run(0.3f);
    EXPECT_TRUE(answers.empty());  // still waiting for a late reward
    RunUntilAnswered();
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(AdTest, EarnedRewardIsKeptWhenTheViewNeverCloses) {
    settings->autoCloseDelay = -1;  // the view stays after its countdown
    auto& ads = Start();
    ads.showCloseTimeout = 4;
    Run(1.0f);
    ads.ShowRewardVideo(Record(), 5);
    Run(3.0f);
    ASSERT_TRUE(ads.videoAd()->view()->rewardEarned());
    EXPECT_TRUE(answers.empty()) << "still open";
    Run(6.0f);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(world.FindObjectOfType<Engine::FullScreenAdView>(), nullptr);
}

// Outcomes that end a show with false, each made by the network's settings.
struct FailureCase {
    const char* name;
    float loadFailRate, showFailRate, openDelay, autoClose;
    bool preload;
    float videoSeconds = 1.0f;
};

class VideoFailureTest : public AdTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(VideoFailureTest, CompletesWithFalseOnce) {
    const auto& c = GetParam();
    settings->loadFailRate = c.loadFailRate;
    settings->showFailRate = c.showFailRate;
    settings->openDelay = c.openDelay;
    settings->autoCloseDelay = c.autoClose;
    settings->videoSeconds = c.videoSeconds;
    auto& ads = Start();
    ads.showOpenTimeout = 3;
    ads.showCloseTimeout = 4;
    if (c.preload) Run(1.0f);
    ads.ShowRewardVideo(Record(), 5);
    Run(12.0f);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(ads.isRequestVideoTimeout());
    // Whatever happened, no ad view is left on screen.
    EXPECT_EQ(world.FindObjectOfType<Engine::FullScreenAdView>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, VideoFailureTest,
                         ::testing::Values(FailureCase{"FailedToLoad", 1, 0, 0.1f, 0.2f, false},
                                           FailureCase{"FailedToShow", 0, 1, 0.1f, 0.2f, true},
                                           FailureCase{"NeverOpens", 0, 0, 100, -1, true, 100},
                                           FailureCase{"NeverClosesBeforeItsReward", 0, 0, 0.1f, -1, true, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdTest, LoadWithoutAnyEventTimesOut) {
    settings->loadDelayMin = settings->loadDelayMax = 20;
    auto& ads = Start();
    ads.ShowRewardVideo(Record(), 2);
    Run(1.9f);
    EXPECT_TRUE(answers.empty());
    Run(0.2f);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(ads.isRequestVideoTimeout());
    ads.ShowRewardVideo(Record(), 2);  // the next show clears the flag
    EXPECT_FALSE(ads.isRequestVideoTimeout());
}

TEST_F(AdTest, UnreachableNetworkAnswersAtOnceWithoutAnAd) {
    Engine::Network::OverrideReachable(false);
    auto& ads = Start();
    ads.ShowRewardVideo(Record(), 5);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(ads.videoAd(), nullptr);
}

TEST_F(AdTest, RewardReportedAfterTheCloseStillCounts) {
    auto& ads = Start();
    Run(1.0f);
    settings->autoCloseDelay = -1;
    ads.ShowRewardVideo(Record(), 5);
    auto* ad = ads.videoAd();
    ad->Emit(&Engine::AdListener::onAdOpening);
    ad->Emit(&Engine::AdListener::onAdClosed);  // closed, reward not yet reported
    Run(0.3f);
    ad->Emit(&Engine::AdListener::onUserEarnedReward);
    RunUntilAnswered(2);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(AdTest, FetchDuringAShowAnswersItFalse) {
    auto& ads = Start();
    ads.ShowRewardVideo(Record(), 5);  // loading on demand
    ads.FetchAll();
    EXPECT_EQ(answers, std::vector<bool>{false});
    Run(3.0f);
    EXPECT_EQ(answers.size(), 1u);  // the refetched ad shows nothing and answers nobody
    EXPECT_TRUE(ads.videoAd()->IsLoaded());
}

TEST_F(AdTest, SecondShowAnswersTheFirstFalse) {
    auto& ads = Start();
    std::vector<bool> first;
    ads.ShowRewardVideo([&](bool ok) { first.push_back(ok); }, 5);
    ads.ShowRewardVideo(Record(), 5);
    EXPECT_EQ(first, std::vector<bool>{false});
    RunUntilAnswered();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(first.size(), 1u);
}

TEST_F(AdTest, CancelDropsTheCompletionAndLaterEventsReachNobody) {
    auto& ads = Start();
    ads.ShowRewardVideo(Record(), 5);
    Run(0.2f);
    ads.CancelRewardVideo();
    Run(5.0f);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(world.FindObjectOfType<Engine::FullScreenAdView>(), nullptr);
}

// The network raises its events on its own thread while the frame loop drains the queue.
TEST_F(AdTest, StatesFromAnotherThreadAreAllDrainedOnePerFrame) {
    auto& ads = Start();
    Run(1.0f);
    auto* ad = ads.videoAd();
    ASSERT_TRUE(ad && ad->IsLoaded());
    int before = ads.handledStates(true);
    constexpr int kEvents = 600;
    std::atomic<bool> done{false};
    std::thread network([&] {
        for (int i = 0; i < kEvents; ++i) {
            ad->Emit(&Engine::AdListener::onAdLoaded);  // no show pending: the checker only takes it
            if (i % 50 == 0) std::this_thread::yield();
        }
        done = true;
    });
    // The network thread always ends, so frames are not bounded while it runs (a busy machine can
    // hold it back for thousands of simulated frames). Once it has ended, the states left must
    // drain: at worst one idle look of the checker (a quarter second) per state.
    const int framesPerIdleLook = static_cast<int>(0.25f / kFrame) + 2;
    int afterDone = 0;
    int leftAtDone = -1;
    bool overOne = false;
    while (!done || ads.pendingStates(true) > 0) {
        if (done && leftAtDone < 0) leftAtDone = static_cast<int>(ads.pendingStates(true));
        int handled = ads.handledStates(true);
        world.Step(kFrame);
        overOne = overOne || ads.handledStates(true) - handled > 1;
        if (leftAtDone >= 0 && ++afterDone > framesPerIdleLook * (leftAtDone + 1)) break;
    }
    network.join();
    EXPECT_FALSE(overOne) << "more than one state in a frame";
    EXPECT_EQ(ads.pendingStates(true), 0u) << "states are not being drained";
    EXPECT_EQ(ads.handledStates(true) - before, kEvents);
    EXPECT_TRUE(ads.checkerRunning(true));
}

}  // namespace
