/*
 * Keeps saved player progress, settings and the figures of the current run behind one object, and
 * offers them to the screens through the data context it derives from. Many numbers and flags sit
 * in Safe wrappers owned by unique_ptr, and the short getters read straight from those, so the
 * wrappers have to exist before the first read. Coins and both items share one design: a balance
 * paired with a queue, changed in a batch, stored together and published once kept. Chef lists are
 * plain vectors guarded by separate secret functions, while many flags and counters have no field
 * here at all.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/ReviewLocations.h"
#include "game/model/UnitType.h"
#include "game/settings/Money.h"
#include "game/settings/ProductItemType.h"
#include "runtime/safe/SafeBool.h"
#include "runtime/safe/SafeFloat.h"
#include "runtime/safe/SafeInt.h"
#include "ui/binding/DataContext.h"
#include "ui/binding/PropertyData.h"

namespace Engine {
// A forward declaration is enough here because Texture appears only inside shared_ptr return
// types. Code that calls into the texture itself must include its full definition.
class Texture;
}

// The player data store and the game's data context: every saved player value with its check
// value, the values of the run in play, and the bindable values the screens show.
class GameData : public Tavix::DataContext<GameData> {
public:
    // Saved keys.
    static constexpr const char* KEY_USE_SFX = "_USE_SFX";
    static constexpr const char* KEY_USE_BGM = "_USE_BGM";
    static constexpr const char* KEY_USE_VIBRATE = "_USE_VIBRATE";
    static constexpr const char* KEY_WAIT_INTERSTITIAL_COUNT = "_WAIT_INTERSTITIAL_COUNT";
    static constexpr const char* KEY_COIN = "_COIN";
    static constexpr const char* KEY_COIN_QUEUE = "_COIN_QUEUE";
    static constexpr const char* KEY_ITEM_BOMB = "_ITEM_BOMB";
    static constexpr const char* KEY_ITEM_LEVEL_UP = "_ITEM_LEVEL_UP";
    static constexpr const char* KEY_ITEM_BOMB_QUEUE = "_ITEM_BOMB_QUEUE";
    static constexpr const char* KEY_ITEM_LEVEL_UP_QUEUE = "_ITEM_LEVEL_UP_QUEUE";
    // The one key with no leading underscore. The text is the name the value is saved under, so
    // bringing it in line with the others would leave lists already saved as CHEFS unread.
    static constexpr const char* KEY_CHEFS = "CHEFS";
    static constexpr const char* KEY_SELECTED_CHEF = "_SELECTED_CHEF";
    static constexpr const char* KEY_NEW_CHEFS = "_NEW_CHEFS";
    static constexpr const char* KEY_EPPM = "_EPPM";
    static constexpr const char* KEY_SWIPE_SENSIBILITY = "_SWIPE_SENSIBILITY";
    static constexpr const char* KEY_DROP_SENSIBILITY = "_DROP_SENSIBILITY";
    static constexpr const char* KEY_LAST_PLAYED_GOAL = "_LAST_PLAYED_GOAL";
    static constexpr const char* KEY_LAST_CLEARED_GOAL = "_LAST_CLEARED_GOAL";
    static constexpr const char* KEY_EARNED_UNIT_LEVEL_MAX = "_EARNED_UNIT_LEVEL_MAX";
    static constexpr const char* KEY_CNT_UNIT = "_CNT_UNIT_";
    static constexpr const char* KEY_SCORE_BEST = "_SCORE_BEST";
    static constexpr const char* KEY_USER_LEVEL = "_USER_LEVEL";
    static constexpr const char* KEY_USER_LEVEL_COUNT = "_USER_LEVEL_COUNT";
    static constexpr const char* KEY_AGREEMENT_SHOW = "_AGREEMENT_SHOW";
    static constexpr const char* KEY_TUTORIAL = "_TUTORIAL__";
    static constexpr const char* KEY_TUTORIAL_SHOW = "_TUTORIAL_SHOW";
    static constexpr const char* KEY_STAGE_TUTORIAL_SHOW = "_STAGE_TUTORIAL_SHOW";
    static constexpr const char* KEY_FIRST_CLEAR = "_FIRST_CLEAR";
    static constexpr const char* KEY_SECOND_START = "_SECOND_START";
    static constexpr const char* KEY_REVIEW_OPEN_TIME = "_REVIEW_OPEN_TIME";
    static constexpr const char* KEY_REVIEW_COUNT = "_REVIEW_COUNT";
    static constexpr const char* KEY_REVIEW_CONFIRMED_VERSION = "_REVIEW_CONFIRMED_VERSION";
    static constexpr const char* KEY_REVIEW_EX_FIRST_CLEAR_256 = "_REVIEW_EX_FIRST_CLEAR_256";
    static constexpr const char* KEY_REVIEW_EX_LEVELUP = "_REVIEW_EX_LEVELUP";
    static constexpr const char* KEY_CROSSPROMOTION_COUNT = "_CROSSPROMOTION_COUNT_";
    static constexpr const char* KEY_AD_VIEW_PROD = "_AD_VIEW_PROD_";
    static constexpr const char* KEY_GAMEDATA = "_GAMEDATA";
    static constexpr const char* KEY_PENDING_SKIP = "_PENDING_SKIP";

    // Crate label tables.
    static const std::vector<std::string> bLabel;
    // Like the other label tables, this is only declared here and needs exactly one definition in
    // a source file. The vector is built at program start, so another file's static initializer
    // must not rely on it being filled yet.
    static const std::vector<std::string> rLabel;
    static const std::vector<std::string> bSuffix;
    static const std::vector<std::string> rSuffix;

    // Values of the run in play, read and written by the play screen.
    int chefSecret = 0;
    bool isBestScore = false;
    int guestId = 0;
    // Holds two different kinds of nothing: no value at all, and a list that is present but empty.
    // Check for a value before dereferencing, then check the size.
    std::optional<std::vector<int>> newUnlockedReward;
    // Both volumes start at -1, below any ordinary volume, so a negative reading means nothing has
    // assigned one yet.
    float sfxVolume = -1.0f;
    float bgmVolume = -1.0f;

    ~GameData() override;

    // Overrides a virtual of the base, so it can run through a base reference. Between the
    // constructor and this call every wrapper must be created, since the inline getters
    // dereference their pointers without a null check.
    void Init() override;

    // Integrity of the chef list.
    void CheckSecret();
    // Being const, this builds and answers the string without changing the store. The two
    // neighbours are non-const and answer nothing, so the outcome of CheckSecret can't be read
    // from a return value.
    std::string MakeSecret() const;
    void UpdateSecret();

    // Settings.
    void ToggleSFX();
    void ToggleBGM();
    void ToggleVIBRATE();
    void UpdateSound();
    void UpdateVibrate();
    bool useSFX() const { return useSFX_->Get(); }
    bool useBGM() const { return useBGM_->Get(); }
    bool useVibrate() const { return useVIBRATE_->Get(); }
    float GetSwipeSensibility(float current);
    // The argument picks the overload: with no argument the call works on a const store, while the
    // form taking a current value is non-const and may change state. The drop pair follows the
    // same pattern.
    float GetSwipeSensibility() const;
    float GetDropSensibility(float current);
    float GetDropSensibility() const;
    void SetSwipeSensibility(float v);
    void SetDropSensibility(float v);

    // Coins and items.
    int GetCoin() const { return coin_->Get(); }
    // The queue is a separate amount from the balance, so this figure is not included in what
    // GetCoin reads. With 10 in coin_ and 5 in coinQueue_, the two getters answer 10 and 5, not
    // 15.
    int GetCoinQueue() const { return coinQueue_->Get(); }
    int GetItemBomb() const { return itemBomb_->Get(); }
    int GetItemLevelUp() const { return itemLevelUp_->Get(); }
    int GetItemBombQueue() const { return itemBombQueue_->Get(); }
    int GetItemLevelUpQueue() const { return itemLevelUpQueue_->Get(); }
    bool HasItem(ProductItemType type) const;
    bool IncrCoin(int amount, bool addToQueue);
    bool IncrItemBomb(int amount, bool addToQueue);
    bool IncrItemLevelUp(int amount, bool addToQueue);
    bool IncrItem(ProductItemType type, int amount, bool addToQueue);
    bool UseItem(ProductItemType type);
    // The three Apply calls answer nothing, unlike the Incr calls, so a caller that needs the
    // result must read the balances afterwards.
    void ApplyRewardQueue();
    void ApplyItemQueue();
    void ApplyMoneyQueue();
    bool CanBuy(const Money& price) const;
    // A plain int selects this overload by exact match. It carries no currency, so a price in
    // anything else has to go through the Money form.
    bool CanBuy(int amount) const;
    bool DecrMoney(const Money& price);
    bool IncrMoney(const Money& price, bool addToQueue);
    int GetRewardAdViewCount(int productId) const;
    int IncrRewardAdViewCount(int productId);

    // Chefs.
    const std::vector<int>& GetChefs() const { return chefs; }
    bool IsUnlockedChef(int id) const;
    int GetSelectedChef() const { return selectedChef_->Get(); }
    int SetSelectedChef(int id);
    void AddChef(int id);
    // Gives a reference to the live list, not a copy. Changing the list while looping over it can
    // invalidate the iterators, so copy it first if the loop body clears or adds chefs. GetChefs
    // has the same rule.
    const std::vector<int>& GetNewChefs() const { return newChefs; }
    void ClearNewChefs();
    void ClearNewChef(int id);
    bool HasBuyableChef() const;
    void ResetChefUnlockPrice();
    int GetChefUnlockPrice() const;
    static std::shared_ptr<Engine::Texture> GetChefThumbnail(int id);
    static std::string GetIngameChefSpriteName(int id);

    // Goals, crates and labels.
    int GetCurrPlayingGoal() const { return currPlayingGoal_->Get(); }
    void SetLastPlayedGoal(int goal);
    void SetLastClearedGoal(int goal);
    int GetLastPlayedGoal() const { return lastPlayedGoal_->Get(); }
    int GetLastClearedGoal() const { return lastClearedGoal_->Get(); }
    // Non-const, unlike the overload without an argument, so it can't be called through a const
    // store and may do more than read.
    int GetLastClearedGoal(int initialGoal);
    int AddEarnedUnit(int level);
    int SetEarnedUnitLevelMax(int level);
    int GetEarnedUnitLevelMax() const { return earnedUnitLevelMax_->Get(); }
    int GetEarnedUnitCount(int level) const;
    // Static, so labels can be made without a store. The string is returned by value, so callers
    // never hold a reference into a shared cache.
    static std::string ConvertLevelToLabel(int level);
    static std::string GetUnitSprite(int level);
    static std::string GetUnitTexturePath(UnitType type, int level);
    static std::shared_ptr<Engine::Texture> GetUnitTexture(UnitType type, int level);
    static std::string GetIngameGuestSpriteName(int id);
    static std::string GetGuestSpriteName(int id);
    void ResetGuestId(int id);

    // Score, user level and revive of one run.
    int GetScore() const { return inGameScore_->Get(); }
    int GetScoreBest() const { return scoreBest_->Get(); }
    // Reads a different field from GetScoreBest: one best belongs to the run, the other to the
    // player, and the two may differ while a run is in play.
    int GetInGameScoreBest() const { return inGameScoreBest_->Get(); }
    int GetEarnedCoin() const { return inGameEarnedCoin_->Get(); }
    void SetScore(int amount);
    void IncrScore(int amount);
    void UpdateBestScore();
    void FlushInGameData(bool isClear);
    void ResetInGameData();
    int GetUserLevel() const { return inGameUserLevel_->Get(); }
    // The name differs from the field: this reads inGameUserLevelCount_, the same kind of figure
    // that SetUserLevel takes as count.
    int GetMergeCount() const { return inGameUserLevelCount_->Get(); }
    int GetUserLevelTotal() const { return inGameUserLevelTotal_->Get(); }
    int GetUserLevelNext() const { return inGameUserLevelNext_->Get(); }
    // Three ints in the order level, total, count. The compiler can't notice a swap, so check the
    // order at each call.
    void SetUserLevel(int level, int total, int count);
    void SetUserLevelProgress(int count);
    void IncrUserLevelProgress(int amount);
    bool IsFullChargedUserLevel() const;
    void IncrUserLevel(int total);
    int GetReviveCount() const { return reviveCount_->Get(); }
    void IncrReviveCount();
    void ResetReviveCount(int count);
    void UpdateRevivePrice();

    // Running game.
    std::string GetGameData() const;
    void SetGameData(const std::string& data);
    void ClearGameData();
    // The stage-skip choice of the next game (bought, not yet saved as a running game); -1 for none.
    int GetPendingSkip() const;
    // Compare the stored choice with -1 and not with zero or truth: -1 alone stands for none, so 0
    // does not read as an empty choice.
    void SetPendingSkip(int skipStageId);

    // Flags and counters.
    bool IsAgreementShow() const;
    void SetAgreementShow();
    bool IsSetTutorialFlag(const std::string& flag) const;
    void SetTutorialFlag(const std::string& flag);
    bool IsFirstClear() const;
    void SetFirstClearFlag();
    bool IsSecondStart() const;
    void SetSecondStartFlag();
    bool IsTutorialClear() const;
    void SetTutorialClearFlag();
    bool IsStageTutorialClear() const;
    void SetStageTutorialClearFlag();
    // No field in this class holds this count, unlike the failure count below, which has its own
    // wrapper and is read inline.
    int GetInterstitialCount() const;
    void IncrInterstitialCount();
    void ResetInterstitial(int count);
    int GetInterstitialFailureCount() const { return interstitialFailureCount_->Get(); }
    void IncrInterstitialFailureCount(bool canReset, int count);
    bool CanShowInterstitial() const;
    bool IsConfirmedReview() const;
    void SetConfirmedReview();
    void ResetReviewWaitCount();
    int GetReviewWaitCount() const;
    void IncrReviewWaitCount();
    // Both review checks are non-const, unlike CanShowCrossPromotion, so asking may change the
    // store and they shouldn't be treated as free queries.
    bool CanShowReview();
    bool CanShowReview(ReviewLocations location);
    int GetCrossPromotionCount(const std::string& location) const;
    int IncrCrossPromotionCount(const std::string& location);
    void ResetCrossPromotionCount(const std::string& location);
    bool CanShowCrossPromotion(const std::string& location) const;

    // A store loaded afresh from the preference store, apart from the shared instance: what the
    // next start of the program would read.
    static std::unique_ptr<GameData> LoadDetached();

private:
    // The constructor is private, so the base needs friendship to create the shared instance.
    // LoadDetached can also reach it as a member, but std::make_unique called there could not,
    // since it is no friend.
    friend class Tavix::DataContext<GameData>;
    GameData();

    // T is deduced from the value passed: 0 gives int, 0.0f gives float and false gives bool. Pass
    // a literal of the intended type, and use the same type when publishing. The body must be
    // visible wherever the template is instantiated.
    template <class T>
    void Register(const std::string& key, T initial);
    template <class T>
    void Publish(const std::string& key, T value);
    // Stores a balance and its queue together, each with its check value, in one transaction.
    bool StoreBalance(const char* key, int value, const char* queueKey, int queue);
    // Runs a change of coins or items in one batch; when the store keeps none of it, the
    // balances and queues the player sees go back as they were. Answers change's answer, or
    // false when the store refused the batch.
    bool ChangeBalances(const std::function<bool()>& change);
    // The balance, queue and three keys must all belong to the same coin or item. Mixing them
    // compiles, yet would save one amount under another's name. Storing both amounts together
    // matters too: if 10 with 5 queued becomes 15 with 0, stopping between two separate writes
    // could leave 15 with 5 still queued.
    bool IncrBalance(Tavix::SafeInt& balance, Tavix::SafeInt& queue, const char* key, const char* queueKey,
                     const char* bindKey, int amount, bool addToQueue);
    void ApplyQueue(Tavix::SafeInt& balance, Tavix::SafeInt& queue, const char* key, const char* queueKey,
                    const char* bindKey);
    void StoreChefs();
    void StoreNewChefs();
    float ReadSensibility(const char* key) const;
    void StoreSensibility(const char* key, float v);
    // Here mid comes before min and max, while SetSensibility takes the value and then min and
    // max. All are floats, so a wrong order goes unnoticed by the compiler.
    float GetSensibility(const char* key, float mid, float min, float max);
    void SetSensibility(const char* key, float v, float min, float max);

    // Sole ownership through unique_ptr makes the store impossible to copy, and the declared
    // destructor means there is no implicit move either. Pass it by reference or pointer.
    std::unique_ptr<Tavix::SafeBool> useSFX_, useBGM_, useVIBRATE_;
    std::unique_ptr<Tavix::SafeInt> interstitialFailureCount_;
    std::unique_ptr<Tavix::SafeInt> coin_, coinQueue_;
    // A count rather than a flag leaves room for one batch inside another: the end of an inner
    // batch need not look like the end of the outer one. Zero means no batch is running.
    int balanceChangeDepth_ = 0;  // inside ChangeBalances: counters are published once kept
    std::unique_ptr<Tavix::SafeInt> itemBomb_, itemLevelUp_, itemBombQueue_, itemLevelUpQueue_;
    // A plain vector without a Safe wrapper, which is why its integrity is covered by the secret
    // functions instead.
    std::vector<int> chefs;
    std::unique_ptr<Tavix::SafeInt> selectedChef_;
    std::vector<int> newChefs;
    std::unique_ptr<Tavix::SafeFloat> swipeSensibility_, dropSensibility_;
    std::unique_ptr<Tavix::SafeInt> currPlayingGoal_, lastPlayedGoal_, lastClearedGoal_, earnedUnitLevelMax_;
    std::unique_ptr<Tavix::SafeInt> scoreBest_, inGameScoreBest_, inGameScore_, inGameEarnedCoin_;
    std::unique_ptr<Tavix::SafeInt> inGameUserLevel_, inGameUserLevelCount_, inGameUserLevelTotal_,
        inGameUserLevelNext_;
    std::unique_ptr<Tavix::SafeInt> reviveCount_;

    // Shared by every instance, including one from LoadDetached, so it may hold only labels that
    // depend on the level alone. The map does no locking of its own.
    static inline std::map<int, std::string> cachedLabels;
};
