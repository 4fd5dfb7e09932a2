// Every flow that pays or grants, cut off after each of its store writes in turn, as a kill of
// the program would cut it: what the store kept must be the state before the action or the state
// after it, and the next start must read it without taking it for tampering.
#include <functional>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

#include "content/templates/MenuTemplates.h"
#include "core/math/MathUtil.h"
#include "game/app/Game.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "screens/attendance/PanelAttend.h"
#include "screens/gameover/PanelGameOver.h"
#include "screens/items/PanelItemBuy.h"
#include "screens/levelup/PanelLevelUpOdd.h"
#include "screens/rewards/VPanelRewardChest.h"
#include "screens/shop/MetaWorld.h"
#include "screens/shop/PanelShop.h"
#include "screens/stage/PanelSelectStage.h"
#include "support/CutBackend.h"

using Tavix::Achievement::AchieveControl;

namespace {

// One row of the test: Check runs prepare once, then open and act again for every cut. granted has
// to be false on the store before the action and true after it, so a flow whose action does
// nothing cannot pass unnoticed.
struct Flow {
    const char* name;
    std::function<void(GameData&)> prepare;  // the player's state before, stored
    std::function<void()> open;              // what comes before the action (its panel)
    std::function<void()> act;               // the player action
    std::function<bool(GameData&)> granted;  // the next start has the good
};

// Replaces the fixture's preference file by a map in memory, so that a run can be cut at an exact
// transaction and started again from any snapshot without a child process.
class PurchaseCut : public MetaWorld {
protected:
    void SetUp() override {
        MetaWorld::SetUp();
        // Must follow MetaWorld::SetUp, which clears the panel table; entries put there earlier
        // would be lost.
        MenuTemplates::Register();
    }

    // A start of the program over `disk` (the file), cut after `limit` more transactions.
    CutBackend* StartOn(const Engine::PrefMap& disk) {
        // A fresh copy for each start: what the run writes goes to held and never changes the
        // snapshot the caller passed, which Check reuses for every cut.
        held = std::make_shared<Engine::PrefMap>(disk);
        auto b = std::make_unique<CutBackend>(held);
        // Taken before the move, as the store owns the backend afterwards. The pointer is good
        // only until the next StartOn puts another store in place.
        CutBackend* backend = b.get();
        Engine::PrefStore::SetCurrent(std::make_unique<Engine::PrefStore>(std::move(b), disk));
        // Drops the counters and player data of the run before and reads them again from the map;
        // otherwise values still in memory would hide what the cut lost.
        LoadData();
        return backend;
    }
    void CloseAll() {
        // The root panel stays, hence 1 and not 0. The frames run after each pop let that panel
        // finish closing before the size is read again.
        while (nav->panels.size() > 1) {
            nav->PopPanel(nav->panels.back().get());
            Run(0.5f);
        }
        Run(0.5f);
    }

    // What the player has at a start over `disk`: balances with their queues (a start applies
    // them), chefs, user level, best score, draws, the day of the last visit, a bought skip and the run.
    std::string Seen(const Engine::PrefMap& disk) {
        // Captures before the start, because the tampering message is logged while the data loads.
        Engine::LogCapture log;
        StartOn(disk);
        EXPECT_EQ(log.Count("[ABUSING]"), 0);
        GameData& d = *GameData::instance();
        std::string s;
        // Balance and queue are added up, so a reward counts the same whether it is still queued
        // or already paid. What must show is a half-kept action: 200 coins gone without the chef
        // they bought gives a string equal to neither reference.
        for (auto type : {ProductItemType::coin, ProductItemType::bomb, ProductItemType::levelUp})
            s += std::to_string(Total(d, type)) + " ";
        s += "chefs";
        for (int c : d.GetChefs()) s += " " + std::to_string(c);
        s += " new";
        for (int c : d.GetNewChefs()) s += " " + std::to_string(c);
        s += " level " + std::to_string(d.GetUserLevel()) + "/" + std::to_string(d.GetMergeCount());
        s += " best " + std::to_string(d.GetScoreBest()) + " draws " + std::to_string(Draws()) + " visit " +
             Tavix::EncryptedPlayerPrefs::GetString(PanelAttend::KEY_VISIT, "") + " skip " +
             std::to_string(d.GetPendingSkip()) + " run " + d.GetGameData();
        return s;
    }

    // Runs the flow uncut, then cut after each of its transactions in turn.
    void Check(const Flow& f) {
        SCOPED_TRACE(f.name);
        StartOn({});
        f.prepare(*GameData::instance());
        // Copied once the preparation is stored; all runs begin from this same map.
        const Engine::PrefMap start = *held;

        // One run of the flow. Answers the store before the action, the store after it and the
        // number of transactions the action made; a cut of -1 sets no limit.
        auto run = [&](int cut) {
            Tavix::MathUtil::Reseed(7);  // every run draws the same chef, the same further reward
            CutBackend* b = StartOn(start);
            if (f.open) f.open();
            // Taken after the panel has opened, so whatever opening it writes belongs to the state
            // before and is not a step of the action.
            const Engine::PrefMap before = *held;
            const int at = b->transactions;
            // The limit counts from the start of the program, the cut from the start of the
            // action. With 5 transactions made by then, cut 2 gives limit 7: the action's first
            // two are kept. Cut 0 keeps none.
            b->limit = cut < 0 ? -1 : at + cut;
            f.act();
            const int made = b->transactions - at;
            // Set before CloseAll, since closing the panels may write as well and would blur the
            // state the kill left behind.
            b->limit = at + made;  // the kill: nothing after the action reaches the file
            CloseAll();
            return std::make_tuple(before, *held, made);
        };
        // The uncut run comes first: it gives both reference states and the number of cuts to try.
        auto [before, after, made] = run(-1);
        StartOn(after);
        // These two checks guard the loop below. If the action wrote nothing, both maps would be
        // the same, one of the checks would fail, and the empty loop could not pass for success.
        EXPECT_TRUE(f.granted(*GameData::instance())) << "after the action";
        StartOn(before);
        EXPECT_FALSE(f.granted(*GameData::instance())) << "before the action";
        const std::string seenBefore = Seen(before), seenAfter = Seen(after);

        // With 3 transactions the cuts are 0, 1 and 2; keeping all 3 is the uncut run already
        // made.
        for (int k = 0; k < made; ++k) {
            auto kept = std::get<1>(run(k));
            std::string seen = Seen(kept);
            EXPECT_TRUE(seen == seenBefore || seen == seenAfter)
                << "cut after " << k << " of " << made << " transactions:\n  " << seen << "\nbefore " << seenBefore
                << "\nafter  " << seenAfter;
        }
    }

    GameData* data() { return GameData::instance(); }
    static int Draws() { return AchieveControl::Get("gatcha", "GATCHA_COIN", "", false); }
    // The default branch stands for level-up items, so call this only with the three types it
    // knows.
    static int Total(GameData& d, ProductItemType type) {
        switch (type) {
            case ProductItemType::coin: return d.GetCoin() + d.GetCoinQueue();
            case ProductItemType::bomb: return d.GetItemBomb() + d.GetItemBombQueue();
            default: return d.GetItemLevelUp() + d.GetItemLevelUpQueue();
        }
    }

    // Shared with the backend, so the test can read the stored state while the store is in use.
    // Each StartOn replaces it; copy the map to keep it.
    std::shared_ptr<Engine::PrefMap> held;
};

// No panel takes part, so open is null. Chef 3 is there beforehand to show that adding 9 keeps the
// earlier entry, in both the owned and the new list.
TEST_F(PurchaseCut, ChefsAndTheirCheckValueAreKeptTogether) {
    Check({"AddChef", [](GameData& d) { d.AddChef(3); }, nullptr, [] { GameData::instance()->AddChef(9); },
           [](GameData& d) {
               return d.IsUnlockedChef(3) && d.IsUnlockedChef(9) && d.GetNewChefs() == std::vector<int>{3, 9};
           }});
}

// From 700 coins the draw leaves 500. Price, counter and chef are three values, and a cut may not
// separate them.
TEST_F(PurchaseCut, AChefDrawKeepsThePriceTheCounterAndTheChefTogether) {
    Check({"draw", [](GameData& d) { d.IncrCoin(700, false); },
           [this] { Open<PanelShop>("shop"); },
           [this] {
               // The panel is looked up when the action runs, as every run opens a new one; a
               // pointer kept from an earlier run would be stale.
               Click(dynamic_cast<PanelShop*>(Top())->btnCoin->btnBuy.get());
               Frame();
           },
           [](GameData& d) { return d.GetCoin() == 500 && d.GetChefs().size() == 2 && Draws() == 1; }});
}

// Both skips must also empty the stored run. The coin skip takes 300 to 100 and leaves skip 2; the
// video skip leaves the 300 alone and gives skip 1.
TEST_F(PurchaseCut, ASkipKeepsItsPriceAndTheStageItBought) {
    auto prepare = [](GameData& d) {
        d.SetLastClearedGoal(12);
        d.IncrCoin(300, false);
        d.SetGameData("an old run");
    };
    auto open = [this] { Open<PanelSelectStage>("select_stage"); };
    Check({"coin skip", prepare, open,
           [this] {
               dynamic_cast<PanelSelectStage*>(Top())->btnCoin_BuyStage2->Click();
               Frame();
           },
           [](GameData& d) { return d.GetCoin() == 100 && d.GetPendingSkip() == 2 && d.GetGameData().empty(); }});
    Check({"video skip", prepare, open,
           [this] {
               dynamic_cast<PanelSelectStage*>(Top())->btnAd_BuyStage1->Click();
               Run(1.0f);
           },
           [](GameData& d) { return d.GetCoin() == 300 && d.GetPendingSkip() == 1 && d.GetGameData().empty(); }});
    // The mode is set through a static call and is not part of the fixture, so it is put back for
    // the tests that follow.
    Game::SetMode(GameMode::Default, -1);
}

// 150 coins become 50 and the revived run is stored by the handler. A cut may not leave the price
// paid with no run, nor the run without the price.
TEST_F(PurchaseCut, ARevivesPriceIsKeptWithTheRevivedRun) {
    Check({"coin revive", [](GameData& d) { d.IncrCoin(150, false); },
           [this] {
               auto* over = Open<PanelGameOver>("game_over");
               // Stands in for the play screen, which stores the revived run there.
               over->onRevive = [] { GameData::instance()->SetGameData("revived run"); };
           },
           [this] {
               dynamic_cast<PanelGameOver*>(Top())->btnCoin->Click();
               Frame();
           },
           [](GameData& d) { return d.GetCoin() == 50 && d.GetGameData() == "revived run"; }});
}

TEST_F(PurchaseCut, TheDaysRewardsAreKeptWithTheDayTheyPayFor) {
    auto open = [this] { Push<PanelAttend>("attend"); };
    // Init itself is the action here: it pays the day's rewards and records the visit, so open
    // only pushes the panel.
    Check({"attendance", [](GameData&) {}, open,
           [this] { dynamic_cast<PanelAttend*>(Top())->Init(7, "20260105"); },
           [](GameData& d) {
               return Total(d, ProductItemType::bomb) == 3 && Total(d, ProductItemType::levelUp) == 3 &&
                      Tavix::EncryptedPlayerPrefs::GetString(PanelAttend::KEY_VISIT, "") == "20260105";
           }});
    Check({"attendance video", [](GameData&) {},
           [this] {
               auto* p = Open<PanelAttend>("attend");
               // Here Init belongs to opening, so its own writes count as the state before and
               // only the video's are cut.
               p->Init(1, "20260105");
           },
           [this] {
               dynamic_cast<PanelAttend*>(Top())->btnAd->Click();
               Run(1.0f);
           },
           [](GameData& d) { return Total(d, ProductItemType::coin) == 400; }});
}

TEST_F(PurchaseCut, RewardsBoughtWithAVideoAreKeptWithWhatTheVideoRecords) {
    Check({"shop video", [](GameData&) {}, [this] { Open<PanelShop>("shop"); },
           [this] {
               Click(dynamic_cast<PanelShop*>(Top())->btnAd->btnBuy.get());
               Run(1.0f);
           },
           [](GameData& d) { return Total(d, ProductItemType::coin) == 150; }});
    // The odd level-up's reward, the chest's further reward and an item.
    Check({"level-up video", [](GameData&) {},
           [this] {
               auto* p = Open<PanelLevelUpOdd>("level_up_odd");
               p->Init(3, ChestProduct{ProductItemType::bomb, 2});
           },
           [this] {
               dynamic_cast<PanelLevelUpOdd*>(Top())->btnAd->Click();
               Run(1.0f);
           },
           [](GameData& d) { return Total(d, ProductItemType::bomb) == 2; }});
    Check({"chest video", [](GameData&) {},
           [this] {
               auto* p = Open<VPanelRewardChest>("reward_chest");
               p->Init(ChestProduct{ProductItemType::levelUp, 1});
               // Lets the chest play out before its video button is used, and keeps those frames
               // outside the action.
               Run(3.0f);
           },
           [this] {
               dynamic_cast<VPanelRewardChest*>(Top())->btnAd->Click();
               Run(1.0f);
           },
           [](GameData& d) {
               // The further reward is drawn, so any of the three kinds will do. The same test
               // must fail before the action, so opening the chest may not have paid its own
               // level-up item.
               return Total(d, ProductItemType::coin) + Total(d, ProductItemType::bomb) +
                          Total(d, ProductItemType::levelUp) > 0;
           }});
    Check({"item purchase", [](GameData&) {},
           [this] {
               auto* p = Open<PanelItemBuy>("item_buy");
               p->Init(ChestProduct{ProductItemType::bomb, 1});
           },
           [this] {
               dynamic_cast<PanelItemBuy*>(Top())->btnAd->Click();
               Run(1.0f);
           },
           [](GameData& d) { return d.GetItemBomb() == 1; }});
}

// One call moves two values, level 3 to 4 and the merge count to 0. A cut between them would show
// the new level with the old count.
TEST_F(PurchaseCut, AUserLevelUpKeepsItsLevelAndItsNewCountTogether) {
    Check({"user level-up", [](GameData& d) { d.SetUserLevel(3, 10, 10); }, nullptr,
           [] { GameData::instance()->IncrUserLevel(12); },
           [](GameData& d) { return d.GetUserLevel() == 4 && d.GetMergeCount() == 0; }});
}

TEST_F(PurchaseCut, AnAchievementsChefIsKeptWithTheEndOfTheRun) {
    // The tenth draw unlocks chef 14; the run's end grants it with the best score.
    Check({"achievement reward",
           [](GameData&) {
               AchieveControl::Set("gatcha", "GATCHA_COIN", "", false, 9, false);
               // Stores the nine draws in the starting map; a count held only in memory would be
               // gone when the next start clears the counters.
               AchieveControl::Flush();
           },
           [this] {
               // Score and tenth draw are set before the action, so that the flush at the run's
               // end is the only thing being cut.
               data()->SetScore(40);
               AchieveControl::Set("gatcha", "GATCHA_COIN", "", false, 10, false);
           },
           [this] { data()->FlushInGameData(true); },
           [](GameData& d) { return d.IsUnlockedChef(14) && d.GetScoreBest() == 40; }});
}

}  // namespace
