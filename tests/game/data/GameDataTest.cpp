/*
 * Tests the player's saved data through a real preference file: defaults, check values, balances,
 * reward queues, and the labels and prices worked out from them. The fixture's `data` is a store
 * loaded apart from the shared instance, and raw() reaches the file's entries beneath it, so a
 * test can look at or alter what was written. Restart() and RunKilled() replace `data`, which ends
 * the life of any reference to the earlier store. Values shown on screen are read with Bound(),
 * since a balance and its published copy can differ when one of them is not updated.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/text/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/crypto/Md5.h"
#include "engine/storage/PrefStore.h"
#include "game/data/GameData.h"
#include "support/RefusingBackend.h"
#include "game/data/GameDataHooks.h"
#include "game/settings/GameSettings.h"
#include "runtime/cipher/CipherSettings.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using Tavix::EncryptedPlayerPrefs;

// Each test runs on its own preference file; Restart() closes it and loads the store again from
// the file, as the next start of the program would.
class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        dir = fs::temp_directory_path() /
              ("gamedata_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier process with the same id would bring old values into a first
        // start, so it is removed before the file is opened.
        fs::remove_all(dir);
        fs::create_directories(dir);
        Open();
        data = GameData::LoadDetached();
    }
    void TearDown() override {
        data.reset();
        GameDataHooks::getGatchaCount = nullptr;
        // Swapping in a memory store lets go of the file before its folder is deleted.
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        fs::remove_all(dir);
    }

    void Open() { Engine::PrefStore::SetCurrent(Engine::PrefStore::Open(dir / "prefs.sqlite")); }
    GameData& Restart() {
        data.reset();
        // Open() builds the new store before SetCurrent drops the old one. Without this step in
        // between, the file would be open twice for a moment.
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        Open();
        data = GameData::LoadDetached();
        return *data;
    }

    static Engine::PrefStore& raw() { return Engine::PrefStore::Current(); }
    // The check value worked out from its definition: MD5 of key, type tag, the fixed private
    // text with the per-install id, and the value's text.
    static std::string ExpectedCheck(const std::string& key, const std::string& type, const std::string& text) {
        std::string privateText = Tavix::CipherSettings::instance()->privateText + raw().GetString("_TX_");
        // For the key _COIN with the value 70 the hashed text is "_COIN_int_", the private text,
        // then "_70". Key and type are part of it, so a check value cannot be moved to another
        // entry.
        return Engine::Md5::Hex(Engine::Md5::Of(key + "_" + type + "_" + privateText + "_" + text));
    }
    static void ExpectIntStored(const std::string& key, int value) {
        // The default -12345 is a value no test writes, so a missing entry shows up as a failure
        // and does not pass for a stored 0 or -1.
        EXPECT_EQ(raw().GetInt(key, -12345), value) << key;
        EXPECT_EQ(raw().GetString(key + "_dbl_tx"), ExpectedCheck(key, "int", std::to_string(value))) << key;
    }
    template <class T>
    T Bound(const std::string& key) const {
        // Reads the value as a bound widget would see it. An unknown key or another type gives
        // T{}, so an expected 0 alone does not prove that the key exists. The value is kept in a
        // local because get_if returns a pointer into it.
        auto p = data->GetData(key);
        if (!p) return T{};
        Tavix::DataValue held = p->Value();
        const T* v = held.get_if<T>();
        return v ? *v : T{};
    }

    // Runs `work` in a child process that is killed right after it, then reloads the store.
    GameData& RunKilled(const std::function<void(GameData&)>& work) {
        // Store and file are closed before the fork, as an open SQLite connection must not be
        // carried into a child process. The child opens its own.
        data.reset();
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        pid_t pid = ::fork();
        if (pid == 0) {
            Open();
            auto child = GameData::LoadDetached();
            // The kill follows at once and skips destructors and exit handlers, so what survives
            // is what `work` had already written. Checks belong on the returned store, since a
            // failed EXPECT inside `work` would be lost with the child.
            work(*child);
            ::raise(SIGKILL);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Proves that the child got as far as the kill. A crash or an early exit inside `work`
        // would end with another status.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        Open();
        data = GameData::LoadDetached();
        return *data;
    }

    // Declared first and so destroyed last, after the store that runs in it.
    Engine::World world;
    fs::path dir;
    std::unique_ptr<GameData> data;
};

TEST_F(GameDataTest, FirstStartHasTheDefaultsAndWritesTheChefCheck) {
    EXPECT_EQ(data->GetCoin(), 0);
    EXPECT_EQ(data->GetItemBomb(), 0);
    EXPECT_EQ(data->GetItemLevelUp(), 0);
    EXPECT_EQ(data->GetChefs(), (std::vector<int>{0}));
    EXPECT_EQ(data->GetSelectedChef(), 0);
    EXPECT_EQ(data->GetUserLevel(), 1);
    EXPECT_EQ(data->GetMergeCount(), 0);
    EXPECT_EQ(data->GetScoreBest(), 0);
    // -1 stands for no goal played yet, which keeps it apart from a goal numbered 0.
    EXPECT_EQ(data->GetLastPlayedGoal(), -1);
    EXPECT_EQ(data->GetEarnedUnitLevelMax(), 1);
    EXPECT_TRUE(data->useSFX() && data->useBGM() && data->useVibrate());
    EXPECT_TRUE(EncryptedPlayerPrefs::HasKey("_EPPM"));
    EXPECT_TRUE(EncryptedPlayerPrefs::HasKey("CHEFS"));
    EXPECT_EQ(data->GetGameData(), "");
    EXPECT_TRUE(data->CanShowInterstitial());
    // The wait count is written to the file at the first start already, at its full value, which
    // is why an interstitial may be shown right away.
    ExpectIntStored("_WAIT_INTERSTITIAL_COUNT", GameSettings::instance()->interstitialCount());
    EXPECT_EQ(Bound<int>("USER_LEVEL_NEXT"), 2);
    EXPECT_EQ(Bound<int>("SHOP_AD_REWARD_AMOUNT"), 150);
    EXPECT_EQ(Bound<int>("PRICE_STAGE_SKIP_1"), 200);
    EXPECT_EQ(Bound<int>("PRICE_STAGE_SKIP_2"), 300);
    // GetData gives null for a key it does not know, so this finds a name that was never
    // registered, even where its value would be 0.
    for (const char* key : {"SETTING_USE_SFX", "SETTING_USE_BGM", "SETTING_USE_VIBRATE", "PRICE_CHEF_UNLOCK", "COIN",
                            "ITEM_BOMB", "ITEM_LEVEL_UP", "SCORE_BEST", "SCORE_NOW", "COIN_BEFORE", "COIN_EARNED",
                            "USER_LEVEL_CURR", "USER_LEVEL_NEXT", "USER_LEVEL_PROGRESS_C", "USER_LEVEL_PROGRESS_T",
                            "USER_LEVEL_PROGRESS", "SHOP_AD_REWARD_AMOUNT", "PRICE_REVIVE", "PRICE_STAGE_SKIP_1",
                            "PRICE_STAGE_SKIP_2"})
        EXPECT_NE(data->GetData(key), nullptr) << key;
}

// Every saved value: written through the store, found in the file with its check value after a
// restart, and read back as the default once its value is edited outside the program.
TEST_F(GameDataTest, EverySavedKeyRoundTripsAndATamperedValueReadsAsTheDefault) {
    // `written` is what the file must hold after `write`, counted from the default. The review
    // count starts at 1, so two steps give 3, and the promotion count starts at -1, so one step
    // gives 0. The cases run one after another on the same file, so a new case must not rely on
    // untouched values of the earlier ones.
    struct Case {
        const char* key;
        std::function<void(GameData&)> write;
        std::function<int(GameData&)> read;
        int written, fallback;
    } cases[] = {
        {"_USE_SFX", [](GameData& d) { d.ToggleSFX(); }, [](GameData& d) { return int(d.useSFX()); }, 0, 1},
        {"_USE_BGM", [](GameData& d) { d.ToggleBGM(); }, [](GameData& d) { return int(d.useBGM()); }, 0, 1},
        {"_USE_VIBRATE", [](GameData& d) { d.ToggleVIBRATE(); }, [](GameData& d) { return int(d.useVibrate()); }, 0, 1},
        {"_COIN", [](GameData& d) { d.IncrCoin(70, false); }, [](GameData& d) { return d.GetCoin(); }, 70, 0},
        {"_ITEM_BOMB", [](GameData& d) { d.IncrItemBomb(3, false); }, [](GameData& d) { return d.GetItemBomb(); }, 3, 0},
        {"_ITEM_LEVEL_UP", [](GameData& d) { d.IncrItemLevelUp(4, false); },
         [](GameData& d) { return d.GetItemLevelUp(); }, 4, 0},
        {"_SELECTED_CHEF", [](GameData& d) { d.SetSelectedChef(5); }, [](GameData& d) { return d.GetSelectedChef(); }, 5, 0},
        {"_LAST_PLAYED_GOAL", [](GameData& d) { d.SetLastPlayedGoal(9); },
         [](GameData& d) { return d.GetLastPlayedGoal(); }, 9, -1},
        {"_LAST_CLEARED_GOAL", [](GameData& d) { d.SetLastClearedGoal(8); },
         [](GameData& d) { return d.GetLastClearedGoal(); }, 8, -1},
        {"_EARNED_UNIT_LEVEL_MAX", [](GameData& d) { d.AddEarnedUnit(12); },
         [](GameData& d) { return d.GetEarnedUnitLevelMax(); }, 12, 1},
        {"_CNT_UNIT_13", [](GameData& d) { d.AddEarnedUnit(13); d.AddEarnedUnit(13); },
         [](GameData& d) { return d.GetEarnedUnitCount(13); }, 2, 0},
        {"_USER_LEVEL", [](GameData& d) { d.SetUserLevel(7, 10, 3); }, [](GameData& d) { return d.GetUserLevel(); }, 7, 1},
        {"_USER_LEVEL_COUNT", [](GameData& d) { d.SetUserLevel(7, 10, 3); },
         [](GameData& d) { return d.GetMergeCount(); }, 3, 0},
        {"_AGREEMENT_SHOW", [](GameData& d) { d.SetAgreementShow(); }, [](GameData& d) { return int(d.IsAgreementShow()); }, 1, 0},
        {"_TUTORIAL__first_drop", [](GameData& d) { d.SetTutorialFlag("first_drop"); },
         [](GameData& d) { return int(d.IsSetTutorialFlag("first_drop")); }, 1, 0},
        {"_TUTORIAL_SHOW", [](GameData& d) { d.SetTutorialClearFlag(); }, [](GameData& d) { return int(d.IsTutorialClear()); }, 1, 0},
        {"_STAGE_TUTORIAL_SHOW", [](GameData& d) { d.SetStageTutorialClearFlag(); },
         [](GameData& d) { return int(d.IsStageTutorialClear()); }, 1, 0},
        {"_FIRST_CLEAR", [](GameData& d) { d.SetFirstClearFlag(); }, [](GameData& d) { return int(d.IsFirstClear()); }, 1, 0},
        {"_SECOND_START", [](GameData& d) { d.SetSecondStartFlag(); }, [](GameData& d) { return int(d.IsSecondStart()); }, 1, 0},
        {"_REVIEW_COUNT", [](GameData& d) { d.IncrReviewWaitCount(); d.IncrReviewWaitCount(); },
         [](GameData& d) { return d.GetReviewWaitCount(); }, 3, 1},
        {"_CROSSPROMOTION_COUNT_common", [](GameData& d) { d.IncrCrossPromotionCount("common"); },
         [](GameData& d) { return d.GetCrossPromotionCount("common"); }, 0, -1},
        {"_AD_VIEW_PROD_42", [](GameData& d) { d.IncrRewardAdViewCount(42); },
         [](GameData& d) { return d.GetRewardAdViewCount(42); }, 1, 0},
    };
    for (const auto& c : cases) {
        c.write(*data);
        // Valid until the Restart() two checks further down, which destroys this store.
        GameData& again = Restart();
        EXPECT_EQ(c.read(again), c.written) << c.key;
        ExpectIntStored(c.key, c.written);
        raw().SetInt(c.key, c.written + 1);  // edited outside the program: the check no longer fits
        EXPECT_EQ(c.read(Restart()), c.fallback) << c.key;
    }
}

TEST_F(GameDataTest, TextsListsAndTheRunningGameRoundTripAndFailTheirChecks) {
    data->SetGameData("0;5:2:6|-11;3:4:6");
    data->SetConfirmedReview();
    data->AddChef(3);
    data->AddChef(7);
    // Clears the mark of being new and nothing else: chef 3 stays owned while 7 alone remains in
    // the new list.
    data->ClearNewChef(3);
    GameData& d = Restart();
    EXPECT_EQ(d.GetGameData(), "0;5:2:6|-11;3:4:6");
    EXPECT_NE(raw().GetString("_GAMEDATA"), "0;5:2:6|-11;3:4:6");  // stored enciphered
    EXPECT_TRUE(d.IsConfirmedReview());
    EXPECT_EQ(raw().GetString("_REVIEW_CONFIRMED_VERSION_dbl_tx"), ExpectedCheck("_REVIEW_CONFIRMED_VERSION", "string", "Y"));
    EXPECT_EQ(d.GetChefs(), (std::vector<int>{0, 3, 7}));
    EXPECT_EQ(d.GetNewChefs(), (std::vector<int>{7}));

    raw().SetString("_GAMEDATA", "not a cipher text");
    // The check value beside it still belongs to "Y", so the entry is refused as a whole.
    raw().SetString("_REVIEW_CONFIRMED_VERSION", "N");
    // A well-formed text from another entry is refused as well: the chef list put under this key
    // reads as empty, not as 0, 3 and 7.
    raw().SetString("_NEW_CHEFS", raw().GetString("CHEFS"));
    GameData& t = Restart();
    EXPECT_EQ(t.GetGameData(), "");
    EXPECT_FALSE(t.IsConfirmedReview());
    EXPECT_TRUE(t.GetNewChefs().empty());
    // Clearing has to work on an entry that can no longer be read, and must leave one that reads
    // as empty.
    t.ClearGameData();
    EXPECT_EQ(Restart().GetGameData(), "");
}

TEST_F(GameDataTest, AddedChefsKeepTheChefsAndTheBestScoreAcrossAStart) {
    data->SetScore(420);
    data->UpdateBestScore();
    data->AddChef(4);
    // The check value in memory follows each change of the chef list. The next start has to arrive
    // at the same number, or the player would lose chefs and best score.
    EXPECT_EQ(data->chefSecret, 4);
    Engine::LogCapture log;
    GameData& d = Restart();
    EXPECT_EQ(log.Count("[ABUSING]"), 0);
    EXPECT_EQ(d.GetChefs(), (std::vector<int>{0, 4}));
    EXPECT_EQ(d.GetScoreBest(), 420);
    EXPECT_EQ(d.chefSecret, 4);
    EXPECT_TRUE(d.IsUnlockedChef(4));
    d.AddChef(4);  // owned already: nothing changes
    EXPECT_EQ(d.GetChefs().size(), 2u);
}

TEST_F(GameDataTest, AMismatchedChefCheckResetsTheBestScoreAndChefsOnly) {
    data->SetScore(300);
    data->UpdateBestScore();
    data->AddChef(2);
    data->IncrCoin(90, false);
    data->SetSelectedChef(2);
    raw().SetString("_EPPM", "1");  // the check of this entry itself fails: reads as missing
    {
        // The inner block ends this capture before the second one starts, so each counts the lines
        // of its own restart.
        Engine::LogCapture log;
        GameData& d = Restart();
        // A missing check value is held against the player here because a best score of 300 is
        // present, and the logged line names both halves of that condition.
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[ABUSING] secret === null && scoreBest=300"), 1);
        EXPECT_EQ(d.GetScoreBest(), 0);
        EXPECT_EQ(d.GetChefs(), (std::vector<int>{0}));
        EXPECT_EQ(d.GetSelectedChef(), 0);
        // Coins have their own check value and are not part of the chef check, so the reset leaves
        // them alone.
        EXPECT_EQ(d.GetCoin(), 90);
    }
    // A valid check value of another chef list.
    data->AddChef(5);
    // Written through EncryptedPlayerPrefs, this entry gets a fitting check value of its own,
    // unlike the raw edit above. The mismatch can be found just by comparing it with the chef
    // list.
    EncryptedPlayerPrefs::SetString("_EPPM", "99");
    Engine::LogCapture log;
    GameData& d = Restart();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[ABUSING] secret `99` !== MakeSecret()"), 1);
    EXPECT_EQ(d.GetChefs(), (std::vector<int>{0}));
    EXPECT_TRUE(d.GetNewChefs().empty());
    // The reset itself must have been saved, with a check value that fits the default list, for a
    // further start to read the same.
    EXPECT_EQ(Restart().GetChefs(), (std::vector<int>{0}));
}

TEST_F(GameDataTest, SpendsNeverGoBelowZeroAndPublishTheBalance) {
    int published = 0;
    data->GetData("COIN")->AddOnValueChanged([&](const Tavix::DataValue&, const Tavix::DataValue&) { ++published; });
    data->IncrCoin(30, false);
    // 30 - 50 would be -20, so the whole spend is refused. It is not cut down to the 30 that are
    // there, and nothing is published.
    EXPECT_FALSE(data->IncrCoin(-50, false));
    EXPECT_EQ(data->GetCoin(), 30);
    EXPECT_EQ(published, 1);
    EXPECT_TRUE(data->IncrCoin(-30, false));
    EXPECT_EQ(data->GetCoin(), 0);
    EXPECT_EQ(published, 2);
    EXPECT_FALSE(data->UseItem(ProductItemType::bomb));
    // Chefs are not counted as an amount, so the item call refuses them; they are added through
    // AddChef.
    EXPECT_FALSE(data->IncrItem(ProductItemType::chef, 1, false));
    EXPECT_FALSE(data->DecrMoney(Money{MoneyType::coin, 1}));
    // Money of the ad type cannot be taken from a balance, not even an amount of 0.
    EXPECT_FALSE(data->DecrMoney(Money{MoneyType::ad, 0}));
    EXPECT_TRUE(data->IncrMoney(Money{MoneyType::coin, 15}, false));
    EXPECT_TRUE(data->CanBuy(Money{MoneyType::coin, 15}));
    EXPECT_FALSE(data->CanBuy(Money{MoneyType::coin, 16}));
    EXPECT_FALSE(data->CanBuy(Money::NOT_AVAILABLE));
    // A huge reward saturates instead of wrapping to a negative balance.
    data->IncrCoin(2147483000, false);
    data->IncrCoin(2147483000, false);
    EXPECT_EQ(data->GetCoin(), 2147483647);
}

TEST_F(GameDataTest, AChangeTheStoreDoesNotKeepIsNeitherMadeNorReportedAsDone) {
    data->IncrCoin(100, false);
    data->IncrItemBomb(2, false);
    data->IncrCoin(30, true);
    // The entries are copied while the file store is still current, because the swap below
    // destroys it. The file keeps its 100 coins and the queued 30.
    Engine::PrefMap entries;
    for (const std::string& key : raw().Keys()) entries.emplace(key, *raw().Find(key));
    // The same values behind a store whose writes fail, as on a full disk.
    Engine::PrefStore::SetCurrent(std::make_unique<Engine::PrefStore>(std::make_unique<RefusingBackend>(), entries));
    int published = 0;
    data->GetData("COIN")->AddOnValueChanged([&](const Tavix::DataValue&, const Tavix::DataValue&) { ++published; });
    EXPECT_FALSE(data->IncrCoin(5, false));
    EXPECT_FALSE(data->IncrCoin(-10, false));
    EXPECT_FALSE(data->DecrMoney(Money{MoneyType::coin, 1}));
    EXPECT_FALSE(data->UseItem(ProductItemType::bomb));
    EXPECT_FALSE(data->IncrItem(ProductItemType::levelUp, 1, true));
    // With writes refused, neither half may happen alone: a raised balance with a full queue would
    // pay twice, and an emptied queue with the old balance would lose the 30.
    data->ApplyRewardQueue();
    EXPECT_EQ(data->GetCoin(), 100);
    EXPECT_EQ(data->GetCoinQueue(), 30);
    EXPECT_EQ(data->GetItemBomb(), 2);
    EXPECT_EQ(data->GetItemLevelUp(), 0);
    EXPECT_EQ(published, 0);
    // Once writes are kept again, the queue that waited reaches the balance.
    Open();
    data->ApplyRewardQueue();
    EXPECT_EQ(data->GetCoin(), 130);
    EXPECT_EQ(Restart().GetCoin(), 130);
}

TEST_F(GameDataTest, QueuedRewardsReachTheBalancesOnceWhenApplied) {
    data->IncrCoin(100, false);
    int published = 0;
    data->GetData("COIN")->AddOnValueChanged([&](const Tavix::DataValue&, const Tavix::DataValue&) { ++published; });
    EXPECT_TRUE(data->IncrItem(ProductItemType::coin, 20, true));
    EXPECT_TRUE(data->IncrItem(ProductItemType::bomb, 2, true));
    EXPECT_TRUE(data->IncrItem(ProductItemType::levelUp, 1, true));
    EXPECT_EQ(data->GetCoin(), 100);
    // The published number stays at the old balance as well, so the screen does not show a reward
    // before it is applied.
    EXPECT_EQ(Bound<int>("COIN"), 100);
    EXPECT_EQ(data->GetItemBomb(), 0);
    EXPECT_EQ(published, 0);
    // Queueing writes to the file at once. That is what lets a reward survive the end of the
    // program before it is applied.
    ExpectIntStored("_COIN_QUEUE", 20);
    data->ApplyRewardQueue();
    EXPECT_EQ(data->GetCoin(), 120);
    EXPECT_EQ(Bound<int>("COIN"), 120);
    EXPECT_EQ(Bound<int>("ITEM_BOMB"), 2);
    EXPECT_EQ(Bound<int>("ITEM_LEVEL_UP"), 1);
    // The queue is empty now, so a second call adds nothing and publishes nothing: 120 stays 120
    // and the count stays 1.
    data->ApplyRewardQueue();
    EXPECT_EQ(data->GetCoin(), 120);
    EXPECT_EQ(data->GetItemBomb(), 2);
    EXPECT_EQ(published, 1);
    for (auto [key, value] : std::vector<std::pair<const char*, int>>{
             {"_COIN", 120}, {"_COIN_QUEUE", 0}, {"_ITEM_BOMB", 2}, {"_ITEM_BOMB_QUEUE", 0}, {"_ITEM_LEVEL_UP", 1},
             {"_ITEM_LEVEL_UP_QUEUE", 0}})
        ExpectIntStored(key, value);
}

TEST_F(GameDataTest, QueuesLeftAtTheEndOfARunAreAppliedAtTheNextStart) {
    data->SetScore(50);
    data->UpdateBestScore();
    data->AddChef(6);
    data->IncrCoin(40, true);
    data->IncrItemLevelUp(2, true);
    // Loading applies the queues by itself. It must not disturb the chef check on the way, so
    // chefs and best score are looked at too.
    GameData& d = Restart();
    EXPECT_EQ(d.GetCoin(), 40);
    EXPECT_EQ(d.GetCoinQueue(), 0);
    EXPECT_EQ(d.GetItemLevelUp(), 2);
    EXPECT_EQ(d.GetScoreBest(), 50);
    EXPECT_EQ(d.GetChefs(), (std::vector<int>{0, 6}));
    EXPECT_EQ(Restart().GetCoin(), 40);  // applied once only
}

TEST_F(GameDataTest, AKillBetweenQueueingAndApplyingLosesNothing) {
    data->IncrCoin(10, false);
    GameData& queued = RunKilled([](GameData& d) {
        d.IncrCoin(50, true);
        d.IncrItemBomb(2, true);
    });
    // 10 saved before plus 50 queued by the killed child, applied while the store was loaded
    // again.
    EXPECT_EQ(queued.GetCoin(), 60);
    EXPECT_EQ(queued.GetItemBomb(), 2);
    EXPECT_EQ(queued.GetCoinQueue(), 0);

    GameData& applied = RunKilled([](GameData& d) {
        d.IncrCoin(25, true);
        d.ApplyRewardQueue();
    });
    // 60 + 25 = 85. A queue that was still full after being applied would have been added again on
    // loading, giving 110.
    EXPECT_EQ(applied.GetCoin(), 85);
    EXPECT_EQ(Restart().GetCoin(), 85);
}

TEST_F(GameDataTest, CrateLabelsAndPictures) {
    // Up to level 11 the label is the plain power of two. After that ten levels share a suffix and
    // the number runs from 4 to 2048: level 12 is 4096, written "4K", and level 21 is "2048K".
    // Two-letter suffixes start at 52 with AA. 26 groups of ten later, at 312, comes BA, and after
    // 26 * 26 groups, at 6812, the letters run out and the level itself is printed. Zero and below
    // give an empty label.
    struct Case {
        int level;
        const char* label;
    } labels[] = {{0, ""},     {-4, ""},      {1, "2"},      {11, "2048"}, {12, "4K"},   {21, "2048K"},
                  {22, "4M"},  {51, "2048T"}, {52, "4AA"},   {61, "2048AA"}, {62, "4AB"}, {311, "2048AZ"},
                  {312, "4BA"}, {6811, "2048ZZ"}, {6812, "L:6812"}};
    for (auto c : labels) {
        EXPECT_EQ(GameData::ConvertLevelToLabel(c.level), c.label) << c.level;
        // The second call for the same level may be answered from a cache and must not differ from
        // the first.
        EXPECT_EQ(GameData::ConvertLevelToLabel(c.level), c.label) << "cached " << c.level;
    }
    // There are 60 block pictures, used in turn: 60 is the last, 61 starts again at 001, and so
    // does 121 below. Other types have one picture whatever the level, and a type without a
    // picture gives an empty path and a null texture.
    struct Pic {
        UnitType type;
        int level;
        const char* path;
    } pics[] = {{UnitType::Block, 61, "Sprites/Nokra1/Crate_001"}, {UnitType::Block, 60, "Sprites/Nokra1/Crate_060"},
                {UnitType::Block, 7, "Sprites/Nokra1/Crate_007"},  {UnitType::Coin, 3, "Sprites/Nokra1/Crate_Coin"},
                {UnitType::Chest, 0, "Sprites/Nokra1/Crate_Chest"}, {UnitType::Bomb, 0, "Sprites/Nokra1/Crate_Bomb"},
                {UnitType::LevelUp, 0, "Sprites/Nokra1/Crate_LevelUp"}, {UnitType::LevelUpTop, 0, ""}};
    for (auto p : pics) EXPECT_EQ(GameData::GetUnitTexturePath(p.type, p.level), p.path) << p.level;
    EXPECT_EQ(GameData::GetUnitTexture(UnitType::LevelUpTop, 1), nullptr);
    EXPECT_EQ(GameData::GetUnitSprite(121), "Crate_001");
    EXPECT_EQ(GameData::GetIngameChefSpriteName(7), "Player_007");
    EXPECT_EQ(GameData::GetIngameGuestSpriteName(12), "guest_012_face");
    EXPECT_EQ(GameData::GetGuestSpriteName(3), "guest_003_f");
}

TEST_F(GameDataTest, SensitivitiesAreClampedRoundedAndKeptInOneNumberFormat) {
    EXPECT_FLOAT_EQ(data->GetSwipeSensibility(0.0f), 0.9f);
    // Reading is enough to store the starting value, already with two decimals.
    EXPECT_EQ(raw().GetString("_SWIPE_SENSIBILITY"), "0.90");
    EXPECT_FLOAT_EQ(data->GetDropSensibility(0.0f), 0.8f);
    // Values are held between 0.6 and 1.8, so 2.5 is stored as 1.80 and 0.1 reads as 0.6. Inside
    // that range they are rounded to two decimals, 0.876 to 0.88.
    data->SetSwipeSensibility(2.5f);
    EXPECT_EQ(raw().GetString("_SWIPE_SENSIBILITY"), "1.80");
    data->SetSwipeSensibility(0.1f);
    EXPECT_FLOAT_EQ(data->GetSwipeSensibility(), 0.6f);
    data->SetSwipeSensibility(0.876f);
    EXPECT_EQ(raw().GetString("_SWIPE_SENSIBILITY"), "0.88");
    EXPECT_EQ(raw().GetString("_SWIPE_SENSIBILITY_dbl_tx"), ExpectedCheck("_SWIPE_SENSIBILITY", "string", "0.88"));
    // A region with a decimal comma changes nothing of what is stored or read back.
    Tavix::Culture::Scope comma({".", ",", "-"});
    GameData& d = Restart();
    EXPECT_FLOAT_EQ(d.GetSwipeSensibility(), 0.88f);
    // Once a value is stored, the argument no longer decides the result.
    EXPECT_FLOAT_EQ(d.GetSwipeSensibility(1.0f), 0.88f);
    d.SetDropSensibility(1.234f);
    EXPECT_EQ(raw().GetString("_DROP_SENSIBILITY"), "1.23");
}

TEST_F(GameDataTest, ChefPriceFollowsTheDrawCount) {
    for (auto [draws, price] : std::vector<std::pair<int, int>>{{0, 200}, {9, 3000}, {13, 3800}, {20, 3800}, {-1, 200}}) {
        // The count is copied into the lambda under a name of its own, since C++17 does not allow
        // a structured binding to be captured directly.
        GameDataHooks::getGatchaCount = [n = draws] { return n; };
        // The price is kept, not worked out on each read, so it has to be reset after the draw
        // count changes. Counts outside the price list take the nearest end: 20 costs the same
        // 3800 as 13, and -1 the same 200 as 0.
        data->ResetChefUnlockPrice();
        EXPECT_EQ(data->GetChefUnlockPrice(), price) << draws;
        EXPECT_EQ(Bound<int>("PRICE_CHEF_UNLOCK"), price);
    }
    EXPECT_TRUE(data->HasBuyableChef());
    // Together with chef 0, which is owned from the start, these are the 15 chefs there are, so
    // none is left to buy.
    for (int id = 1; id <= 14; ++id) data->AddChef(id);
    EXPECT_FALSE(data->HasBuyableChef());
}

TEST_F(GameDataTest, ReviewAndPromotionCounters) {
    data->SetUserLevel(4, 10, 0);
    EXPECT_FALSE(data->CanShowReview(ReviewLocations::levelup));
    data->SetUserLevel(5, 10, 0);
    EXPECT_TRUE(data->CanShowReview(ReviewLocations::levelup));
    data->SetUserLevel(9, 10, 0);
    EXPECT_FALSE(data->CanShowReview(ReviewLocations::levelup));
    data->SetUserLevel(10, 10, 0);
    EXPECT_TRUE(data->CanShowReview(ReviewLocations::levelup));
    EXPECT_FALSE(data->CanShowReview(ReviewLocations::ingame));
    // This flag allows one request during a game. Asking CanShowReview uses it up, so the second
    // call says no; call it just when the request will really be shown.
    data->SetTutorialFlag("first_clear_256");
    EXPECT_TRUE(data->CanShowReview(ReviewLocations::ingame));
    EXPECT_FALSE(data->CanShowReview(ReviewLocations::ingame));
    data->ResetReviewWaitCount();  // within the ignore time now
    // Level 30 is a multiple of five like 5 and 10, which were accepted above, so the refusal
    // comes from the ignore time alone.
    data->SetUserLevel(30, 10, 0);
    EXPECT_FALSE(data->CanShowReview(ReviewLocations::levelup));

    EXPECT_EQ(data->GetCrossPromotionCount("title"), -1);
    EXPECT_FALSE(data->CanShowCrossPromotion("title"));
    // The count goes from -1 to 0 and then to 1, and at 1 the promotion may be shown. The reset
    // closes it again.
    data->IncrCrossPromotionCount("title");
    EXPECT_EQ(data->IncrCrossPromotionCount("title"), 1);
    EXPECT_TRUE(data->CanShowCrossPromotion("title"));
    data->ResetCrossPromotionCount("title");
    EXPECT_FALSE(data->CanShowCrossPromotion("title"));

    EXPECT_TRUE(data->CanShowInterstitial());
    data->ResetInterstitial(0);
    EXPECT_FALSE(data->CanShowInterstitial());
    // The first failure is just counted. The second sets the failure count back to 0 and puts the
    // wait count at the 5 passed here.
    data->IncrInterstitialFailureCount(true, 5);
    EXPECT_EQ(data->GetInterstitialFailureCount(), 1);
    data->IncrInterstitialFailureCount(true, 5);  // the second failure resets the wait
    EXPECT_EQ(data->GetInterstitialFailureCount(), 0);
    EXPECT_EQ(data->GetInterstitialCount(), 5);
}

TEST_F(GameDataTest, ARunsScoreLevelAndRevivePrice) {
    // Level 3 with 1 of 4 merges done gives 0.25. Five more would make 6 of 4, and the published
    // progress stops at 1.0.
    data->SetUserLevel(3, 4, 1);
    EXPECT_FLOAT_EQ(Bound<float>("USER_LEVEL_PROGRESS"), 0.25f);
    data->IncrUserLevelProgress(5);
    EXPECT_FLOAT_EQ(Bound<float>("USER_LEVEL_PROGRESS"), 1.0f);
    EXPECT_TRUE(data->IsFullChargedUserLevel());
    // The argument is the new level's target. Merges beyond the old target are not carried over,
    // so the count starts at 0.
    data->IncrUserLevel(6);
    EXPECT_EQ(data->GetUserLevel(), 4);
    EXPECT_EQ(Bound<int>("USER_LEVEL_NEXT"), 5);
    EXPECT_EQ(Bound<int>("USER_LEVEL_PROGRESS_T"), 6);
    EXPECT_EQ(data->GetMergeCount(), 0);

    data->SetScore(10);
    data->IncrScore(5);
    EXPECT_EQ(Bound<int>("SCORE_NOW"), 15);
    int reported = -1;
    GameDataHooks::reportBestScore = [&](int s) { reported = s; };
    data->FlushInGameData(false);
    // The hook holds a reference to the local `reported`, so it must be gone before the test
    // returns.
    GameDataHooks::reportBestScore = nullptr;
    EXPECT_TRUE(data->isBestScore);
    EXPECT_EQ(reported, 15);
    EXPECT_EQ(Bound<int>("SCORE_BEST"), 15);
    data->ResetInGameData();
    // 12 is below the best of 15. The flag from the earlier run must not linger, and the best
    // score must stay.
    data->SetScore(12);
    data->UpdateBestScore();
    EXPECT_FALSE(data->isBestScore);
    EXPECT_EQ(data->GetScoreBest(), 15);

    // The price rises with the revives already used and then stays at its last step, so 7 costs
    // the same as 3.
    for (auto [revives, price] : std::vector<std::pair<int, int>>{{0, 100}, {1, 200}, {3, 1000}, {7, 1000}}) {
        data->ResetReviveCount(revives);
        EXPECT_EQ(Bound<int>("PRICE_REVIVE"), price) << revives;
    }
    // 99 is no guest, so the store picks one itself. Which one is not fixed, hence the check of
    // the range 1 to 15; a valid id such as 7 is taken as given.
    data->ResetGuestId(99);
    EXPECT_GE(data->guestId, 1);
    EXPECT_LE(data->guestId, 15);
    data->ResetGuestId(7);
    EXPECT_EQ(data->guestId, 7);
    // With no goal cleared yet, the argument 8 yields the goal before it, 7. The next call passes
    // 3 and still gets 7, so the first answer was kept.
    EXPECT_EQ(data->GetLastClearedGoal(8), 7);
    EXPECT_EQ(data->GetLastClearedGoal(3), 7);
    data->SetLastClearedGoal(9);
    data->SetLastClearedGoal(4);
    EXPECT_EQ(data->GetLastClearedGoal(), 9) << "a cleared goal is never lowered";

    // Each run starts the revive price again.
    data->ResetReviveCount(3);
    // Makes sure the price really was raised, so that the 100 below comes from the reset.
    ASSERT_EQ(Bound<int>("PRICE_REVIVE"), 1000);
    data->ResetInGameData();
    EXPECT_EQ(data->GetReviveCount(), 0);
    EXPECT_EQ(Bound<int>("PRICE_REVIVE"), 100);
}

}  // namespace
