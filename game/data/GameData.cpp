/*
 * Holds the player's progress in memory, keeps it in the encrypted preferences and publishes
 * values under text keys. Init loads in a fixed order: settings, balances, chefs, queued coins,
 * play values, then CheckSecret. Coin and item changes end in IncrBalance or ApplyQueue, which
 * write the store first and memory after; ChangeBalances wraps several such changes so that a
 * failed commit undoes them together. Score and user level go through setters that update the held
 * value and publish it; FlushInGameData settles a run and ResetInGameData prepares the next.
 */
#include "game/data/GameData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

#include "core/math/MathUtil.h"
#include "core/time/TimeUtil.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/storage/PrefBatch.h"
#include "game/app/Game.h"
#include "game/data/GameDataHooks.h"
#include "game/settings/Constants.h"
#include "game/settings/GameSettings.h"
#include "runtime/device/DeviceUtil.h"
#include "runtime/device/VibrationControl.h"
#include "runtime/pool/PrefabUtil.h"
#include "runtime/safe/SafeData.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "ui/sound/SoundUtil.h"

using Tavix::EncryptedPlayerPrefs;
using Tavix::SafeBool;
using Tavix::SafeFloat;
using Tavix::SafeInt;
using Sync = Tavix::SafeData::SyncMode;

namespace {

// The check value of the chef list is the sum of the owned ids moved by this offset.
constexpr int kSecretOffset = 7349;

const GameSettings& Settings() { return *GameSettings::instance(); }

// A sum in 64 bits held to the 32-bit range: a balance never wraps to a negative value.
int32_t SaturatedAdd(int32_t a, int32_t b) {
    int64_t s = int64_t{a} + b;
    return static_cast<int32_t>(std::clamp<int64_t>(s, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Added up in 64 bits and held to the int range, so a long list cannot overflow. An empty list
// gives 0.
int Sum(const std::vector<int>& ids) {
    int64_t s = std::accumulate(ids.begin(), ids.end(), int64_t{0});
    return static_cast<int>(std::clamp<int64_t>(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A number as at least three digits ("000" format).
std::string Pad3(int v) {
    // Negated in 64 bits, since the smallest int has no positive counterpart in 32. 7 becomes
    // "007", 1234 stays as it is and -5 becomes "-005".
    std::string digits = std::to_string(v < 0 ? -static_cast<int64_t>(v) : static_cast<int64_t>(v));
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return v < 0 ? "-" + digits : digits;
}

// Levels past the last picture start again from the first: with a limit of 30, level 30 stays 30,
// 31 gives 1 and 60 gives 30. A limit of 0 or less turns the wrapping off.
int WrapLevel(int level) {
    int limit = Settings().unitSpriteLimit();
    if (limit > 0 && level > limit) return ((level - 1) % limit) + 1;
    return level;
}

// Sensitivities are kept as the text "0.00" in one fixed number format (digits and a point),
// so the stored value and its check value read the same under every language and region.
std::string SensibilityText(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    // A number too long for the buffer gives "0.00", which reads back as 0, the value
    // GetSensibility takes as not chosen.
    return ec == std::errc() ? std::string(buf, end) : std::string("0.00");
}

// Accepts the text only as a whole. An empty text, trailing characters as in "1.5x" or a number
// that is not finite give 0.
float ParseSensibility(const std::string& text) {
    float v = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return 0.0f;
    return v;
}

}  // namespace

const std::vector<std::string> GameData::bLabel{"2", "4", "8", "16", "32", "64", "128", "256", "512", "1024", "2048"};
// Starts at 4 because the value after 2048 is 4K. Its ten entries match the divisions by 10 in
// ConvertLevelToLabel, so the table and those lines must change together.
const std::vector<std::string> GameData::rLabel{"4", "8", "16", "32", "64", "128", "256", "512", "1024", "2048"};
const std::vector<std::string> GameData::bSuffix{"K", "M", "B", "T"};
const std::vector<std::string> GameData::rSuffix{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                                 "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};

GameData::GameData() = default;
GameData::~GameData() = default;

// The caller owns the result. It is separate in memory only: Init reads and writes the same stored
// keys as for any other instance.
std::unique_ptr<GameData> GameData::LoadDetached() {
    std::unique_ptr<GameData> made(new GameData());
    made->Init();
    return made;
}

// The type of the initial value becomes the type of the property, which is why USER_LEVEL_PROGRESS
// starts as 0.0f and not as 0.
template <class T>
void GameData::Register(const std::string& key, T initial) {
    AddData(key, std::make_shared<Tavix::PropertyData<T>>(initial));
}

// Keys are registered in Init before they are published. The steps of Init that may publish, the
// two queues and CheckSecret, therefore come after the registration of their keys.
template <class T>
void GameData::Publish(const std::string& key, T value) {
    SetData(key, Tavix::DataValue(value));
}

void GameData::Init() {
    // What the start-up writes (counters, applied queues, the integrity check's repairs) is kept
    // whole or not at all.
    Engine::PrefBatch batch;
    const GameSettings& s = Settings();
    // 1. Settings.
    useSFX_ = std::make_unique<SafeBool>(true, KEY_USE_SFX, Sync::Normal);
    useBGM_ = std::make_unique<SafeBool>(true, KEY_USE_BGM, Sync::Normal);
    useVIBRATE_ = std::make_unique<SafeBool>(true, KEY_USE_VIBRATE, Sync::Normal);
    Register("SETTING_USE_SFX", useSFX_->Get());
    Register("SETTING_USE_BGM", useBGM_->Get());
    Register("SETTING_USE_VIBRATE", useVIBRATE_->Get());
    Tavix::SoundUtil::useSFX = useSFX_->Get();
    Tavix::SoundUtil::useBGM = useBGM_->Get();
    Tavix::VibrationControl::enabled = useVIBRATE_->Get();
    // 2. Interstitial counters.
    EncryptedPlayerPrefs::SetInt(KEY_WAIT_INTERSTITIAL_COUNT, s.interstitialCount());
    // Failures are counted in memory, for this start only. The waiting count above is stored and
    // set to the full limit, so CanShowInterstitial is true until that count is reset to something
    // lower.
    interstitialFailureCount_ = std::make_unique<SafeInt>(0, "", Sync::None);
    // 3.
    Register("PRICE_CHEF_UNLOCK", 0);
    // 4-5. Balances and their queues; stored by hand so a balance and its queue change together.
    coin_ = std::make_unique<SafeInt>(EncryptedPlayerPrefs::GetInt(KEY_COIN, 0), "", Sync::None);
    coinQueue_ = std::make_unique<SafeInt>(EncryptedPlayerPrefs::GetInt(KEY_COIN_QUEUE, 0), "", Sync::None);
    Register("COIN", coin_->Get());
    itemBomb_ = std::make_unique<SafeInt>(EncryptedPlayerPrefs::GetInt(KEY_ITEM_BOMB, s.initialItemBomb()), "",
                                          Sync::None);
    itemLevelUp_ = std::make_unique<SafeInt>(
        EncryptedPlayerPrefs::GetInt(KEY_ITEM_LEVEL_UP, s.initialItemLevelUp()), "", Sync::None);
    itemBombQueue_ =
        std::make_unique<SafeInt>(EncryptedPlayerPrefs::GetInt(KEY_ITEM_BOMB_QUEUE, 0), "", Sync::None);
    itemLevelUpQueue_ =
        std::make_unique<SafeInt>(EncryptedPlayerPrefs::GetInt(KEY_ITEM_LEVEL_UP_QUEUE, 0), "", Sync::None);
    Register("ITEM_BOMB", itemBomb_->Get());
    Register("ITEM_LEVEL_UP", itemLevelUp_->Get());
    // Can run before the chefs are loaded, unlike the coin queue, because applying items does not
    // write the check value.
    ApplyItemQueue();
    // 6. Chefs. A list that reads back empty (a failed check) falls back to the initial chefs,
    // which the integrity check below then judges.
    chefs = EncryptedPlayerPrefs::GetIntArray(KEY_CHEFS, s.initialChefs());
    if (chefs.empty()) chefs = s.initialChefs();
    chefSecret = Sum(chefs);
    selectedChef_ = std::make_unique<SafeInt>(chefs.empty() ? 0 : chefs.front(), KEY_SELECTED_CHEF, Sync::Normal);
    newChefs = EncryptedPlayerPrefs::GetIntArray(KEY_NEW_CHEFS);
    // 7. After the chefs: applying coins writes the check value, made from the chef list.
    ApplyMoneyQueue();
    // 8. Play values.
    swipeSensibility_ = std::make_unique<SafeFloat>(ReadSensibility(KEY_SWIPE_SENSIBILITY), "", Sync::None);
    dropSensibility_ = std::make_unique<SafeFloat>(ReadSensibility(KEY_DROP_SENSIBILITY), "", Sync::None);
    currPlayingGoal_ = std::make_unique<SafeInt>(0, "", Sync::None);
    lastPlayedGoal_ = std::make_unique<SafeInt>(-1, KEY_LAST_PLAYED_GOAL, Sync::Normal);
    lastClearedGoal_ = std::make_unique<SafeInt>(-1, KEY_LAST_CLEARED_GOAL, Sync::Normal);
    earnedUnitLevelMax_ = std::make_unique<SafeInt>(1, KEY_EARNED_UNIT_LEVEL_MAX, Sync::Normal);
    scoreBest_ = std::make_unique<SafeInt>(0, KEY_SCORE_BEST, Sync::Normal);
    // Starts from the stored best, so UpdateBestScore finds a record only when a score of this run
    // goes above it.
    inGameScoreBest_ = std::make_unique<SafeInt>(scoreBest_->Get(), "", Sync::None);
    inGameScore_ = std::make_unique<SafeInt>(0, "", Sync::None);
    inGameEarnedCoin_ = std::make_unique<SafeInt>(0, "", Sync::None);
    inGameUserLevel_ = std::make_unique<SafeInt>(1, KEY_USER_LEVEL, Sync::Normal);
    inGameUserLevelCount_ = std::make_unique<SafeInt>(0, KEY_USER_LEVEL_COUNT, Sync::Normal);
    inGameUserLevelTotal_ = std::make_unique<SafeInt>(0, "", Sync::None);
    // Derived from the stored level rather than stored itself; SetUserLevel keeps the two one
    // apart.
    inGameUserLevelNext_ = std::make_unique<SafeInt>(SaturatedAdd(inGameUserLevel_->Get(), 1), "", Sync::None);
    reviveCount_ = std::make_unique<SafeInt>(0, "", Sync::None);
    Register("SCORE_BEST", scoreBest_->Get());
    Register("SCORE_NOW", 0);
    Register("COIN_BEFORE", 0);
    Register("COIN_EARNED", 0);
    Register("USER_LEVEL_CURR", inGameUserLevel_->Get());
    Register("USER_LEVEL_PROGRESS_C", inGameUserLevelCount_->Get());
    // The total is unknown until SetUserLevel is called. While it is 0, the progress stays 0 and
    // IsFullChargedUserLevel stays false.
    Register("USER_LEVEL_PROGRESS_T", 0);
    Register("USER_LEVEL_PROGRESS", 0.0f);
    Register("USER_LEVEL_NEXT", inGameUserLevelNext_->Get());
    // 9.
    Register("SHOP_AD_REWARD_AMOUNT", s.shopAdRewardAmount());
    Register("PRICE_REVIVE", 0);
    Register("PRICE_STAGE_SKIP_1", s.priceStageSkip1());
    Register("PRICE_STAGE_SKIP_2", s.priceStageSkip2());
    // 10.
    CheckSecret();
}

// ---- Integrity of the chef list ----

std::string GameData::MakeSecret() const { return std::to_string(int64_t{chefSecret} + kSecretOffset); }

// Must follow every change of chefSecret within the same batch. Otherwise the next start finds the
// stored text out of step with the list and CheckSecret resets the chefs and the best score.
void GameData::UpdateSecret() { EncryptedPlayerPrefs::SetString(KEY_EPPM, MakeSecret()); }

// Compares the stored check value with one made from the loaded chefs. A difference, or a missing
// check value although a best score exists, sets the best score to 0, brings back the initial
// chefs and empties the new-chef list. A first start has neither a check value nor a score, so it
// only writes the list and its check value. Coins and items are not touched.
void GameData::CheckSecret() {
    std::string secret = EncryptedPlayerPrefs::GetString(KEY_EPPM, "");
    bool mismatch = false;
    if (!secret.empty() && secret != MakeSecret()) {
        Engine::Log::Error("[ABUSING] secret `" + secret + "` !== MakeSecret() `" + MakeSecret() + "`");
        mismatch = true;
    }
    if (secret.empty() && scoreBest_->Get() > 0) {
        Engine::Log::Error("[ABUSING] secret === null && scoreBest=" + std::to_string(scoreBest_->Get()));
        mismatch = true;
    }
    Engine::PrefBatch batch;
    if (mismatch) {
        scoreBest_->Reset(0);
        Publish("SCORE_BEST", 0);
        chefs = Settings().initialChefs();
        // Recomputed before UpdateSecret below, which builds the stored text from this sum.
        chefSecret = Sum(chefs);
        StoreChefs();
        selectedChef_->Reset(chefs.empty() ? 0 : chefs.front());
        newChefs.clear();
        StoreNewChefs();
        UpdateSecret();
    }
    // Matters on a first start. After a reset these two writes only repeat what was written above.
    if (secret.empty()) {
        StoreChefs();
        UpdateSecret();
    }
}

void GameData::StoreChefs() { EncryptedPlayerPrefs::SetIntArray(KEY_CHEFS, chefs); }
void GameData::StoreNewChefs() { EncryptedPlayerPrefs::SetIntArray(KEY_NEW_CHEFS, newChefs); }

// ---- Settings ----

void GameData::ToggleSFX() {
    Publish("SETTING_USE_SFX", useSFX_->Toggle());
    UpdateSound();
}

void GameData::ToggleBGM() {
    Publish("SETTING_USE_BGM", useBGM_->Toggle());
    UpdateSound();
}

void GameData::ToggleVIBRATE() {
    Publish("SETTING_USE_VIBRATE", useVIBRATE_->Toggle());
    UpdateVibrate();
}

void GameData::UpdateSound() {
    Tavix::SoundUtil::useSFX = useSFX_->Get();
    Tavix::SoundUtil::useBGM = useBGM_->Get();
    // The category volumes belong to the world's audio; without a world there is nothing to set.
    if (!Engine::World::Exists()) return;
    Engine::AudioSystem& audio = Engine::AudioSystem::Get();
    // A negative volume means not read yet. The category's own volume is remembered once, before
    // the first mute; read after a mute it would be 0, and switching the sound on again would
    // leave it silent.
    if (sfxVolume < 0) sfxVolume = audio.CategoryVolume("SFX");
    if (bgmVolume < 0) bgmVolume = audio.CategoryVolume("BGM");
    audio.CategoryVolume("SFX", useSFX_->Get() ? sfxVolume : 0.0f);
    audio.CategoryVolume("BGM", useBGM_->Get() ? bgmVolume : 0.0f);
}

void GameData::UpdateVibrate() { Tavix::VibrationControl::enabled = useVIBRATE_->Get(); }

float GameData::ReadSensibility(const char* key) const {
    return ParseSensibility(EncryptedPlayerPrefs::GetString(key, ""));
}

void GameData::StoreSensibility(const char* key, float v) { EncryptedPlayerPrefs::SetString(key, SensibilityText(v)); }

// Reads, corrects and writes back. A held 0 means nothing was chosen and gives mid; the value is
// then clamped and passed through its two-digit text, so memory equals what the next start will
// read. With a range of 0.5 to 2, a held 3.0 becomes 2.0 and is stored, while a held 1.25 is
// returned without a write.
float GameData::GetSensibility(const char* key, float mid, float min, float max) {
    // Compared by content, not by pointer. Any key other than the swipe key selects the drop
    // value.
    SafeFloat& held = key == std::string_view(KEY_SWIPE_SENSIBILITY) ? *swipeSensibility_ : *dropSensibility_;
    float stored = held.Get();
    float v = stored == 0.0f ? mid : stored;
    // The limits are put in order first, because std::clamp is undefined when the lower one is
    // above the upper one.
    v = std::clamp(v, std::min(min, max), std::max(min, max));
    v = ParseSensibility(SensibilityText(v));
    if (v != stored) {
        held.Reset(v);
        StoreSensibility(key, v);
    }
    return v;
}

void GameData::SetSensibility(const char* key, float v, float min, float max) {
    SafeFloat& held = key == std::string_view(KEY_SWIPE_SENSIBILITY) ? *swipeSensibility_ : *dropSensibility_;
    // Refused before the clamp: NaN would pass through it, and infinity would silently turn into
    // one of the limits.
    if (!std::isfinite(v)) return;
    v = ParseSensibility(SensibilityText(std::clamp(v, std::min(min, max), std::max(min, max))));
    // Compared after rounding, so a change below the two kept digits writes nothing: 1.001 after
    // 1.00 is no change.
    if (v == held.Get()) return;
    held.Reset(v);
    StoreSensibility(key, v);
}

// The argument is not used. This overload may correct and store the value; the const one below
// only returns what is held, which is still 0 if nothing was chosen or corrected yet.
float GameData::GetSwipeSensibility(float /*current*/) {
    const GameSettings& s = Settings();
    return GetSensibility(KEY_SWIPE_SENSIBILITY, s.swipeSensibilityMid(), s.swipeSensibilityMin(),
                          s.swipeSensibilityMax());
}

float GameData::GetSwipeSensibility() const { return swipeSensibility_->Get(); }

float GameData::GetDropSensibility(float /*current*/) {
    const GameSettings& s = Settings();
    return GetSensibility(KEY_DROP_SENSIBILITY, s.dropSensibilityMid(), s.dropSensibilityMin(),
                          s.dropSensibilityMax());
}

float GameData::GetDropSensibility() const { return dropSensibility_->Get(); }

void GameData::SetSwipeSensibility(float v) {
    const GameSettings& s = Settings();
    SetSensibility(KEY_SWIPE_SENSIBILITY, v, s.swipeSensibilityMin(), s.swipeSensibilityMax());
}

void GameData::SetDropSensibility(float v) {
    const GameSettings& s = Settings();
    SetSensibility(KEY_DROP_SENSIBILITY, v, s.dropSensibilityMin(), s.dropSensibilityMax());
}

// ---- Coins and items ----

bool GameData::StoreBalance(const char* key, int value, const char* queueKey, int queue) {
    // Balance and queue go to the store in one call. Callers change the values in memory only
    // after it returns true.
    return EncryptedPlayerPrefs::SetInts({{key, value}, {queueKey, queue}});
}

// Changes either the balance or the queue, never both: with addToQueue the amount waits in the
// queue for ApplyQueue. A negative amount is a payment and is refused when the balance is too
// small: with 30 held, -50 returns false and -30 leaves 0.
bool GameData::IncrBalance(SafeInt& balance, SafeInt& queue, const char* key, const char* queueKey,
                           const char* bindKey, int amount, bool addToQueue) {
    // Compared in 64 bits, since negating the smallest int would overflow in 32.
    if (amount < 0 && int64_t{balance.Get()} < -int64_t{amount}) return false;
    const int32_t balanceNow = addToQueue ? balance.Get() : SaturatedAdd(balance.Get(), amount);
    const int32_t queueNow = addToQueue ? SaturatedAdd(queue.Get(), amount) : queue.Get();
    // A change the store did not keep is not made: nothing paid, nothing granted.
    if (!StoreBalance(key, balanceNow, queueKey, queueNow)) return false;
    balance.Reset(balanceNow);
    queue.Reset(queueNow);
    // Inside ChangeBalances the depth is above 0 and the publishing is left to that method, after
    // its commit. A queued amount does not change the balance, so there is nothing to publish.
    if (!addToQueue && balanceChangeDepth_ == 0) Publish(bindKey, balance.Get());
    return true;
}

void GameData::ApplyQueue(SafeInt& balance, SafeInt& queue, const char* key, const char* queueKey,
                          const char* bindKey) {
    // Past this line the whole queue moves into the balance with one write: 100 held and 20 queued
    // become 120 and 0.
    if (queue.Get() <= 0) return;
    const int32_t balanceNow = SaturatedAdd(balance.Get(), queue.Get());
    // Left queued when not kept, to be applied later.
    if (!StoreBalance(key, balanceNow, queueKey, 0)) return;
    balance.Reset(balanceNow);
    queue.Reset(0);
    if (balanceChangeDepth_ == 0) Publish(bindKey, balance.Get());
}

// Answers for bombs and level-ups only; coins and other types give false, whatever the balance.
bool GameData::HasItem(ProductItemType type) const {
    if (type == ProductItemType::bomb) return GetItemBomb() > 0;
    if (type == ProductItemType::levelUp) return GetItemLevelUp() > 0;
    return false;
}

// Runs the change in one batch. Balances and queues are copied first; after an exception or a
// failed commit the copies are put back. A change that returns false is not rolled back for that:
// the steps it did make are committed and the false is passed on, so it should refuse before it
// changes anything. Calls may nest, and the depth counter holds back the publishing until the
// outermost one ends.
bool GameData::ChangeBalances(const std::function<bool()>& change) {
    struct Held {
        Tavix::SafeInt& balance;
        Tavix::SafeInt& queue;
        const char* bindKey;
        int32_t balanceBefore, queueBefore;
    };
    Held held[] = {{*coin_, *coinQueue_, "COIN", coin_->Get(), coinQueue_->Get()},
                   {*itemBomb_, *itemBombQueue_, "ITEM_BOMB", itemBomb_->Get(), itemBombQueue_->Get()},
                   {*itemLevelUp_, *itemLevelUpQueue_, "ITEM_LEVEL_UP", itemLevelUp_->Get(), itemLevelUpQueue_->Get()}};
    // The store rolls its entries back, check values included: the values in memory follow.
    auto restore = [&held] {
        for (Held& h : held) {
            h.queue.Reset(h.queueBefore);
            h.balance.Reset(h.balanceBefore);
        }
    };
    Engine::PrefBatch batch;
    bool done = false;
    ++balanceChangeDepth_;
    try {
        done = change();
    } catch (...) {
        // The depth must come down on this way out too; left raised, no later balance change would
        // be published.
        --balanceChangeDepth_;
        restore();
        throw;  // the batch, left by the exception, keeps nothing
    }
    // Lowered before the test below, so the outermost call sees 0 and publishes. A nested call
    // sees 1 or more and leaves it to the outer one, which compares with its own, earlier copies.
    --balanceChangeDepth_;
    if (!batch.Commit()) {
        restore();
        return false;
    }
    // Shown only once kept, so a refused change never flickers on the counters.
    if (balanceChangeDepth_ == 0)
        for (const Held& h : held)
            if (h.balance.Get() != h.balanceBefore) Publish(h.bindKey, h.balance.Get());
    return done;
}

bool GameData::IncrCoin(int amount, bool addToQueue) {
    return ChangeBalances([&] {  // the balance with the check value
        if (!IncrBalance(*coin_, *coinQueue_, KEY_COIN, KEY_COIN_QUEUE, "COIN", amount, addToQueue)) return false;
        // Needed only when the balance itself changes. The text is made from the chef list, not
        // from the amount, so the chefs must be loaded by the time coins are added.
        if (!addToQueue) UpdateSecret();
        return true;
    });
}

bool GameData::IncrItemBomb(int amount, bool addToQueue) {
    return IncrBalance(*itemBomb_, *itemBombQueue_, KEY_ITEM_BOMB, KEY_ITEM_BOMB_QUEUE, "ITEM_BOMB", amount,
                       addToQueue);
}

bool GameData::IncrItemLevelUp(int amount, bool addToQueue) {
    return IncrBalance(*itemLevelUp_, *itemLevelUpQueue_, KEY_ITEM_LEVEL_UP, KEY_ITEM_LEVEL_UP_QUEUE,
                       "ITEM_LEVEL_UP", amount, addToQueue);
}

// Types without a balance of their own return false and change nothing.
bool GameData::IncrItem(ProductItemType type, int amount, bool addToQueue) {
    switch (type) {
        case ProductItemType::coin: return IncrCoin(amount, addToQueue);
        case ProductItemType::bomb: return IncrItemBomb(amount, addToQueue);
        case ProductItemType::levelUp: return IncrItemLevelUp(amount, addToQueue);
        default: return false;
    }
}

// Pays one item through the same path as any other change. False means that none was left or that
// the store did not keep the payment, so the item should take effect only on true.
bool GameData::UseItem(ProductItemType type) {
    if (type == ProductItemType::bomb) return IncrItemBomb(-1, false);
    if (type == ProductItemType::levelUp) return IncrItemLevelUp(-1, false);
    return false;
}

// Applies all three queues as one change, so waiting rewards arrive together and each changed
// counter is published once. If the commit fails, the amounts are back in their queues for a later
// call.
void GameData::ApplyRewardQueue() {
    ChangeBalances([this] {
        ApplyItemQueue();
        ApplyMoneyQueue();
        return true;
    });
}

void GameData::ApplyItemQueue() {
    ApplyQueue(*itemBomb_, *itemBombQueue_, KEY_ITEM_BOMB, KEY_ITEM_BOMB_QUEUE, "ITEM_BOMB");
    ApplyQueue(*itemLevelUp_, *itemLevelUpQueue_, KEY_ITEM_LEVEL_UP, KEY_ITEM_LEVEL_UP_QUEUE, "ITEM_LEVEL_UP");
}

void GameData::ApplyMoneyQueue() {
    // With nothing queued, neither a batch is opened nor the check value written.
    if (coinQueue_->Get() <= 0) return;
    ChangeBalances([this] {
        ApplyQueue(*coin_, *coinQueue_, KEY_COIN, KEY_COIN_QUEUE, "COIN");
        UpdateSecret();
        return true;
    });
}

// An ad counts as payable when the device can use the internet, coins when the balance covers the
// amount. Any other type cannot be paid.
bool GameData::CanBuy(const Money& price) const {
    if (price.type == MoneyType::ad) return Tavix::DeviceUtil::CanUseInternet();
    if (price.type == MoneyType::coin) return CanBuy(price.amount);
    return false;
}

bool GameData::CanBuy(int amount) const { return GetCoin() >= amount; }

// Takes coins only. The price is given as a positive amount and negated for IncrCoin, which
// refuses it when the balance is too small; the result must therefore be checked, but no CanBuy is
// needed first.
bool GameData::DecrMoney(const Money& price) {
    if (price.type != MoneyType::coin) return false;
    // This one value has no positive counterpart, so the negation below would overflow.
    if (price.amount == std::numeric_limits<int>::min()) return false;
    return IncrCoin(-price.amount, false);
}

bool GameData::IncrMoney(const Money& price, bool addToQueue) {
    if (price.type != MoneyType::coin) return false;
    return IncrCoin(price.amount, addToQueue);
}

int GameData::GetRewardAdViewCount(int productId) const {
    return EncryptedPlayerPrefs::GetInt(KEY_AD_VIEW_PROD + std::to_string(productId), 0);
}

// Each product has its own counter, with the product id appended to the key. A product without an
// entry reads as 0, so the first call stores 1. The count stops at the largest int instead of
// wrapping.
int GameData::IncrRewardAdViewCount(int productId) {
    std::string key = KEY_AD_VIEW_PROD + std::to_string(productId);
    return EncryptedPlayerPrefs::SetInt(key, SaturatedAdd(EncryptedPlayerPrefs::GetInt(key, 0), 1));
}

// ---- Chefs ----

bool GameData::IsUnlockedChef(int id) const { return std::find(chefs.begin(), chefs.end(), id) != chefs.end(); }

int GameData::SetSelectedChef(int id) { return selectedChef_->Reset(id); }

void GameData::AddChef(int id) {
    // Keeps each id in the list at most once, so the sum behind the check value counts it once.
    if (IsUnlockedChef(id)) return;
    // The list, the badge list and the check value change together: a kill between them would
    // read as tampering at the next start.
    Engine::PrefBatch batch;
    chefs.push_back(id);
    // The check value follows the list: the next start compares it with the sum of the ids.
    chefSecret = Sum(chefs);
    StoreChefs();
    // Stays in this second list until ClearNewChef or ClearNewChefs takes it out; ownership does
    // not depend on it.
    newChefs.push_back(id);
    StoreNewChefs();
    UpdateSecret();
}

void GameData::ClearNewChefs() {
    newChefs.clear();
    StoreNewChefs();
}

// Writes only when the id was in the list. The owned chefs and the check value are not affected.
void GameData::ClearNewChef(int id) {
    auto it = std::find(newChefs.begin(), newChefs.end(), id);
    if (it == newChefs.end()) return;
    newChefs.erase(it);
    StoreNewChefs();
}

// True as long as at least one id of the fixed chef list is not owned yet.
bool GameData::HasBuyableChef() const {
    return std::any_of(Constants::CHEF_IDS.begin(), Constants::CHEF_IDS.end(),
                       [this](int id) { return !IsUnlockedChef(id); });
}

// The number of draws is the index into the price list, and counts past its end keep the last
// price: with three prices, 0 draws take the first, 2 the third and 5 also the third. Without the
// hook the count is 0. The list must hold at least one price, because back() needs an element.
void GameData::ResetChefUnlockPrice() {
    int count = GameDataHooks::getGatchaCount ? GameDataHooks::getGatchaCount() : 0;
    const auto& prices = Constants::CHEF_PRICES;
    // No draw counter (-1) prices like no draw made.
    int index = std::max(count, 0);
    int price = index < static_cast<int>(prices.size()) ? prices[static_cast<size_t>(index)] : prices.back();
    Engine::Log::Info("gatchaCount=" + std::to_string(count) + ", gatchaPrice=" + std::to_string(price));
    Publish("PRICE_CHEF_UNLOCK", price);
}

// Reads back the published property, so it gives 0 until ResetChefUnlockPrice has run, and also
// when the property is missing or does not hold an int.
int GameData::GetChefUnlockPrice() const {
    auto p = GetData("PRICE_CHEF_UNLOCK");
    if (!p) return 0;
    // Kept in a local variable because get_if returns a pointer into the value, which must outlive
    // the read below.
    Tavix::DataValue held = p->Value();
    const int* v = held.get_if<int>();
    return v ? *v : 0;
}

std::shared_ptr<Engine::Texture> GameData::GetChefThumbnail(int id) {
    return Tavix::PrefabUtil::Load<Engine::Texture>("Texture/Chef/Player_" + Pad3(id));
}

// Shares its pattern with the thumbnail's file name, so both follow the chef id: 7 gives
// "Player_007".
std::string GameData::GetIngameChefSpriteName(int id) { return "Player_" + Pad3(id); }

// ---- Goals, crates and labels ----

void GameData::SetLastPlayedGoal(int goal) {
    // The current goal follows every call, while the stored one only grows: after goal 12, playing
    // goal 5 again leaves 12 stored.
    currPlayingGoal_->Reset(goal);
    if (goal > lastPlayedGoal_->Get()) lastPlayedGoal_->Reset(goal);
}

void GameData::SetLastClearedGoal(int goal) {
    if (goal > lastClearedGoal_->Get()) lastClearedGoal_->Reset(goal);
}

// A getter that may write. -1 means that no goal was cleared yet; the goal before initialGoal is
// then stored as cleared. With initialGoal 1 that is 0, and later calls return the stored goal
// whatever their argument.
int GameData::GetLastClearedGoal(int initialGoal) {
    if (lastClearedGoal_->Get() == -1) return lastClearedGoal_->Reset(SaturatedAdd(initialGoal, -1));
    return lastClearedGoal_->Get();
}

int GameData::GetEarnedUnitCount(int level) const {
    return EncryptedPlayerPrefs::GetInt(KEY_CNT_UNIT + std::to_string(level), 0);
}

// Adds one to the stored count of this level, then returns the highest level earned so far, not
// the count.
int GameData::AddEarnedUnit(int level) {
    std::string key = KEY_CNT_UNIT + std::to_string(level);
    EncryptedPlayerPrefs::SetInt(key, SaturatedAdd(EncryptedPlayerPrefs::GetInt(key, 0), 1));
    return SetEarnedUnitLevelMax(level);
}

int GameData::SetEarnedUnitLevelMax(int level) {
    return earnedUnitLevelMax_->Reset(std::max(earnedUnitLevelMax_->Get(), level));
}

// Levels 1 to 11 read 2 to 2048. After that, ten numbers from 4 to 2048 share each suffix: level
// 12 is 4K, 21 is 2048K, 22 is 4M and 51 is 2048T. Then come pairs of letters: level 52 is 4AA and
// 62 is 4AB. Level 0 and below give an empty text. Results are kept per level in cachedLabels.
std::string GameData::ConvertLevelToLabel(int level) {
    if (auto it = cachedLabels.find(level); it != cachedLabels.end()) return it->second;
    // In 64 bits, so that subtracting 1 from the smallest int does not overflow.
    int64_t i = int64_t{level} - 1;
    std::string label;
    if (i < 0) {
        label.clear();
    } else if (i < static_cast<int64_t>(bLabel.size())) {
        label = bLabel[static_cast<size_t>(i)];
    } else {
        int64_t j = i - static_cast<int64_t>(bLabel.size());
        const std::string& number = rLabel[static_cast<size_t>(j % 10)];
        int64_t k = j / 10;
        if (k < static_cast<int64_t>(bSuffix.size())) {
            label = number + bSuffix[static_cast<size_t>(k)];
        } else {
            int64_t m = k - static_cast<int64_t>(bSuffix.size());
            // There are 26 x 26 = 676 pairs, AA to ZZ. Level 6811 is 2048ZZ; from 6812 on the
            // plain level is shown, since the first letter would lie outside rSuffix.
            if (m / 26 < 26)
                label = number + rSuffix[static_cast<size_t>(m / 26)] + rSuffix[static_cast<size_t>(m % 26)];
            else
                label = "L:" + std::to_string(level);
        }
    }
    cachedLabels.emplace(level, label);
    return label;
}

std::string GameData::GetUnitSprite(int level) { return "Crate_" + Pad3(WrapLevel(level)); }

// Only blocks have a picture per level; the other known types ignore the level. An unknown type
// gives an empty path, which GetUnitTexture turns into null without trying to load.
std::string GameData::GetUnitTexturePath(UnitType type, int level) {
    switch (type) {
        case UnitType::Block: return "Sprites/Nokra1/Crate_" + Pad3(WrapLevel(level));
        case UnitType::LevelUp: return "Sprites/Nokra1/Crate_LevelUp";
        case UnitType::Bomb: return "Sprites/Nokra1/Crate_Bomb";
        case UnitType::Chest: return "Sprites/Nokra1/Crate_Chest";
        case UnitType::Coin: return "Sprites/Nokra1/Crate_Coin";
        default: return {};
    }
}

std::shared_ptr<Engine::Texture> GameData::GetUnitTexture(UnitType type, int level) {
    std::string path = GetUnitTexturePath(type, level);
    if (path.empty()) return nullptr;
    return Tavix::PrefabUtil::Load<Engine::Texture>(path);
}

std::string GameData::GetIngameGuestSpriteName(int id) { return "guest_" + Pad3(id) + "_face"; }
std::string GameData::GetGuestSpriteName(int id) { return "guest_" + Pad3(id) + "_f"; }

// An id from 1 to the guest limit is taken as given. Any other value, 0 for example, asks for a
// random guest.
void GameData::ResetGuestId(int id) {
    int max = Settings().guestMax();
    guestId = id >= 1 && id <= max ? id : Tavix::MathUtil::RandomRange(1, max);
}

// ---- Score, user level and revive ----

void GameData::SetScore(int amount) {
    inGameScore_->Reset(amount);
    Publish("SCORE_NOW", amount);
    // Only the best value in memory rises here. The stored score and SCORE_BEST wait for
    // UpdateBestScore.
    if (amount > inGameScoreBest_->Get()) inGameScoreBest_->Reset(amount);
}

void GameData::IncrScore(int amount) { SetScore(SaturatedAdd(inGameScore_->Get(), amount)); }

// Reaching the old best is no record: with 500 stored, 500 leaves the flag false, while 501 is
// stored, published and reported. Once a record is stored the two values are equal, so a second
// call would set isBestScore back to false; read the flag before calling again.
void GameData::UpdateBestScore() {
    isBestScore = inGameScoreBest_->Get() > scoreBest_->Get();
    if (!isBestScore) return;
    int best = scoreBest_->Reset(inGameScoreBest_->Get());
    Publish("SCORE_BEST", best);
    if (GameDataHooks::reportBestScore) GameDataHooks::reportBestScore(best);
}

// Settles the run in one batch; the argument is not used. The best score comes first, then the
// hook is asked for new rewards. The check value is written last because the hook may grant chefs,
// and it has to match the list as it stands at the end. Without the hook there are no new rewards.
void GameData::FlushInGameData(bool /*isClear*/) {
    Engine::PrefBatch batch;
    UpdateBestScore();
    newUnlockedReward = GameDataHooks::getNewUnlocked ? GameDataHooks::getNewUnlocked() : std::nullopt;
    UpdateSecret();
}

// Brings the run's best back to the stored one, so a record that FlushInGameData has not settled
// is lost here. The user level and its count are left alone, as they carry over from run to run.
void GameData::ResetInGameData() {
    inGameScoreBest_->Reset(scoreBest_->Get());
    inGameScore_->Reset(0);
    Publish("SCORE_NOW", 0);
    isBestScore = false;
    inGameEarnedCoin_->Reset(0);
    Publish("COIN_EARNED", 0);
    newUnlockedReward.reset();
    ResetReviveCount(0);
    Game::isStarted = false;
}

void GameData::SetUserLevel(int level, int total, int count) {
    Engine::PrefBatch batch;  // a new level with its count: never a level-up twice after a kill
    inGameUserLevel_->Reset(level);
    Publish("USER_LEVEL_CURR", level);
    Publish("USER_LEVEL_NEXT", inGameUserLevelNext_->Reset(SaturatedAdd(level, 1)));
    Publish("USER_LEVEL_PROGRESS_T", inGameUserLevelTotal_->Reset(total));
    // Comes last, because the progress is worked out from the total set just above.
    SetUserLevelProgress(count);
}

// Publishes the count and its share of the total: 3 of 12 gives 0.25. With 15 of 12 the share
// stops at 1 while the count stays 15, so IsFullChargedUserLevel still sees the overrun.
void GameData::SetUserLevelProgress(int count) {
    inGameUserLevelCount_->Reset(count);
    Publish("USER_LEVEL_PROGRESS_C", count);
    int total = inGameUserLevelTotal_->Get();
    // Before the play screen sets a total there is no progress to show.
    float progress = total > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f;
    Publish("USER_LEVEL_PROGRESS", progress);
}

void GameData::IncrUserLevelProgress(int amount) {
    SetUserLevelProgress(SaturatedAdd(inGameUserLevelCount_->Get(), amount));
}

// The test on the total keeps 0 of 0 from counting as full before a total is set.
bool GameData::IsFullChargedUserLevel() const {
    int total = inGameUserLevelTotal_->Get();
    return total > 0 && inGameUserLevelCount_->Get() >= total;
}

// The new level starts from a count of 0, so whatever went beyond the old total is dropped: at 15
// of 12 the extra 3 are not carried over.
void GameData::IncrUserLevel(int total) { SetUserLevel(SaturatedAdd(inGameUserLevel_->Get(), 1), total, 0); }

void GameData::IncrReviveCount() {
    reviveCount_->Reset(SaturatedAdd(reviveCount_->Get(), 1));
    UpdateRevivePrice();
}

void GameData::ResetReviveCount(int count) {
    reviveCount_->Reset(count);
    UpdateRevivePrice();
}

// Runs after each change of the revive count. The price is derived from that count, and without
// this call PRICE_REVIVE would keep the previous one.
void GameData::UpdateRevivePrice() { Publish("PRICE_REVIVE", Settings().GetPriceRevive(reviveCount_->Get())); }

// ---- Running game ----

std::string GameData::GetGameData() const { return Tavix::SafeData::Get(KEY_GAMEDATA, "", Sync::Encrypt); }
void GameData::SetGameData(const std::string& data) { Tavix::SafeData::Set(KEY_GAMEDATA, data, Sync::Encrypt); }
void GameData::ClearGameData() { Tavix::SafeData::Set(KEY_GAMEDATA, "", Sync::Encrypt); }

int GameData::GetPendingSkip() const { return EncryptedPlayerPrefs::GetInt(KEY_PENDING_SKIP, -1); }

// Only ids above 0 are stored. Any other value removes the entry, after which GetPendingSkip
// returns -1; when there is no entry, nothing is written.
void GameData::SetPendingSkip(int skipStageId) {
    if (skipStageId > 0)
        EncryptedPlayerPrefs::SetInt(KEY_PENDING_SKIP, skipStageId);
    else if (EncryptedPlayerPrefs::HasKey(KEY_PENDING_SKIP))
        EncryptedPlayerPrefs::DeleteKey(KEY_PENDING_SKIP);
}

// ---- Flags and counters ----

namespace {
// A missing entry reads as 0 and so as not set; only a stored 1 counts.
bool IsFlag(const std::string& key) { return EncryptedPlayerPrefs::GetInt(key, 0) == 1; }
void SetFlag(const std::string& key) { EncryptedPlayerPrefs::SetInt(key, 1); }
}  // namespace

bool GameData::IsAgreementShow() const { return IsFlag(KEY_AGREEMENT_SHOW); }
void GameData::SetAgreementShow() { SetFlag(KEY_AGREEMENT_SHOW); }
// Each flag name gets its own entry behind the tutorial prefix, so the text must be spelled the
// same when set and when tested. CanShowReview relies on "first_clear_256".
bool GameData::IsSetTutorialFlag(const std::string& flag) const { return IsFlag(KEY_TUTORIAL + flag); }
void GameData::SetTutorialFlag(const std::string& flag) { SetFlag(KEY_TUTORIAL + flag); }
bool GameData::IsFirstClear() const { return IsFlag(KEY_FIRST_CLEAR); }
void GameData::SetFirstClearFlag() { SetFlag(KEY_FIRST_CLEAR); }
bool GameData::IsSecondStart() const { return IsFlag(KEY_SECOND_START); }
void GameData::SetSecondStartFlag() { SetFlag(KEY_SECOND_START); }
bool GameData::IsTutorialClear() const { return IsFlag(KEY_TUTORIAL_SHOW); }
void GameData::SetTutorialClearFlag() { SetFlag(KEY_TUTORIAL_SHOW); }
bool GameData::IsStageTutorialClear() const { return IsFlag(KEY_STAGE_TUTORIAL_SHOW); }
void GameData::SetStageTutorialClearFlag() { SetFlag(KEY_STAGE_TUTORIAL_SHOW); }

int GameData::GetInterstitialCount() const { return EncryptedPlayerPrefs::GetInt(KEY_WAIT_INTERSTITIAL_COUNT, 0); }

void GameData::IncrInterstitialCount() {
    EncryptedPlayerPrefs::SetInt(KEY_WAIT_INTERSTITIAL_COUNT, SaturatedAdd(GetInterstitialCount(), 1));
}

// The count may start above 0 to shorten the wait: with a limit of 3, a reset to 1 needs two more
// increases before CanShowInterstitial is true. The failures start over as well.
void GameData::ResetInterstitial(int count) {
    EncryptedPlayerPrefs::SetInt(KEY_WAIT_INTERSTITIAL_COUNT, count);
    interstitialFailureCount_->Reset(0);
}

// When the failures reach the limit, the waiting count is reset. With canReset false they go on
// counting, and the reset happens on the next call that allows it. A limit of 0 or less turns this
// off.
void GameData::IncrInterstitialFailureCount(bool canReset, int count) {
    int limit = Settings().interstitialFailureCount();
    if (limit <= 0) return;
    int failures = interstitialFailureCount_->Reset(SaturatedAdd(interstitialFailureCount_->Get(), 1));
    if (failures >= limit && canReset) ResetInterstitial(count);
}

bool GameData::CanShowInterstitial() const { return GetInterstitialCount() >= Settings().interstitialCount(); }

bool GameData::IsConfirmedReview() const { return EncryptedPlayerPrefs::GetString(KEY_REVIEW_CONFIRMED_VERSION, "") == "Y"; }
void GameData::SetConfirmedReview() { EncryptedPlayerPrefs::SetString(KEY_REVIEW_CONFIRMED_VERSION, "Y"); }

// Starts both waits over: the count from 0 and the ignore time from now.
void GameData::ResetReviewWaitCount() {
    EncryptedPlayerPrefs::SetInt(KEY_REVIEW_COUNT, 0);
    EncryptedPlayerPrefs::SetInt(KEY_REVIEW_OPEN_TIME, Tavix::TimeUtil::GetTimeStamp());
}

// Until something is stored, the count starts from the initial value in the settings; after a
// reset it starts from 0, so the first wait can differ in length from later ones.
int GameData::GetReviewWaitCount() const {
    return EncryptedPlayerPrefs::GetInt(KEY_REVIEW_COUNT, Settings().reviewInitialCount());
}

void GameData::IncrReviewWaitCount() {
    EncryptedPlayerPrefs::SetInt(KEY_REVIEW_COUNT, SaturatedAdd(GetReviewWaitCount(), 1));
}

namespace {
// No stored time reads as -1 and means no wait. With a stored time of 1000 and an ignore time of
// 600, the answer is true up to 1599 and false from 1600. The sum is made in 64 bits, so it cannot
// overflow.
bool InReviewIgnoreTime() {
    int64_t t = EncryptedPlayerPrefs::GetInt(GameData::KEY_REVIEW_OPEN_TIME, -1);
    return t >= 0 && Tavix::TimeUtil::GetTimeStamp() < t + GameSettings::instance()->reviewIgnoireTime();
}
}  // namespace

bool GameData::CanShowReview() {
    return !IsConfirmedReview() && !InReviewIgnoreTime() && GetReviewWaitCount() >= Settings().reviewCount();
}

// More than a question: a true answer is also recorded and uses up the occasion, so call it only
// when the review request will follow. Unlike the overload above, it does not look at the waiting
// count.
bool GameData::CanShowReview(ReviewLocations location) {
    if (IsConfirmedReview() || InReviewIgnoreTime()) return false;
    switch (location) {
        case ReviewLocations::levelup: {
            int level = GetUserLevel();
            // Asks again only five levels after the last recorded one: with 7 recorded, level 11
            // is refused and level 12 accepted and recorded. With nothing recorded it counts from
            // 0, so level 5 is the first.
            if (int64_t{level} < int64_t{EncryptedPlayerPrefs::GetInt(KEY_REVIEW_EX_LEVELUP, 0)} + 5) return false;
            EncryptedPlayerPrefs::SetInt(KEY_REVIEW_EX_LEVELUP, level);
            return true;
        }
        case ReviewLocations::ingame:
            // Works once: it needs the tutorial flag, and the entry written below makes every
            // later call false while it stays stored.
            if (!IsSetTutorialFlag("first_clear_256") || EncryptedPlayerPrefs::GetInt(KEY_REVIEW_EX_FIRST_CLEAR_256, 0) != 0)
                return false;
            EncryptedPlayerPrefs::SetInt(KEY_REVIEW_EX_FIRST_CLEAR_256, 1);
            return true;
    }
    return false;
}

// -1 marks a location that was never counted, as opposed to 0 after a reset.
int GameData::GetCrossPromotionCount(const std::string& location) const {
    return EncryptedPlayerPrefs::GetInt(KEY_CROSSPROMOTION_COUNT + location, -1);
}

// The first call takes a new location from -1 to 0 and the second to 1, so CanShowCrossPromotion
// becomes true only after the second. After ResetCrossPromotionCount a single call is enough.
int GameData::IncrCrossPromotionCount(const std::string& location) {
    return EncryptedPlayerPrefs::SetInt(KEY_CROSSPROMOTION_COUNT + location,
                                        SaturatedAdd(GetCrossPromotionCount(location), 1));
}

void GameData::ResetCrossPromotionCount(const std::string& location) {
    EncryptedPlayerPrefs::SetInt(KEY_CROSSPROMOTION_COUNT + location, 0);
}

// The test setting overrides the counter; otherwise the location needs a count of at least 1.
bool GameData::CanShowCrossPromotion(const std::string& location) const {
    return Settings().TEST_ALWAYS_SHOW_PROMOTION || GetCrossPromotionCount(location) > 0;
}
