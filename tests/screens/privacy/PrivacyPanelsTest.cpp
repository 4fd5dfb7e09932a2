/*
 * Checks that the privacy panels show the buttons that fit the region and the stored consent, and
 * that a click changes that consent. The fixture puts a real ad service behind AdControl and picks
 * the region through the process locale. Each test sets the consent first, opens a panel, clicks,
 * and then reads the consent, the panel stack and the log of pressed buttons.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/device/DeviceUtil.h"
#include "screens/options/MenuFixture.h"
#include "screens/privacy/PanelAgreement.h"
#include "screens/privacy/PanelPrivacyPolicy.h"
#include "services/ads/AdControl.h"
#include "services/ads/AdServiceImpl.h"

namespace {

class Privacy : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        Tavix::AdControl::instance()->impl = std::make_unique<Tavix::AdServiceImpl>();
    }
    void TearDown() override {
        Tavix::AdControl::instance()->impl.reset();
        // The locale belongs to the whole process, so it is put back for the tests that follow.
        SetCountry("US");
        MenuWorld::TearDown();
    }
    static void SetCountry(const char* country) {
        setenv("LC_ALL", (std::string("en_") + country + ".UTF-8").c_str(), 1);
        // The returned code is dropped: the call is made so that the device layer takes up the
        // locale just set.
        Tavix::DeviceUtil::GetCountryCode(true);
    }
    static bool Shown(const Engine::Ref<Engine::UIButton>& b) { return b->gameObject()->activeSelf(); }
};

TEST_F(Privacy, ButtonsFollowTheRegionAndTheConsent) {
    struct Case {
        const char* country;
        bool consent;
        bool agree, withdraw, policy;
    };
    // In the US the consent changes nothing and only the policy button shows. In DE that button is
    // hidden, and exactly one of agree and withdraw shows, depending on the consent.
    for (Case c : {Case{"US", false, false, false, true}, Case{"US", true, false, false, true},
                   Case{"DE", false, true, false, false}, Case{"DE", true, false, true, false}}) {
        SCOPED_TRACE(std::string(c.country) + (c.consent ? " consent" : " none"));
        SetCountry(c.country);
        Tavix::AdControl::instance()->SetGDPRConsent(c.consent);
        auto* panel = Open<PanelPrivacyPolicy>("privacy_policy");
        EXPECT_EQ(Shown(panel->btnAgree), c.agree);
        EXPECT_EQ(Shown(panel->btnWithdraw), c.withdraw);
        EXPECT_EQ(Shown(panel->btnPrivacyPolicy), c.policy);
        nav->PopPanel();
        Frame();
    }
}

TEST_F(Privacy, AgreeAndWithdrawSwapAtOnceStoreTheConsentAndKeepThePanelOpen) {
    SetCountry("DE");
    auto* ads = Tavix::AdControl::instance();
    ads->SetGDPRConsent(false);
    auto* panel = Open<PanelPrivacyPolicy>("privacy_policy");
    // Reading the log also empties it, so the check further down sees only the two clicks of this
    // test.
    Buttons();
    Click(panel->btnAgree);
    EXPECT_TRUE(ads->GetGDPRConsent());
    EXPECT_EQ(Engine::PrefStore::Current().GetInt(Tavix::AdServiceImpl::PF_KEY_GDPR_CONSENT), 1);
    EXPECT_FALSE(Shown(panel->btnAgree));
    EXPECT_TRUE(Shown(panel->btnWithdraw));
    Click(panel->btnWithdraw);
    EXPECT_FALSE(ads->GetGDPRConsent());
    EXPECT_TRUE(Shown(panel->btnAgree));
    // Gives a closing panel time to leave the stack, so that finding it still on top means
    // something.
    Run(0.5f);
    EXPECT_EQ(nav->topPanel(), panel);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"AGREEMENT_ACTION option_agree", "AGREEMENT_ACTION option_withdraw"}));

    // The mask opens the policy page even in DE, where the policy button itself is hidden.
    Click(panel->btnPrivacyPolicyMask);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/privacy"});
    EXPECT_EQ(nav->topPanel(), panel);
}

TEST_F(Privacy, TheConsentQuestionStoresTheAnswerAndIgnoresTheBackKey) {
    auto* ads = Tavix::AdControl::instance();
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        // Starts from the opposite answer, so that the check passes only if the click really
        // stored something.
        ads->SetGDPRConsent(!yes);
        auto* panel = Open<PanelAgreement>("agreement");
        Buttons();
        Back();
        Run(0.5f);
        ASSERT_EQ(nav->topPanel(), panel) << "the back key closed the question";
        Click(yes ? panel->btnYes : panel->btnNo);
        Run(0.5f);
        // The answer closes the question and leaves the one panel beneath it.
        EXPECT_EQ(nav->panelCount(), 1);
        EXPECT_EQ(ads->GetGDPRConsent(), yes);
        EXPECT_EQ(Buttons(), std::vector<std::string>{yes ? "AGREEMENT_ACTION first_agree" : "AGREEMENT_ACTION first_withdraw"});
    }
}

}  // namespace
