/*
 * Checks the exact names and parameters that the game's report calls put into the analytics log. A
 * test makes a series of H::Report calls, Events() turns the new log lines into short texts, and
 * these are compared in the order sent. Numbers arrive as strings, such as "amount":"2". The login
 * is compared field by field because its user id is not a fixed text.
 */
#include <memory>

#include "engine/core/World.h"
#include "game/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticControl.h"
#include "services/analytics/AnalyticsLines.h"
#include "services/social/SocialControl.h"

namespace {

using H = AnalyticHelper;

// A type private to this test, which the helper cannot know by name. ReportBuy and ReportUse
// therefore have to work with anything that offers these two members.
struct Offer {
    ProductItemType type;
    int amount;
};

class AnalyticHelperTest : public AnalyticsLinesTest {
protected:
    void SetUp() override {
        AnalyticsLinesTest::SetUp();
        // The world is created after the base fixture is ready and before the analytics start.
        // TearDown goes the other way round and drops it before the base cleans up.
        world = std::make_unique<Engine::World>();
        Tavix::AnalyticControl::Init({{"API_KEY", "ABCDEFGHIJ0123456789"}});
    }
    void TearDown() override {
        world.reset();
        AnalyticsLinesTest::TearDown();
    }
    // "NAME {params}" per event line, the compact form the expectations are written in.
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        // Lines of another kind carry no name and params to print, so they shrink to their kind.
        // That is how the "user" entry gets into the expected list.
        for (const auto& l : NewLines())
            out.push_back(l["kind"] == "event" ? l["name"].get<std::string>() + " " + l["params"].dump()
                                               : l["kind"].get<std::string>());
        return out;
    }
    std::unique_ptr<Engine::World> world;
};

TEST_F(AnalyticHelperTest, ScriptedGameSendsTheseLines) {
    // The bool picks the event: true sends TUTORIAL_START, false sends TUTORIAL_END, with the step
    // as its type.
    H::ReportTutorialAction(H::TutorialTypes::tutorial_show, true);
    H::ReportTutorialAction(H::TutorialTypes::first_drop, false);
    H::ReportGameStart(GameMode::Stage, 3);
    H::ReportButtonAction(H::EventNames::INGAME_ACTION, H::InGameActions::click_bomb);
    H::ReportBuy(Offer{ProductItemType::bomb, 2}, H::BuyLocations::ingame);
    H::ReportUse(Offer{ProductItemType::levelUp, 1});
    H::ReportRewardAdClick(H::RewardAdLocations::revive);
    H::ReportRewardAdEnd("revive");
    H::ReportGameContinue(GameMode::Default, 3, H::ContinueTypes::ad);
    H::ReportInterstitialAd(H::InterstitialAdLocations::levelup_odd);
    H::ReportCrossPromotion(H::CrossPromotionLocations::result, "com.other.game");
    H::ReportReviewAction(H::ReviewActions::star5);
    H::ReportButtonAction(H::EventNames::PAUSE_ACTION, H::PauseActions::exit);
    H::ReportButtonAction(H::EventNames::OPTION_ACTION, H::OptionActions::achievement);
    H::ReportButtonAction(H::EventNames::SHOP_ACTION, "gatcha");
    H::ReportGameFail(GameMode::Stage, 3);
    // The mode does not reach the log: clearing in Tutorial mode still sends STAGE_CLEAR with the
    // stage number.
    H::ReportGameClear(GameMode::Tutorial, 4);
    // Has to stay the last call. It writes two lines, the "user" line and then LOGIN, and the
    // checks below take LOGIN from the end of the log.
    H::ReportLogin();

    auto events = Events();
    const std::vector<std::string> expected{
        R"(TUTORIAL_START {"type":"tutorial_show"})",
        R"(TUTORIAL_END {"type":"first_drop"})",
        R"(STAGE_START {"stage":"3"})",
        R"(INGAME_ACTION {"button":"click_bomb"})",
        R"(BUY {"cid":"bomb","where":"ingame","amount":"2"})",
        R"(USE {"cid":"levelUp","success":"1","amount":"1"})",
        R"(AD_CLICK {"name":"revive"})",
        R"(AD_END {"name":"revive"})",
        R"(STAGE_CONTINUE {"stage":"3","name":"ad"})",
        R"(VIDEO_SHOW {"name":"levelup_odd"})",
        R"(CROSSPROMOTION_CLICK {"name":"result","app":"com.other.game"})",
        R"(REVIEW_ACTION {"button":"star5"})",
        R"(PAUSE_ACTION {"button":"exit"})",
        R"(OPTION_ACTION {"button":"achievement"})",
        R"(SHOP_ACTION {"button":"gatcha"})",
        R"(STAGE_FAIL {"stage":"3"})",
        R"(STAGE_CLEAR {"stage":"4"})",
        "user",
    };
    // Eighteen calls give nineteen lines, since the login writes two. Eighteen texts are listed,
    // and the one added here is LOGIN. This has to be an ASSERT because the loop indexes events by
    // the expected size.
    ASSERT_EQ(events.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(events[i], expected[i]) << i;
    auto lines = Lines();
    // Refers into the local copy of the lines, so that copy must stay alive for the checks below.
    const auto& login = lines.back();
    EXPECT_EQ(login["name"], "LOGIN");
    // Not signed in: the platform type of no platform, and the id set just before.
    EXPECT_EQ(login["params"]["platform"], "99");
    // The id must agree in three places: the event's parameter, the line's own uid and the social
    // control. If uid were missing, value() would give "" instead of throwing.
    EXPECT_EQ(login["params"]["user_id"], login.value("uid", ""));
    EXPECT_EQ(login["params"]["user_id"], Tavix::SocialControl::instance()->userId());
}

TEST_F(AnalyticHelperTest, StageStartIsTheSameForEveryMode) {
    for (GameMode m : {GameMode::Default, GameMode::Tutorial, GameMode::StageTutorial, GameMode::Stage})
        H::ReportGameStart(m, 12);
    EXPECT_EQ(Events(), std::vector<std::string>(4, R"(STAGE_START {"stage":"12"})"));
}

TEST(AnalyticHelperNames, MembersAreSentByTheirOwnNames) {
    EXPECT_EQ(H::Name(H::EventNames::AD_CLICK), "AD_CLICK");
    EXPECT_EQ(H::Name(H::EventNames::LEVELUP_ODD), "LEVELUP_ODD");
    EXPECT_EQ(H::Name(H::RewardAdLocations::stage), "stage");
    EXPECT_EQ(H::Name(H::TitleActions::start_l3), "start_l3");
    EXPECT_EQ(H::Name(H::ReviewLocations::levelup), "levelup");
    EXPECT_EQ(H::Name(H::AgreementActions::option_privacypolicy), "option_privacypolicy");
    EXPECT_EQ(H::Name(H::ResultActions::exit), "exit");
    // The value 2 belongs to no named member, so the lookup has to fall back to a text and not
    // read past its names.
    EXPECT_EQ(H::Name(static_cast<H::ContinueTypes>(2)), "unknown");
}

}  // namespace
