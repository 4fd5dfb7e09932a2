/*
 * Drives interstitials, banners and consent through AdServiceNetwork, and then the AdControl front
 * with and without a back end. Most tests follow one path: change settings or country, Start the
 * service, ask for an ad, run frames past the half-second load, and check the visible state or the
 * recorded answers. Checks made with no frames in between show that a call takes effect at once.
 */
#include "AdFixture.h"
#include "engine/sdk/ads/BannerView.h"
#include "engine/sdk/ads/FullScreenAdView.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "services/ads/AdControl.h"

namespace {

// The load takes 0.5 s, inside the 5 s the show allows, and the view then opens and closes by
// itself.
TEST_F(AdTest, InterstitialOpenedAndClosedCompletesTrue) {
    auto& ads = Start();
    ads.ShowInterstitial(Record(), 5);  // the preload is still on its way: the show waits for it
    RunUntilAnswered();
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(AdTest, InterstitialClosedBeforeItOpenedCompletesFalse) {
    // Opening is put off to 5 s, so the Close below, one second into the test, comes before it.
    // The one-second run lets the preload arrive first, which gives the show a view to close.
    settings->openDelay = 5;
    auto& ads = Start();
    Run(1.0f);
    ads.ShowInterstitial(Record(), 5);
    ads.interstitialAd()->view()->Close();
    RunUntilAnswered();
    EXPECT_EQ(answers, std::vector<bool>{false});
}

// DE lies in the consent region. With no stored answer, the requests already made by the set-up
// must be marked non-personalised, and once the player agrees that extra disappears.
TEST_F(AdTest, ConsentIsNeverAssumed) {
    SetCountry("DE");
    auto& ads = Start();  // set-up without asking the player stores nothing
    EXPECT_FALSE(Tavix::EncryptedPlayerPrefs::HasKey(Tavix::AdServiceImpl::PF_KEY_GDPR_CONSENT));
    EXPECT_FALSE(ads.GetGDPRConsent());
    EXPECT_TRUE(ads.videoAd()->lastRequest().nonPersonalised());
    EXPECT_TRUE(ads.interstitialAd()->lastRequest().nonPersonalised());

    ads.SetGDPRConsent(true);
    EXPECT_TRUE(ads.GetGDPRConsent());
    EXPECT_TRUE(ads.CreateAdRequest().extras.empty());
    auto partners = Engine::MediationConsent::Get();
    EXPECT_EQ(partners.partner1Consent, "1");
    EXPECT_TRUE(partners.partner1GdprApplies);
    EXPECT_EQ(partners.partner2HasUserConsent, 1);
    EXPECT_EQ(partners.partner5ConsentStatus, 1);

    ads.SetGDPRConsent(false);
    EXPECT_TRUE(ads.CreateAdRequest().nonPersonalised());
    // Partner 5 is told 1 for consent and 2 for refusal; the 0 seen in the next test means it was
    // told nothing.
    EXPECT_EQ(Engine::MediationConsent::Get().partner5ConsentStatus, 2);

    // A damaged stored value is no consent either.
    Engine::PrefStore::Current().SetInt(Tavix::AdServiceImpl::PF_KEY_GDPR_CONSENT, 1);
    EXPECT_FALSE(ads.GetGDPRConsent());
}

TEST_F(AdTest, OutsideTheConsentRegionRequestsCarryNoExtraAndPartnersHearNothing) {
    auto& ads = Start();
    EXPECT_TRUE(ads.CreateAdRequest().extras.empty());
    ads.SetGDPRConsent(true);
    EXPECT_EQ(Engine::MediationConsent::Get().partner5ConsentStatus, 0);
}

// The delay is measured on the stepped clock, not in frames. Running 0.1 s therefore leaves the
// banner waiting, and setting clockOffset to 30 ends the wait at the routine's next look.
TEST_F(AdTest, BannerWaitsForTheFirstBannerDelay) {
    auto& ads = Start();
    ads.SetFirstBannerDelay(30);
    ads.ShowBanner(false);
    EXPECT_TRUE(ads.bannerWaiting());
    // A second request during the wait must not bring the banner up early.
    ads.ShowBanner(false);
    Run(0.1f);
    EXPECT_EQ(ads.bannerView(), nullptr);
    clockOffset = 30;
    Run(0.3f);  // the waiting routine looks a few times a second
    EXPECT_FALSE(ads.bannerWaiting());
    ASSERT_NE(ads.bannerView(), nullptr);
    Run(1.0f);
    EXPECT_TRUE(ads.isVisibleBanner());
    EXPECT_TRUE(ads.bannerView()->visible());
}

TEST_F(AdTest, BannerHideShowHide) {
    auto& ads = Start();
    ads.ShowBanner(false);
    Run(1.0f);
    // Visibility is collected after each call without running a frame, so all three changes have
    // to be immediate once the banner has loaded.
    std::vector<bool> seen;
    ads.HideBanner(false);
    seen.push_back(ads.isVisibleBanner());
    ads.ShowBanner(false);
    seen.push_back(ads.isVisibleBanner());
    ads.HideBanner(false);
    seen.push_back(ads.isVisibleBanner());
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(ads.bannerView()->visible());
}

TEST_F(AdTest, BannerHiddenWhileLoadingStaysHiddenWhenItLoads) {
    auto& ads = Start();
    ads.ShowBanner(false);
    // Six frames is 0.1 s of a 0.5 s load, so the hide arrives before the banner does. The full
    // second after it covers the load's end, which must not undo the hide.
    Run(0.1f);  // loading
    ads.HideBanner(false);
    Run(1.0f);
    EXPECT_FALSE(ads.isVisibleBanner());
    ASSERT_NE(ads.bannerView(), nullptr);
    EXPECT_FALSE(ads.bannerView()->visible());
    ads.ShowBanner(false);
    EXPECT_TRUE(ads.isVisibleBanner());
    EXPECT_TRUE(ads.bannerView()->visible());
}

// The view exists even after a failed load, but neither the service nor the view may report it as
// visible.
TEST_F(AdTest, FailedBannerStaysHidden) {
    settings->loadFailRate = 1;
    auto& ads = Start();
    ads.ShowBanner(false);
    Run(1.0f);
    EXPECT_FALSE(ads.isVisibleBanner());
    EXPECT_FALSE(ads.bannerView()->visible());
}

TEST_F(AdTest, AdControlWithoutBackEndAnswersFalse) {
    auto* control = Tavix::AdControl::instance();
    EXPECT_FALSE(control->isInited());
    EXPECT_FALSE(control->available());
    EXPECT_FALSE(control->isVisibleBanner());
    // With no back end both completions answer inside the call: no frame is run before the check.
    control->ShowRewardVideo(Record(), 5);
    control->ShowInterstitial(Record(), 5);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    // These two calls have no completion to check; they just have to return without a back end.
    control->ShowBanner();
    control->FetchAll();

    control->Init({{"VIDEO", "v"}}, true);
    EXPECT_TRUE(control->available());
    control->ShowRewardVideo(Record(), 5);
    // RunUntilAnswered would stop at once here because two answers are already recorded. This loop
    // waits for the third, for at most 600 frames or 10 s.
    for (int i = 0; i < 600 && answers.size() < 3; ++i) world.Step(kFrame);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
}

}  // namespace

namespace {

// Preloaded ads waiting for a show must not keep the frame loop from resting.
TEST_F(AdTest, IdleServiceLetsTheFrameLoopRest) {
    auto& ads = Start();
    ads.ShowBanner(false);
    Run(1.0f);
    ASSERT_TRUE(ads.videoAd()->IsLoaded());
    world.Step(kFrame);
    // A tenth of a second is about six frames, so anything that asks to run on every frame while
    // the ads sit loaded would fail this.
    EXPECT_GT(world.SecondsUntilNeeded(), 0.1);
}

}  // namespace
