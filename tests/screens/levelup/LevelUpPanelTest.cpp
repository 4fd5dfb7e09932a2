/*
 * Drives the two level-up panels through their buttons and the back key and checks what reaches
 * the shared game data. Each test pushes a panel, calls Init with the level and the reward, waits
 * for it to open and then taps. Outcomes are read from the coin and bomb balances, the
 * interstitial count, the panel stack and the analytics lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/UISprite.h"
#include "screens/levelup/PanelLevelUpEven.h"
#include "screens/levelup/PanelLevelUpOdd.h"
#include "screens/rewards/PanelRewardLevelupChest.h"
#include "screens/rewards/PanelWorld.h"

namespace {

using LevelUpTest = PanelWorld;

TEST_F(LevelUpTest, EvenPanelShowsTheRewardOnBackAndHandsBackTheLevelOnlyWhenClaimed) {
    Data().ResetInterstitial(5);
    auto* p = Push<PanelLevelUpEven>("level_up_even");
    auto r = Listen<int>(p);
    p->Init(4, 7);
    // Init itself adds one to the interstitial count, so 5 becomes 6 before anything is tapped.
    EXPECT_EQ(Data().GetInterstitialCount(), 6);
    EXPECT_EQ(Text(p->lblLevel), "4");
    EXPECT_TRUE(Shown(p->widLevel.get()));
    EXPECT_FALSE(Shown(p->widReward.get()));
    Opened();
    // Two presses in a row may at most move from the level page to the reward page; the claim
    // button is what ends the panel.
    p->GoBack();
    p->GoBack();
    Run(0.5f);
    EXPECT_EQ(TopType(), "level_up_even") << "the back key never closes it";
    EXPECT_FALSE(Shown(p->widLevel.get()));
    EXPECT_TRUE(Shown(p->widReward.get()));
    Click(p->btnClaimFree.get());
    Run(1.0f);
    EXPECT_EQ(r->calls, 1);
    EXPECT_EQ(r->value, 7);
    EXPECT_EQ(Events(), std::vector<std::string>{"LEVELUP_EVEN claim_free"});
}

TEST_F(LevelUpTest, OddPanelDeclineGrantsNothingButAppliesTheQueue) {
    SetCoins(0);
    Data().IncrCoin(30, true);  // left by another panel
    Data().ResetInterstitial(2);
    auto* p = Push<PanelLevelUpOdd>("level_up_odd");
    p->Init(5, ChestProduct{ProductItemType::levelUpTop, 1});
    EXPECT_EQ(p->sprReward->spriteName(), "SkillBomb") << "a kind without an icon keeps the authored one";
    EXPECT_EQ(Data().GetInterstitialCount(), 3);
    Opened();
    // The first tap leaves the panel up so that No can be tapped, and both taps together give the
    // single close report checked below.
    Click(p->btnClose.get());
    Click(p->btnNo.get());
    Run(1.0f);
    EXPECT_EQ(nav->panelCount(), 1);
    // The 30 queued coins reach the balance when the panel goes (0 + 30); the declined reward adds
    // nothing.
    EXPECT_EQ(Data().GetCoin(), 30);
    EXPECT_EQ(Events(), std::vector<std::string>{"LEVELUP_ODD close"});
}

TEST_F(LevelUpTest, OddPanelVideoGrantsTheRewardThroughTheLevelUpChestOnce) {
    Data().ResetInterstitial(4);
    int bombs = Data().GetItemBomb();
    auto* p = Push<PanelLevelUpOdd>("level_up_odd");
    p->Init(3, ChestProduct{ProductItemType::bomb, 2});
    EXPECT_EQ(Text(p->lblAmount), "+2");
    EXPECT_EQ(p->sprReward->spriteName(), "SkillBomb");
    Opened();
    Click(p->btnClose.get());
    p->btnAd->Click();
    Opened();
    ads->Answer(true);
    Run(1.0f);
    ASSERT_EQ(TopType(), "reward_levelup_chest");
    EXPECT_EQ(Data().GetInterstitialCount(), 0) << "a watched video resets the wait";
    // The two bombs wait in the queue until the chest is claimed; then the balance rises by 2 and
    // the queue drops to 0.
    EXPECT_EQ(Data().GetItemBombQueue(), 2);
    Run(3.0f);
    Click(dynamic_cast<PanelRewardLevelupChest*>(Top())->btnClaimFree.get());
    Run(1.5f);
    EXPECT_EQ(nav->panelCount(), 1) << "the odd panel closes once its reward is taken";
    EXPECT_EQ(Data().GetItemBomb(), bombs + 2);
    EXPECT_EQ(Data().GetItemBombQueue(), 0);
}

TEST_F(LevelUpTest, OddPanelStaysWhenTheVideoFails) {
    auto* p = Push<PanelLevelUpOdd>("level_up_odd");
    p->Init(3, ChestProduct{ProductItemType::coin, 100});
    Opened();
    p->btnAd->Click();
    Opened();
    ads->Answer(false);
    Run(1.0f);
    EXPECT_EQ(TopType(), "level_up_odd");
}

}  // namespace
