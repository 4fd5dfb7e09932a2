#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/G.h"
#include "screens/ads/PanelAdInterstitial.h"
#include "screens/ads/PanelAdRewardVideo.h"
#include "screens/rewards/PanelWorld.h"

namespace {

class AdWaitTest : public PanelWorld {
protected:
    PanelAdRewardVideo* PushVideo() {
        auto* p = Push<PanelAdRewardVideo>("ad_video");
        // Listening comes before Init, so a result handed back early, as may happen without an ad
        // service, is still counted.
        result = Listen<bool>(p);
        p->Init(AnalyticHelper::RewardAdLocations::revive);
        return p;
    }
    std::shared_ptr<Result<bool>> result;
};

TEST_F(AdWaitTest, EarnedRewardIsHandedBackAndTheAdFlagAndSoundFollowThePanel) {
    auto* p = PushVideo();
    EXPECT_TRUE(G::isOpenedAds);
    Opened();
    EXPECT_EQ(ads->shows, 1);
    p->GoBack();  // the back key is ignored while an ad is up
    Run(0.5f);
    EXPECT_EQ(TopType(), "ad_video");
    ads->Answer(true);
    Run(1.0f);
    EXPECT_EQ(result->calls, 1);
    EXPECT_TRUE(result->value);
    EXPECT_FALSE(G::isOpenedAds);
    EXPECT_EQ(nav->panelCount(), 1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"AD_CLICK", "AD_END"}));
}

TEST_F(AdWaitTest, FailuresHandBackFalseAndOnlyATimeOutShowsTheNotice) {
    struct Case {
        bool timedOut;
    };
    for (Case c : {Case{false}, Case{true}}) {
        ads->timedOut = c.timedOut;
        auto* p = PushVideo();
        Opened();
        ads->Answer(false);
        EXPECT_EQ(Shown(p->widFailed.get()), c.timedOut);
        EXPECT_EQ(Shown(p->widLoading.get()), !c.timedOut);
        if (c.timedOut) {
            // The notice stays up long enough to be read before the panel goes.
            Run(VPanelAdWait::kFailedNoticeSeconds - 0.25f);
            EXPECT_EQ(TopType(), "ad_video");
            EXPECT_TRUE(Shown(p->widFailed.get()));
            p->GoBack();
            EXPECT_EQ(result->calls, 0);
        }
        // In the timed-out case only 0.25 s of the notice are left, so one second covers them and
        // the closing.
        Run(1.0f);
        EXPECT_EQ(result->calls, 1);
        EXPECT_FALSE(result->value);
        EXPECT_EQ(Events(), std::vector<std::string>{"AD_CLICK"}) << "no reward end for a failure";
    }
}

TEST_F(AdWaitTest, NoAdServiceCompletesFalseAtOnce) {
    Tavix::AdControl::instance()->impl.reset();
    ads = nullptr;
    PushVideo();
    Run(1.5f);
    EXPECT_EQ(result->calls, 1);
    EXPECT_FALSE(result->value);
    EXPECT_FALSE(G::isOpenedAds);
}

TEST_F(AdWaitTest, CancelHandsBackFalseAndALateAnswerReachesNoOne) {
    auto* p = PushVideo();
    Opened();
    Click(p->btnCancel.get());
    EXPECT_EQ(ads->pending, nullptr) << "the pending request is dropped";
    // A reward that arrives after the cancel must change nothing: the result stays a single false
    // and no AD_END is logged.
    ads->Answer(true);
    Run(1.0f);
    EXPECT_EQ(result->calls, 1);
    EXPECT_FALSE(result->value);
    EXPECT_EQ(Events(), std::vector<std::string>{"AD_CLICK"});
}

TEST_F(AdWaitTest, InterstitialReportsItsLocationAndHandsBackTheOutcome) {
    auto* p = Push<PanelAdInterstitial>("ad_interstitial");
    auto r = Listen<bool>(p);
    p->Init(AnalyticHelper::InterstitialAdLocations::levelup_even);
    EXPECT_EQ(p->location, "levelup_even");
    Opened();
    ads->Answer(true);
    Run(1.0f);
    EXPECT_TRUE(r->value);
    EXPECT_EQ(Events(), std::vector<std::string>{"VIDEO_SHOW"});
}

TEST_F(AdWaitTest, SceneChangeWhileOpenClearsTheAdFlag) {
    PushVideo();
    Opened();
    // The flag is global and outlives the scene, so tearing the panel down has to clear it without
    // the usual close. Pointers to the panel are dead after this.
    world.reset();  // the scene goes with the panel on it, unclosed
    EXPECT_FALSE(G::isOpenedAds);
}

}  // namespace
