/*
 * Exercises the offer buttons that sell a product for coins or for watched videos, from the tap to
 * the final callback. The fixture builds an offer on a bare object and records its three
 * callbacks: the click, the purchase result and the completion. Tests set a balance, tap, and then
 * compare those records with the coins left and the panel on top. Purchase and completion are kept
 * apart because completion can wait for a feedback or notice panel to close, while some failures
 * reach completion alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIWidget.h"
#include "screens/offers/WidgetProductBuyAd.h"
#include "screens/offers/WidgetProductBuyMoney.h"
#include "screens/rewards/PanelNeedCoin.h"
#include "screens/rewards/PanelRewardCoin.h"
#include "screens/rewards/PanelWorld.h"

namespace {

// An offer button on a plain object, authored as a screen would author it.
class OfferTest : public PanelWorld {
protected:
    // Builds an offer with its button, its panel names and one child for each look. The default
    // feedback name, UNKNOWN, passes the set-up check, so tests that don't care about feedback can
    // leave it out.
    template <class T = WidgetProductBuy>
    T* MakeOffer(const std::string& feedback = "UNKNOWN", const std::string& notEnough = "need_coin") {
        Engine::GameObject* go = Engine::GameObject::Create("Offer");
        // The object stays inactive until its fields are set, because the offer checks its set-up
        // when it wakes. Waking it earlier would check a button and panel names that are not
        // assigned yet.
        go->SetActive(false);
        go->AddComponent<Engine::UIWidget>()->raycastTarget = true;
        auto* button = go->AddComponent<Engine::UIButton>();
        T* offer = go->AddComponent<T>();
        offer->btnBuy = button;
        offer->completeFeedbackPanelType = feedback;
        offer->notEnoughPanelType = notEnough;
        // These members are overwritten by each call, so in a test that makes several offers they
        // belong to the latest one.
        on = Engine::GameObject::Create("On", go->transform());
        off = Engine::GameObject::Create("Off", go->transform());
        offer->widEnabledChildren = {Engine::Ref<Engine::GameObject>(on)};
        offer->widDisabledChildren = {Engine::Ref<Engine::GameObject>(off)};
        go->SetActive(true);
        return offer;
    }
    // The callbacks write to fixture members, so the results of all offers made in one test
    // collect in the same lists, in the order they arrive.
    void Init(WidgetProductBuy* offer, const ProductInfo& product) {
        offer->Init(
            product, "shop", [this] { ++clicks; }, [this](bool ok) { purchased.push_back(ok); },
            [this](bool ok) { completed.push_back(ok); });
    }
    // The product grants 50 coins, whatever the price. Tests can therefore tell the price taken
    // from the product given: with 200 coins and a price of 200 the balance goes to 0 and later to
    // 50.
    static ProductInfo CoinOffer(int price) { return {ProductItemType::coin, 0, 50, Money{MoneyType::coin, price}}; }

    int clicks = 0;
    std::vector<bool> purchased, completed;
    Engine::GameObject* on = nullptr;
    Engine::GameObject* off = nullptr;
};

TEST_F(OfferTest, CoinPriceOfTheWholeBalanceSucceedsAndCompletesWhenTheFeedbackCloses) {
    // Balance equals price, the lowest balance that must still be accepted; the next test covers
    // one coin less.
    SetCoins(200);
    auto* offer = MakeOffer("reward_coin");
    Init(offer, CoinOffer(200));
    offer->Click();
    offer->Click();  // a second tap while the first purchase runs
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(purchased, std::vector<bool>{true});
    EXPECT_EQ(Data().GetCoin(), 0);
    ASSERT_EQ(TopType(), "reward_coin");
    EXPECT_TRUE(completed.empty()) << "completion waits for the feedback panel";
    EXPECT_TRUE(offer->isWaitingBuy);

    Run(3.0f);  // opening and the coin burst
    Top()->GoBack();
    Run(1.0f);
    EXPECT_EQ(completed, std::vector<bool>{true});
    EXPECT_FALSE(offer->isWaitingBuy);
    EXPECT_EQ(Data().GetCoin(), 50) << "the feedback panel granted the product once";
    EXPECT_EQ(Data().GetCoinQueue(), 0);
}

TEST_F(OfferTest, OneCoinShortShowsTheNoticeSpendsNothingAndFailsWhenItCloses) {
    SetCoins(199);
    auto* offer = MakeOffer("reward_coin");
    Init(offer, CoinOffer(200));
    offer->Click();
    // A shortage never reaches the purchase callback, not even with false; the caller hears of it
    // only through completion once the notice has closed.
    EXPECT_TRUE(purchased.empty());
    ASSERT_EQ(TopType(), "need_coin");
    EXPECT_TRUE(completed.empty());
    Opened();
    Click(dynamic_cast<PanelNeedCoin*>(Top())->btnClose.get());
    Run(1.0f);
    EXPECT_EQ(completed, std::vector<bool>{false});
    EXPECT_EQ(Data().GetCoin(), 199);
    EXPECT_EQ(nav->panelCount(), 1);
}

TEST_F(OfferTest, DisabledLookFollowsAffordability) {
    SetCoins(10);
    auto* offer = MakeOffer<WidgetProductBuyMoney>();
    offer->useDisableState = true;
    offer->lblPrice = Engine::GameObject::Create("Price", offer->transform())->AddComponent<Engine::UILabel>();
    Init(offer, CoinOffer(1500));
    EXPECT_FALSE(offer->isEnabled());
    EXPECT_FALSE(Shown(on));
    EXPECT_TRUE(Shown(off));
    EXPECT_EQ(offer->lblPrice->text(), "1,500");
    SetCoins(1500);
    // The offer is asked to work out its look again after the balance has changed; the return
    // value agrees with isEnabled.
    EXPECT_TRUE(offer->UpdateStatus());
    EXPECT_TRUE(offer->isEnabled());
    EXPECT_TRUE(Shown(on));
    EXPECT_FALSE(Shown(off));
}

TEST_F(OfferTest, EnabledLookFollowsTheBuyPredicateOnlyWhenAskedTo) {
    struct Case {
        bool usePredicate, predicate, enabled;
    };
    // With 500 coins against a price of 100 the offer is affordable in every case, so only the
    // predicate can disable it. The third case says no but is not consulted for the look, and the
    // button stays enabled.
    SetCoins(500);
    for (Case c : {Case{true, false, false}, Case{true, true, true}, Case{false, false, true}}) {
        auto* offer = MakeOffer();
        offer->useDisableState = true;
        offer->usePredicateFunc = c.usePredicate;
        // Set before Init, so that the first look already takes the predicate into account.
        offer->SetBuyPredicate([&c](const ProductInfo&) { return c.predicate; });
        Init(offer, CoinOffer(100));
        std::string at = std::string("use ") + (c.usePredicate ? "yes" : "no") + ", says " + (c.predicate ? "yes" : "no");
        EXPECT_EQ(offer->isEnabled(), c.enabled) << at;
        EXPECT_EQ(Shown(on), c.enabled) << at;
        EXPECT_EQ(Shown(off), !c.enabled) << at;
    }
}

TEST_F(OfferTest, RefusedPredicateFailsThroughBothCallbacksAndSpendsNothing) {
    SetCoins(500);
    auto* offer = MakeOffer();
    Init(offer, CoinOffer(100));
    // Here the predicate arrives after Init and usePredicateFunc is not set, yet the tap still
    // asks it. The flag matters for the look, not for the purchase.
    offer->SetBuyPredicate([](const ProductInfo&) { return false; });
    offer->Click();
    EXPECT_EQ(purchased, std::vector<bool>{false});
    EXPECT_EQ(completed, std::vector<bool>{false});
    EXPECT_EQ(Data().GetCoin(), 500);
    EXPECT_FALSE(offer->isWaitingBuy);
}

TEST_F(OfferTest, ProductOfThreeVideosSucceedsOnTheThirdWatchedVideo) {
    auto* offer = MakeOffer<WidgetProductBuyAd>();
    offer->lblCount = Engine::GameObject::Create("Count", offer->transform())->AddComponent<Engine::UILabel>();
    const int id = 9000 + ::getpid() % 1000;  // a product id no other test counts
    Init(offer, ProductInfo{ProductItemType::coin, id, 100, Money{MoneyType::ad, 3}});
    // The list starts with the label before any video, so four taps give five entries: 3, then 2
    // after a watched video, 2 again after the cancelled one, then 1 and 0.
    std::vector<std::string> labels{offer->lblCount->text()};
    // watched, cancelled (not counted), watched, watched
    for (bool watched : {true, false, true, true}) {
        offer->Click();
        ASSERT_EQ(TopType(), "ad_video");
        Opened();
        ads->Answer(watched);
        Run(1.0f);
        labels.push_back(offer->lblCount->text());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"3", "2", "2", "1", "0"}));
    // Even a counted video reports false while more are needed, so false here means not yet earned
    // rather than failed. Only the fourth tap, the third watched video, reports true.
    EXPECT_EQ(purchased, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(completed, (std::vector<bool>{false, false, false, true}));
}

TEST_F(OfferTest, VideoWithoutNetworkEndsAtOnceWithoutAPanel) {
    Engine::Network::OverrideReachable(false);
    auto* offer = MakeOffer();
    Init(offer, ProductInfo{ProductItemType::coin, 0, 100, Money::DEFAULT_PRICE_AD});
    offer->Click();
    EXPECT_EQ(completed, std::vector<bool>{false});
    EXPECT_TRUE(purchased.empty());
    EXPECT_EQ(nav->panelCount(), 1);
    // The ad service is not even asked, so the offer must look at the network before it requests a
    // video.
    EXPECT_EQ(ads->shows, 0);
}

TEST_F(OfferTest, SetUpsThatCannotWorkAreRefused) {
    struct Case {
        const char* confirm;
        const char* feedback;
    };
    for (Case c : {Case{"confirm_buy", "UNKNOWN"}, Case{"UNKNOWN", "no_such_panel"}, Case{"", "need_coin"}}) {
        auto* offer = MakeOffer(c.feedback);
        offer->confirmPanelType = c.confirm;
        // Waking the offer with a bad panel name does not throw out of MakeOffer; the direct call
        // to CheckSetup does.
        EXPECT_THROW(offer->CheckSetup(), OfferSetupError) << c.confirm << " " << c.feedback;
    }
    for (const char* ok : {"UNKNOWN", "", "reward_coin", "reward_chest_more"})
        EXPECT_NO_THROW(MakeOffer(ok)->CheckSetup()) << ok;
}

TEST_F(OfferTest, RefusedSetUpNeverTakesCoins) {
    SetCoins(500);
    // Built without the template check: the refusal is made when it wakes.
    Engine::GameObject* go = Engine::GameObject::Create("Late");
    go->SetActive(false);
    auto* late = go->AddComponent<WidgetProductBuy>();
    late->btnBuy = go->AddComponent<Engine::UIButton>();
    late->confirmPanelType = "confirm_buy";
    go->SetActive(true);
    Init(late, CoinOffer(100));
    late->Click();
    // The balance of 500 covers the price of 100, so the failure comes from the refused set-up and
    // not from a shortage.
    EXPECT_EQ(completed, std::vector<bool>{false});
    EXPECT_FALSE(late->isWaitingBuy) << "the button does not hang waiting";
    EXPECT_EQ(Data().GetCoin(), 500);
}

}  // namespace
