/*
 * Drives the ad classes through a World stepped by hand, so that loads, the video count and
 * callbacks fall at known moments. The fixture writes fixed timings into the shared settings,
 * Listen turns callbacks into words in a log, and Run steps the world; the tests then compare the
 * log and the state of the views. AdEventThread is also tested alone, with its clock moved by
 * Advance.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/sdk/ads/AdEventThread.h"
#include "engine/sdk/ads/AdNetwork.h"
#include "engine/sdk/ads/AdNetworkSettings.h"
#include "engine/sdk/ads/BannerView.h"
#include "engine/sdk/ads/FullScreenAdView.h"
#include "engine/sdk/ads/MediationTestSuite.h"
#include "engine/sdk/ads/RewardedAd.h"

namespace Engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(AdEventThread, RunsDueWorkOnItsOwnThreadInOrderBeforeAdvanceReturns) {
    AdEventThread events;
    std::vector<int> order;  // written only on the network's thread, read after Advance returns
    // Each call ands its own result in, so a single run on the wrong thread leaves the flag false
    // for good.
    std::atomic<bool> onOwnThread{true};
    auto note = [&](int n) {
        return [&, n] {
            onOwnThread = onOwnThread && events.IsOwnThread();
            order.push_back(n);
        };
    };
    // The latest item is posted first, so the expected 1, 2, 3 can come only from sorting by due
    // time, not from the order of the calls.
    events.Post(2.0, note(3));
    events.Post(1.0, note(1));
    events.Post(1.0, note(2));  // same moment: in the order posted
    events.Advance(0.5);
    EXPECT_TRUE(order.empty());
    events.Advance(1.0);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    events.Advance(5.0);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(onOwnThread);
    EXPECT_EQ(events.pending(), 0u);
}

// The network on the stepped clock, with loads of exactly half a second that never fail.
class AdNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // The tests write to the same settings object the ad code reads. Writing every value again
        // here undoes what an earlier test switched, such as the load fail rate.
        settings = AdNetworkSettings::Current();
        // Equal bounds leave no room for chance: a load is still pending after Run(0.4f) and done
        // after a further 0.2 seconds.
        settings->loadDelayMin = settings->loadDelayMax = 0.5f;
        settings->loadFailRate = 0;
        settings->showFailRate = 0;
        settings->openDelay = 0.1f;
        settings->videoSeconds = 2.0f;
        // A negative delay turns auto-close off, so a view stays open until Close is called.
        settings->autoCloseDelay = -1;
    }
    // Rounds to the nearest whole frame, so 0.6 seconds is 36 steps. Without the added half, a
    // quotient just under 36 would be cut to 35.
    void Run(float seconds) { world.Steps(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    // The callbacks keep a reference to the log, so it must outlive the ad; the tests declare it
    // first for that reason.
    AdListener Listen(std::vector<std::string>& log) {
        AdListener l;
        auto put = [&log](const char* e) { return [&log, e] { log.push_back(e); }; };
        l.onAdLoaded = put("loaded");
        l.onAdFailedToLoad = put("failedToLoad");
        l.onAdOpening = put("opening");
        l.onAdFailedToShow = put("failedToShow");
        l.onUserEarnedReward = put("reward");
        l.onAdClosed = put("closed");
        return l;
    }

    World world;
    std::shared_ptr<AdNetworkSettings> settings;
};

TEST_F(AdNetworkTest, RewardedVideoCountsDownEarnsThenClosesOnTheButton) {
    std::vector<std::string> log;
    RewardedAd ad("video");
    ad.SetListener(Listen(log));
    ad.Load({});
    Run(0.4f);
    EXPECT_FALSE(ad.IsLoaded());
    Run(0.2f);
    ASSERT_TRUE(ad.IsLoaded());
    ad.Show();
    EXPECT_FALSE(ad.IsLoaded());  // one show per load
    FullScreenAdView* view = ad.view();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->canClose());
    Run(2.1f);
    EXPECT_TRUE(view->rewardEarned());
    EXPECT_TRUE(view->canClose());
    Run(3.0f);  // auto-close is off: it waits for the button
    EXPECT_EQ(ad.view(), view);
    view->Close();
    Run(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "opening", "reward", "closed"}));
    EXPECT_EQ(ad.view(), nullptr);
}

TEST_F(AdNetworkTest, SkipLosesTheRewardAndAFailedShowIsReported) {
    std::vector<std::string> log;
    RewardedAd ad("video");
    ad.SetListener(Listen(log));
    // The show fail rate is 0, so this failure comes from the missing load and not from chance.
    ad.Show();  // nothing loaded
    Run(0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"failedToShow"});
    ad.Load({});
    Run(0.6f);
    ad.Show();
    Run(1.0f);
    ad.view()->Close();  // the skip button, before the count ends
    Run(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"failedToShow", "loaded", "opening", "closed"}));
}

TEST_F(AdNetworkTest, DestroyedAdRaisesNothingMoreAndLosesItsView) {
    std::vector<std::string> log;
    auto ad = std::make_unique<RewardedAd>("video");
    ad->SetListener(Listen(log));
    ad->Load({});
    Run(0.6f);
    ad->Show();
    // No frame has run since Show, so the opening is still pending here. It must be dropped with
    // the ad, which is why the log ends at "loaded".
    ad.reset();
    Run(1.0f);
    EXPECT_EQ(log, std::vector<std::string>{"loaded"});
    EXPECT_EQ(world.FindObjectOfType<FullScreenAdView>(), nullptr);
}

TEST_F(AdNetworkTest, LoadedBannerShowsItselfAndHides) {
    std::vector<std::string> log;
    BannerView banner("banner", BannerView::AdSize::Banner, BannerView::AdPosition::Bottom);
    banner.SetListener(Listen(log));
    banner.Load(AdRequest{}.AddExtra("npa", "1"));
    EXPECT_TRUE(banner.lastRequest().nonPersonalised());
    // Load alone leaves the banner hidden; it appears when the load completes, with no call to
    // Show.
    EXPECT_FALSE(banner.visible());
    Run(0.6f);
    EXPECT_EQ(log, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(banner.visible());
    banner.Hide();
    EXPECT_FALSE(banner.visible());
    banner.Show();
    EXPECT_TRUE(banner.visible());
}

TEST_F(AdNetworkTest, TestSuiteSwitchesStepTheRunningSettings) {
    AdNetwork::Initialize([] {});
    auto* suite = MediationTestSuite::Open();
    EXPECT_EQ(MediationTestSuite::Open(), suite);  // one at a time
    std::vector<float> rates;
    for (int i = 0; i < 5; ++i) {
        suite->CycleLoadFailRate();
        rates.push_back(settings->loadFailRate);
    }
    // The rate starts at the 0 from SetUp and wraps after 1.0; the fifth press shows that the
    // cycle starts over.
    EXPECT_EQ(rates, (std::vector<float>{0.1f, 0.5f, 1.0f, 0.0f, 0.1f}));
    suite->ToggleAutoClose();
    EXPECT_GE(settings->autoCloseDelay, 0);
    suite->Close();
    Run(0.1f);
    EXPECT_EQ(MediationTestSuite::current(), nullptr);
}

}  // namespace
}  // namespace Engine
