/*
 * Checks the panel shown after a lost game: the ways out it offers, what a revive costs and what
 * the panel hands back to its listener. A test sets revives, coins or network first, opens the
 * panel through OpenAfter, and then reads the listener's result, the game data and the reported
 * events. A result of true means a revive and false a close without one; when the player leaves by
 * the exit button, the listener is not called.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/UIWidget.h"
#include "game/app/G.h"
#include "game/settings/GameSettings.h"
#include "screens/gameover/PanelGameOver.h"
#include "screens/offers/WidgetProductBuyMoney.h"
#include "screens/rewards/PanelWorld.h"

namespace {

class GameOverTest : public PanelWorld {
protected:
    // The revive count is set before the push because the offers and the price depend on it. Each
    // opening gets a new result, so its calls start again from 0.
    PanelGameOver* OpenAfter(int revives) {
        Data().ResetReviveCount(revives);
        auto* p = Push<PanelGameOver>("game_over");
        result = Listen<bool>(p);
        Opened();
        return p;
    }
    std::shared_ptr<Result<bool>> result;
};

TEST_F(GameOverTest, OffersFollowRevivesLeftAndTheNetwork) {
    struct Case {
        int revives;
        bool online;
        bool ad, coin, coinOnly, exit;
    };
    // Up to two revives used, the player may choose between video and coins; the third count
    // leaves coins alone, and from four only the exit is left. Being offline takes the video away,
    // so even at 0 revives the coin-only button replaces the pair.
    for (Case c : {Case{0, true, true, true, false, false}, Case{2, true, true, true, false, false},
                   Case{3, true, false, false, true, false}, Case{4, true, false, false, false, true},
                   Case{0, false, false, false, true, false}, Case{2, false, false, false, true, false}}) {
        Engine::Network::OverrideReachable(c.online);
        auto* p = OpenAfter(c.revives);
        std::string at = "revives " + std::to_string(c.revives) + (c.online ? " online" : " offline");
        EXPECT_EQ(Shown(p->btnAd), c.ad) << at;
        EXPECT_EQ(Shown(p->btnCoin), c.coin) << at;
        EXPECT_EQ(Shown(p->btnCoinOnly), c.coinOnly) << at;
        EXPECT_EQ(Shown(p->btnExit), c.exit) << at;
        EXPECT_TRUE(Shown(p->btnClose)) << at;
        nav->PopPanel(p);
        Run(0.2f);
    }
}

// The board behind stays visible and dimmed: the shade catches touches but never takes the
// button tints of hover or press.
TEST_F(GameOverTest, TheBackdropKeepsItsShadeUnderHoverAndPress) {
    auto* p = OpenAfter(0);
    Engine::UIWidget* shade = p->backdropWidget.get();
    Engine::UIButton* touch = p->backdropTouch.get();
    ASSERT_TRUE(shade && touch);
    // Read once the panel has opened, as the reference for the four steps below. An alpha under 1
    // is what lets the board show through.
    const Engine::Color dim = shade->color();
    ASSERT_LT(dim.a, 1.0f);
    struct Step {
        const char* what;
        bool hover, press;
    };
    for (Step s : {Step{"hover", true, false}, Step{"press", true, true}, Step{"release", true, false},
                   Step{"leave", false, false}}) {
        touch->OnHover(s.hover);
        touch->OnPress(s.press);
        // A tint could fade in over several frames, so some time passes before the colours are
        // compared.
        Run(0.5f);
        EXPECT_EQ(shade->color(), dim) << s.what;
    }
}

TEST_F(GameOverTest, CoinPriceFollowsTheRevivesUsed) {
    struct Case {
        int revives;
        const char* price;
    };
    // The price climbs with the revives used and stays at 1,000 from the third on. It is read from
    // btnCoinOnly even at counts where the panel does not show that button.
    for (Case c : {Case{0, "100"}, Case{1, "200"}, Case{2, "500"}, Case{3, "1,000"}, Case{7, "1,000"}}) {
        auto* p = OpenAfter(c.revives);
        auto* coin = dynamic_cast<WidgetProductBuyMoney*>(p->btnCoinOnly.get());
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(Text(coin->lblPrice), c.price) << c.revives;
        nav->PopPanel(p);
        Run(0.2f);
    }
}

TEST_F(GameOverTest, CoinReviveSpendsThePriceCountsTheReviveAndHandsBackTrue) {
    // 150 coins cover the first price of 100 but not a second payment, so a second click that got
    // through would open need_coin.
    SetCoins(150);
    auto* p = OpenAfter(0);
    p->btnCoin->Click();
    p->btnCoin->Click();  // the offer stays busy while its panel closes: no second payment
    EXPECT_NE(TopType(), "need_coin");
    Run(1.0f);
    EXPECT_EQ(result->calls, 1);
    EXPECT_TRUE(result->value);
    EXPECT_EQ(Data().GetReviveCount(), 1);
    EXPECT_EQ(Data().GetCoin(), 50);
    EXPECT_EQ(Events(), (std::vector<std::string>{"STAGE_RESULT_FAIL_ACTION revive", "USE", "BUY",
                                                  "USE", "STAGE_CONTINUE"}));
}

TEST_F(GameOverTest, TooFewCoinsOrAnUnwatchedVideoLeaveThePanelAndTheCountAlone) {
    // One coin short of the first price of 100.
    SetCoins(99);
    auto* p = OpenAfter(0);
    p->btnCoin->Click();
    ASSERT_EQ(TopType(), "need_coin");
    Opened();
    Top()->GoBack();
    Run(1.0f);
    p->btnAd->Click();
    Opened();
    ads->Answer(false);
    Run(1.0f);
    EXPECT_EQ(TopType(), "game_over");
    EXPECT_EQ(result->calls, 0);
    EXPECT_EQ(Data().GetReviveCount(), 0);
    EXPECT_EQ(Data().GetCoin(), 99);

    p->btnAd->Click();  // watched this time
    Opened();
    ads->Answer(true);
    Run(1.5f);
    EXPECT_TRUE(result->value);
    EXPECT_EQ(Data().GetReviveCount(), 1);
}

TEST_F(GameOverTest, BackKeyHandsBackFalseAndExitHandsBackNothing) {
    auto* p = OpenAfter(4);
    p->GoBack();
    Run(1.0f);
    EXPECT_EQ(result->calls, 1);
    EXPECT_FALSE(result->value);

    // Set by hand, so the check below can show that the exit clears it.
    G::isPaused = true;
    p = OpenAfter(4);
    Click(p->btnExit.get());
    Click(p->btnClose.get());  // a second way out in the same frame changes nothing more
    EXPECT_EQ(result->calls, 0) << "leaving changes the scene without closing the panel";
    EXPECT_FALSE(G::isPaused);
    EXPECT_EQ(Events(), std::vector<std::string>{"STAGE_RESULT_FAIL_ACTION exit"});
}

// A revive paid by a tap through the UI camera, then a second tap while the panel closes: the
// first tap decided the outcome, so the second pays nothing, opens nothing, reports nothing and
// hands back nothing more, whichever button it lands on.
TEST_F(GameOverTest, ATapOnTheClosingPanelReachesNothing) {
    struct Case {
        const char* name;
        int coins;
        // Picks the second tap's target from the panel of the running case, which does not exist
        // yet when the table is built.
        std::function<Engine::Component*(PanelGameOver*)> second;
    };
    const std::vector<std::string> onePayment{"STAGE_RESULT_FAIL_ACTION revive", "USE", "BUY", "USE",
                                              "STAGE_CONTINUE"};
    // With 300 coins, 200 are left after the first tap, enough for the second price, so a tap that
    // got through would show in the coin count. With 100 nothing is left, and it would open
    // need_coin instead.
    for (const Case& c : {Case{"same offer again", 300, [](PanelGameOver* p) { return p->btnCoin.get(); }},
                          Case{"same offer, no coins left", 100, [](PanelGameOver* p) { return p->btnCoin.get(); }},
                          Case{"video offer", 300, [](PanelGameOver* p) { return p->btnAd.get(); }},
                          Case{"exit", 300, [](PanelGameOver* p) { return p->btnClose.get(); }}}) {
        SetCoins(c.coins);
        auto* p = OpenAfter(0);
        // Reading the events empties the list, so the last check of the case sees this payment
        // alone.
        Events();
        TapThroughCamera(p->btnCoin.get());
        ASSERT_TRUE(p->isClosing()) << c.name;
        Frame();
        ASSERT_EQ(TopType(), "game_over") << c.name << ": still on its way out";
        TapThroughCamera(c.second(p));
        // The top panel's type is noted frame by frame for the failure message, which then shows a
        // panel that came and went within the 1.5 seconds.
        std::vector<std::string> tops;
        for (int i = 0; i < 90; ++i, Frame()) tops.push_back(TopType());
        EXPECT_EQ(nav->panelCount(), 1) << c.name << ": " << ::testing::PrintToString(tops);
        EXPECT_EQ(Data().GetCoin(), c.coins - 100) << c.name;
        EXPECT_EQ(Data().GetReviveCount(), 1) << c.name;
        EXPECT_EQ(result->calls, 1) << c.name;
        EXPECT_TRUE(result->value) << c.name;
        EXPECT_EQ(ads->shows, 0) << c.name;
        EXPECT_FALSE(nav->isChangingScene()) << c.name;
        EXPECT_EQ(Events(), onePayment) << c.name;
    }
}

TEST_F(GameOverTest, TheBackKeyClosesWithFalseButNotOnceExitWasChosen) {
    // This object owns the back key, so it has to exist before PressBack.
    AddSceneObject();
    OpenAfter(4);
    PressBack();
    Run(1.0f);
    ASSERT_EQ(result->calls, 1);
    EXPECT_FALSE(result->value);

    // Held as a Ref because the last check first asks whether the panel still exists.
    Engine::Ref<PanelGameOver> p(OpenAfter(4));
    Click(p->btnExit.get());
    ASSERT_TRUE(nav->isChangingScene());
    PressBack();
    Run(1.0f);
    EXPECT_EQ(result->calls, 0) << "the scene is being left; the play screen must not restart";
    EXPECT_TRUE(p && !p->willDispose());
}

TEST_F(GameOverTest, EveryGameOverCountsTowardsThePromotion) {
    int before = Data().GetCrossPromotionCount("common");
    // The first panel is popped without a choice being made and still counts, hence the rise by 2.
    nav->PopPanel(OpenAfter(0));
    OpenAfter(0);
    EXPECT_EQ(Data().GetCrossPromotionCount("common"), before + 2);
}

}  // namespace
