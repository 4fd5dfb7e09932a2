/*
 * Runs the stage panels for choosing, starting and clearing a stage on a simulated clock, and
 * checks what they leave behind in coins, counters, logged events and the panel stack. A test sets
 * up the saved data, pushes a panel, and then alternates clicks or back calls with stretches of
 * time so that animations and phases can pass. Goals, coins and the game mode outlive a single
 * panel, so the tests set what they depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/app/Game.h"
#include "screens/rewards/PanelRewardCoin.h"
#include "screens/rewards/PanelWorld.h"
#include "screens/stage/PanelSelectStage.h"
#include "screens/stage/PanelStageClear.h"
#include "screens/stage/PanelStageStart.h"

namespace {

using StageTest = PanelWorld;

TEST_F(StageTest, SkipOffersOpenAsTheirGoalsAreCleared) {
    struct Case {
        int lastCleared;
        bool second, third;
    };
    // The second offer opens at goal 11 and the third at 12, while the first shows in every case.
    // The goals are set in rising order.
    for (Case c : {Case{10, false, false}, Case{11, true, false}, Case{12, true, true}}) {
        Data().SetLastClearedGoal(c.lastCleared);
        ASSERT_EQ(Data().GetLastClearedGoal(), c.lastCleared);
        auto* p = Push<PanelSelectStage>("select_stage");
        Opened();
        EXPECT_TRUE(Shown(p->btnAd_BuyStage1)) << c.lastCleared;
        EXPECT_EQ(Shown(p->btnCoin_BuyStage2), c.second) << c.lastCleared;
        EXPECT_EQ(Shown(p->widLockedBuyStage2.get()), !c.second) << c.lastCleared;
        EXPECT_EQ(Shown(p->btnCoin_BuyStage3), c.third) << c.lastCleared;
        EXPECT_EQ(Shown(p->widLockedBuyStage3.get()), !c.third) << c.lastCleared;
        if (c.third) {
            EXPECT_EQ(p->btnCoin_BuyStage3->product.price, (Money{MoneyType::coin, 300}));
        }
        nav->PopPanel(p);
        Run(0.2f);
    }
}

TEST_F(StageTest, PaidSkipStartsAtItsGoalAndAFailedOneStays) {
    Data().SetLastClearedGoal(12);
    SetCoins(250);
    auto* p = Push<PanelSelectStage>("select_stage");
    Opened();
    p->btnCoin_BuyStage3->Click();  // 300: too few
    ASSERT_EQ(TopType(), "need_coin");
    Opened();
    Top()->GoBack();
    Run(1.0f);
    // The refused purchase must leave the skip id at -1, since any other value would start a stage
    // that was not paid for.
    EXPECT_EQ(Game::skipStageId, -1);
    p->btnCoin_BuyStage2->Click();  // 200
    EXPECT_EQ(Game::skipStageId, 2);
    // 250 - 200 = 50: the refused offer of 300 took nothing.
    EXPECT_EQ(Data().GetCoin(), 50);
    // Both clicks are logged, but a start event follows only the skip that was paid.
    EXPECT_EQ(Events(), (std::vector<std::string>{"TITLE_ACTION click_l3", "TITLE_ACTION click_l2",
                                                  "TITLE_ACTION start_l2"}));
    // The skip id is static, so it is put back to keep the bought skip out of later tests.
    Game::SetMode(GameMode::Default, -1);
}

TEST_F(StageTest, StageStartPlaysItsIntroOnceTheLoadingScreenHasGone) {
    for (bool loading : {true, false}) {
        Game::waitSceneLoaging = loading;
        auto* p = Push<PanelStageStart>("stage_start");
        auto r = Listen<bool>(p);
        p->Init(3);
        Run(1.0f);
        EXPECT_EQ(p->isReady, !loading);
        if (loading) {
            // The world reports how long it may idle. A waiting intro must ask to be stepped again
            // within about a tenth of a second, or it would notice the end of loading late.
            EXPECT_LE(world->SecondsUntilNeeded(), 0.11) << "a waiting intro looks again soon";
        }
        // Going back in the middle of the intro must neither cut it short nor add a second close,
        // as the single call counted below shows.
        p->GoBack();
        Game::waitSceneLoaging = false;
        Run(0.2f);
        EXPECT_TRUE(p->isReady);
        Run(2.5f);
        EXPECT_EQ(r->calls, 1) << "closed once at the intro's end";
        EXPECT_EQ(nav->panelCount(), 1);
    }
}

TEST_F(StageTest, StageClearPaysTheCappedRewardFreeThenRunsItsLastPhase) {
    SetCoins(0);
    Data().ResetInterstitial(3);
    auto* p = Push<PanelStageClear>("stage_clear");
    auto r = Listen<bool>(p);
    // Opening the panel already counts towards the interstitial, 3 to 4, before Init is called.
    EXPECT_EQ(Data().GetInterstitialCount(), 4);
    EXPECT_TRUE(Data().IsFirstClear());
    Engine::Transform* crate = Engine::GameObject::Create("Crate")->transform();
    Engine::Transform* guest = Engine::GameObject::Create("Guest")->transform();
    p->Init(25, crate, guest);
    // Goal 25 pays 100 for free, and the video offer is three times that.
    EXPECT_EQ(Text(p->lblFreeRewardAmount), "100");
    EXPECT_EQ(Text(p->lblAdRewardAmount), "300");
    Run(1.5f);
    ASSERT_TRUE(Shown(p->widPhase2.get()));
    p->GoBack();  // ignored
    Click(p->btnClose.get());
    Click(p->btnClose.get());  // taken once
    ASSERT_EQ(TopType(), "reward_coin");
    // The count is 1 with no panel pushed, so 3 means the clear panel and a single reward panel
    // despite the two clicks.
    EXPECT_EQ(nav->panelCount(), 3);
    Run(3.5f);
    Top()->GoBack();
    Run(0.3f);
    EXPECT_TRUE(Shown(p->widPhase3.get()));
    Run(1.5f);
    EXPECT_EQ(r->calls, 1);
    EXPECT_EQ(nav->panelCount(), 1);
    EXPECT_EQ(Data().GetCoin(), 100);
    EXPECT_EQ(Events(), std::vector<std::string>{"STAGE_RESULT_CLEAR_ACTION close"});
}

TEST_F(StageTest, CancelledVideoStillResetsTheWaitAndKeepsTheChoice) {
    Data().ResetInterstitial(3);
    auto* p = Push<PanelStageClear>("stage_clear");
    p->Init(5, nullptr, nullptr);
    Run(1.5f);
    p->btnAd->Click();
    Opened();
    ads->Answer(false);
    Run(1.0f);
    // Pushing the panel raised the count from 3 to 4. The video's answer sets it to 0 even though
    // the player earned nothing.
    EXPECT_EQ(Data().GetInterstitialCount(), 0);
    EXPECT_EQ(TopType(), "stage_clear");
    EXPECT_TRUE(Shown(p->widPhase2.get()));
}

}  // namespace
