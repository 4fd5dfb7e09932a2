/*
 * Plays the reward panels through frames, clicks and a scripted ad network, and checks that each
 * reward is paid exactly once and at the right moment. A reward is first added to a queue in the
 * player data and moves to the balance later, when the coin burst starts, the panel closes or the
 * next start loads the data. The tests therefore read balance and queue at several points, and
 * wait out animations before they use the buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/widgets/UISprite.h"
#include "screens/offers/WidgetProductBuy.h"
#include "screens/rewards/PanelRewardAttend.h"
#include "screens/rewards/PanelRewardChef.h"
#include "screens/rewards/PanelRewardChest.h"
#include "screens/rewards/PanelRewardChestMore.h"
#include "screens/rewards/PanelRewardCoin.h"
#include "screens/rewards/PanelRewardLevelupChest.h"
#include "screens/rewards/PanelWorld.h"

namespace {

using RewardTest = PanelWorld;

ProductInfo Coins(int amount) { return {ProductItemType::coin, 0, amount, Money::NOT_AVAILABLE}; }

TEST_F(RewardTest, CoinCounterCountsUpFromTheOldBalanceWhileTheBalanceIsPaidAtTheStart) {
    SetCoins(1000);
    auto* p = Push<PanelRewardCoin>("reward_coin");
    p->Init(Coins(150));
    EXPECT_EQ(Data().GetCoin(), 1000) << "queued, not yet paid";
    EXPECT_EQ(Data().GetCoinQueue(), 150);
    EXPECT_EQ(Text(p->lblAmount), "+150");
    EXPECT_FALSE(Shown(p->widButtons.get()));

    std::vector<std::string> counter;
    bool paidWhileOldBalanceShows = false;
    // Capped at 240 frames, so a burst that never ends fails the assertion below instead of
    // hanging the test.
    for (int i = 0; i < 240 && p->coinBurstEnabled; ++i) {
        Frame();
        std::string shown = Text(p->widCoinBurst->lblCoin);
        // Looks only at frames where the burst plays and the label still shows the old balance:
        // the data must already hold 1150 then.
        if (p->widCoinBurst->isPlaying && shown == "1,000") paidWhileOldBalanceShows = Data().GetCoin() == 1150;
        // Keeps a text only when it changes, so the list holds the steps of the counter and not
        // one entry per frame.
        if (counter.empty() || counter.back() != shown) counter.push_back(shown);
        p->OnClick_Close();  // ignored while coins fly
    }
    ASSERT_FALSE(p->coinBurstEnabled) << "the burst ends";
    EXPECT_TRUE(paidWhileOldBalanceShows) << "the balance is paid when the burst starts";
    // Coins arrive one after another: the counter passes through values between the balances.
    ASSERT_GE(counter.size(), 4u);
    EXPECT_EQ(counter.front(), "1,000");
    EXPECT_EQ(counter.back(), "1,150");
    // Comparing as text works because every value from "1,000" to "1,150" has the same length; a
    // range crossing a digit more, such as 950 to 1,100, would not sort this way.
    EXPECT_TRUE(std::is_sorted(counter.begin(), counter.end()));
    EXPECT_EQ(TopType(), "reward_coin");
    Run(0.2f);
    EXPECT_TRUE(Shown(p->widButtons.get()));
    Click(p->btnClose.get());
    Run(1.0f);
    EXPECT_EQ(nav->panelCount(), 1);
    EXPECT_EQ(Data().GetCoin(), 1150) << "granted once, at the burst, not again at the close";
}

TEST_F(RewardTest, FlyingCoinsKeepTheFrameLoopAwake) {
    auto* p = Push<PanelRewardCoin>("reward_coin");
    p->Init(Coins(80));
    int awake = 0, playing = 0;
    for (int i = 0; i < 240 && p->coinBurstEnabled; ++i) {
        Frame();
        if (!p->widCoinBurst->isPlaying) continue;
        ++playing;
        // Adds 1 for each frame after which the world wants the next one at once.
        awake += world->SecondsUntilNeeded() == 0.0;
    }
    // Makes sure there were frames to judge; with none, the equality below would hold as 0 == 0.
    ASSERT_GT(playing, 30);
    EXPECT_EQ(awake, playing) << "every frame of the burst asks for the next";
}

TEST_F(RewardTest, KillBetweenQueueAndPaymentGrantsTheRewardOnceAtTheNextStart) {
    // No frame runs after Init, so the child dies with 150 queued and 1000 in the balance. The
    // balance is set inside the child because its store is the one read afterwards.
    auto next = RunKilled([this] {
        SetCoins(1000);
        Push<PanelRewardCoin>("reward_coin")->Init(Coins(150));
    });
    EXPECT_EQ(next->GetCoin(), 1150);
    EXPECT_EQ(next->GetCoinQueue(), 0);
    next.reset();
    // A second load would give 1300 if the first had saved the balance without emptying the queue.
    EXPECT_EQ(GameData::LoadDetached()->GetCoin(), 1150) << "applied once, saved with its queue";
}

TEST_F(RewardTest, AttendanceShowsMultipliedRewardsAndBurstsOnlyCoins) {
    SetCoins(10);
    auto* single = Push<PanelRewardAttend>("reward_attend");
    // The factor 2 applies to what is shown: 200 becomes 400. The panel does not queue the coins,
    // so the test does so below, and the counter ends at 10 + 400.
    single->Init({{ProductItemType::coin, 200}}, 2);
    EXPECT_TRUE(Shown(single->widReward.get()));
    EXPECT_FALSE(Shown(single->widRewards.get()));
    EXPECT_EQ(Text(single->lblAmount), "+400");
    EXPECT_EQ(single->coinIncrAmount, 400);
    EXPECT_FALSE(Shown(single->widButtons.get()));
    Data().IncrCoin(400, true);  // the attendance panel queues what it shows
    Run(4.0f);
    EXPECT_EQ(Text(single->widCoinBurst->lblCoin), "410");
    EXPECT_TRUE(Shown(single->widButtons.get()));
    Click(single->btnClose.get());
    Run(1.0f);

    auto* several = Push<PanelRewardAttend>("reward_attend");
    // Without coins there is no burst, and the rewards fill the list in the order given, each 3
    // doubled to 6.
    several->Init({{ProductItemType::levelUp, 3}, {ProductItemType::bomb, 3}}, 2);
    EXPECT_FALSE(Shown(several->widReward.get()));
    EXPECT_EQ(Text(several->lblAmounts[0]), "+6");
    EXPECT_EQ(Text(several->lblAmounts[1]), "+6");
    EXPECT_EQ(several->sprRewards[0]->spriteName(), "SkillLevelup");
    EXPECT_EQ(several->sprRewards[1]->spriteName(), "SkillBomb");
    EXPECT_FALSE(several->coinBurstEnabled);
    EXPECT_TRUE(Shown(several->widButtons.get())) << "no burst: the buttons show at once";
}

TEST_F(RewardTest, ChestWaitsForItsClipAndCoinsAndItsFurtherOfferGrantsOnce) {
    SetCoins(0);
    Data().IncrCoin(100, true);  // the play screen queued the chest's reward
    auto* chest = Push<PanelRewardChest>("reward_chest");
    chest->Init(ChestProduct{ProductItemType::coin, 100});
    EXPECT_EQ(Data().GetCoinQueue(), 100) << "the plain chest queues nothing itself";
    chest->GoBack();
    Frame();
    chest->GoBack();
    EXPECT_EQ(TopType(), "reward_chest") << "the back key waits for the chest";
    Run(4.0f);
    EXPECT_TRUE(chest->isReady);
    EXPECT_EQ(Data().GetCoin(), 100);
    // The offer is drawn, so it is read from the button, and before the click, as the chest goes
    // away along with its bonus.
    ChestProduct more{chest->btnAd->product.type, chest->btnAd->product.amount};
    // Read after the chest's own 100 coins were paid, so the differences below are the bonus
    // alone.
    int bombs = Data().GetItemBomb(), levelUps = Data().GetItemLevelUp(), coins = Data().GetCoin();

    chest->btnAd->Click();
    // The video must have been requested before it is answered; Answer does nothing while no
    // completion is pending.
    Opened();
    ads->Answer(true);
    Run(1.0f);
    ASSERT_EQ(TopType(), "reward_chest_more");
    auto* bonus = dynamic_cast<PanelRewardChestMore*>(Top());
    EXPECT_EQ(bonus->reward, more);
    Run(4.0f);
    bonus->GoBack();
    Run(1.5f);
    EXPECT_EQ(nav->panelCount(), 1) << "the chest closed right after its bonus";
    int got = more.type == ProductItemType::coin     ? Data().GetCoin() - coins
              : more.type == ProductItemType::bomb   ? Data().GetItemBomb() - bombs
                                                     : Data().GetItemLevelUp() - levelUps;
    EXPECT_EQ(got, more.amount);
    // An amount left in a queue would be paid a second time later.
    EXPECT_EQ(Data().GetCoinQueue() + Data().GetItemBombQueue() + Data().GetItemLevelUpQueue(), 0);
    std::vector<std::string> events = Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "CHEST_GET more"), events.end());
}

// The free claim closes the chest; a tap through the UI camera on its video offer while it closes
// must show no video and grant no further reward.
TEST_F(RewardTest, ATapOnAClosingChestReachesNothing) {
    for (const char* key : {"reward_chest", "reward_levelup_chest"}) {
        auto* chest = Push<VPanelRewardChest>(key);
        chest->Init(ProductInfo{ProductItemType::bomb, 0, 1, Money::NOT_AVAILABLE});
        Run(4.0f);
        ASSERT_TRUE(chest->isReady) << key;
        // Drops the events so far, so the list compared at the end holds only what the two taps
        // caused.
        Events();
        TapThroughCamera(chest->btnClaimFree.get());
        ASSERT_TRUE(chest->isClosing()) << key;
        // One frame is far less than the closing takes, so the second tap lands on a panel that is
        // still on screen.
        Frame();
        TapThroughCamera(chest->btnAd.get());
        Run(1.5f);
        EXPECT_EQ(nav->panelCount(), 1) << key;
        EXPECT_EQ(ads->shows, 0) << key;
        EXPECT_EQ(Events(), std::vector<std::string>{"CHEST_GET claim_free"}) << key;
    }
}

TEST_F(RewardTest, LevelUpChestQueuesItsRewardOnceOnInit) {
    SetCoins(0);
    // Kept as a base, since the player may already own bombs. Init queues 2 and the close pays
    // them: the result is base + 2, not + 4.
    int bombs = Data().GetItemBomb();
    auto* p = Push<PanelRewardLevelupChest>("reward_levelup_chest");
    p->Init(ProductInfo{ProductItemType::bomb, 0, 2, Money::DEFAULT_PRICE_AD});
    EXPECT_EQ(Data().GetItemBombQueue(), 2);
    Run(3.0f);
    Click(p->btnClaimFree.get());
    Run(1.0f);
    EXPECT_EQ(Data().GetItemBomb(), bombs + 2);
    EXPECT_EQ(Data().GetItemBombQueue(), 0);
    EXPECT_EQ(Events(), std::vector<std::string>{"CHEST_GET claim_free"});
}

TEST_F(RewardTest, ChefDrawPicksAChefThePlayerLacksAndSelectMakesItTheChosenOne) {
    auto* p = Push<PanelRewardChef>("reward_chef");
    p->Init(ProductInfo{ProductItemType::chef, 0, 1, Money::NOT_AVAILABLE});
    // Copied now, as the panel is gone by the time the selected chef is compared. The chef is
    // already unlocked once Init returns, before any frame has run.
    int drawn = p->unitId;
    EXPECT_NE(drawn, 0);
    EXPECT_TRUE(Data().IsUnlockedChef(drawn));
    // The select button is bound only once the panel has opened; an earlier click would do
    // nothing.
    Opened();
    Click(p->btnSelect.get());
    Run(1.0f);
    EXPECT_EQ(Data().GetSelectedChef(), drawn);
    EXPECT_EQ(nav->panelCount(), 1);
}

}  // namespace
