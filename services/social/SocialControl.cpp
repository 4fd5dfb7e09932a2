/*
 * Signs the player in to the platform's game services and, on top of that, reports scores and
 * achievements and loads leaderboards and profiles. Sign-in runs from Check or Login through the
 * advertising id request and DoLogin to OnAuthenticate, which also serves as the end of a time-out
 * and answers the waiting caller. The outcome is kept in EncryptedPlayerPrefs so that the next
 * start knows whether to ask again. Platform answers may come after this object is destroyed, so
 * their handlers hold a Ref and check it before touching members. Synced achievements and profiles
 * are remembered to spare repeated calls.
 */
#include "services/social/SocialControl.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/sdk/games/GameServices.h"
#include "runtime/cipher/ConvertUtil.h"
#include "runtime/device/DeviceUtil.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "runtime/tasks/TaskUtil.h"
#include "ui/navigation/UINavigationController.h"
#include "ui/scenes/AppHooks.h"

namespace Tavix {

using Engine::GameServices;

void SocialControl::Awake() {
    if (!isInitialized) {
        GameServices::Activate(true);
        isInitialized = true;
    }
    // The platform may already have a signed-in player, so the flag starts from its state rather
    // than from the saved one.
    isLoggedIn = GameServices::localUser().authenticated;
    // Every scene change drops the sign-in handlers of the scene being left.
    AppHooks::clearLoginHandle = [] {
        // The hook captures no object and looks the instance up when called, after checking that
        // one exists.
        if (SocialControl::IsExistInstance()) SocialControl::instance()->ClearLoginHandle();
    };
}

// Stops the pending time-out and takes back the hook that Awake installed.
void SocialControl::OnDestroy() {
    StopTimeout();
    AppHooks::clearLoginHandle = nullptr;
}

std::string SocialControl::CurrentSceneName() {
    auto* nav = UINavigationController::instance();
    const SceneInfo* scene = nav ? nav->scene() : nullptr;
    return scene ? scene->name : std::string();
}

// There is room for one pair of handlers, so a second call replaces the first. The scene name is
// saved along with them, and Login and OnAuthenticate consult HandlersBelongHere before running
// either.
void SocialControl::RegistLoginHandle(std::function<void()> onStart, std::function<void(bool)> onFinish) {
    onStartLogin = std::move(onStart);
    onFinishLogin = std::move(onFinish);
    sceneName = CurrentSceneName();
}

void SocialControl::ClearLoginHandle() {
    onStartLogin = nullptr;
    onFinishLogin = nullptr;
    sceneName.clear();
}

// A missing key reads as 0, so a fresh install counts as first access until Check stores 1.
bool SocialControl::isFirstAccess() const { return EncryptedPlayerPrefs::GetInt(SOCIAL_ACCESSED, 0) != 1; }
bool SocialControl::isLogInSuccessed() const { return EncryptedPlayerPrefs::GetInt(SOCIAL_LOGGED_IN, 0) == 1; }
// True only while the stored counter is exactly 1. OnAuthenticate moves it from 0 to 1 and then to
// 2, so this holds from the first sign-in outcome until the second.
bool SocialControl::isFirstLogin() const { return EncryptedPlayerPrefs::GetInt(SOCIAL_FIRST_LOGIN, 0) == 1; }

std::string SocialControl::userId() const {
    return canUse() ? GameServices::localUser().id : DeviceUtil::GetAdvertisingIdentifier();
}

// An empty platform name is treated like no name: both fall back to a nickname made from the user
// id.
std::string SocialControl::userName() const {
    if (canUse()) {
        std::string name = GameServices::localUser().userName;
        if (!name.empty()) return name;
    }
    return ConvertUtil::CreateNick(userId());
}

// --- sign-in ---

void SocialControl::Check(Callback callback, bool forceRetry) {
    if (isFirstAccess()) {
        // Stored before the attempt, so even a sign-in that never finishes counts as the first
        // access.
        EncryptedPlayerPrefs::SetInt(SOCIAL_ACCESSED, 1);
    } else if (!isLogInSuccessed() && !forceRetry) {
        // The last attempt failed or the player signed out: the start-up does not ask again.
        ClearLoginHandle();
        // The callback is still answered, with the current state, so a start-up waiting on it can
        // go on.
        if (callback) callback(isLoggedIn);
        return;
    }
    Login(std::move(callback), false);
}

// Three things can happen: a signed-in player is answered at once without running the handlers,
// otherwise an attempt starts, and a caller still waiting from an earlier attempt gets false. With
// ignoreTimeout no timer is set, and the answer depends on the platform alone.
void SocialControl::Login(Callback callback, bool ignoreTimeout) {
    if (isLoggedIn) {
        ClearLoginHandle();
        if (callback) callback(true);
        return;
    }
    // An earlier attempt's timer must not cut this one short.
    StopTimeout();
    if (!ignoreTimeout) {
        Engine::Ref<SocialControl> self(this);
        checkTimeout = TaskUtil::DelayCall(
            LOGIN_TIMEOUT,
            [self] {
                if (auto* s = self.get()) s->OnLoginTimeout();
            },
            true, gameObject());
    }
    if (onStartLogin && HandlersBelongHere()) {
        // A copy is run, because the handler may clear or replace onStartLogin, which would
        // destroy the function while it is executing.
        auto start = onStartLogin;
        start();
    }
    // The caller waits from now on, not only once the advertising id has come, so that the
    // time-out answers it even while the id is still on its way. Only one caller can wait: one
    // still waiting is answered false, not forgotten.
    Callback replaced = std::exchange(onLoginCallback, std::move(callback));
    Engine::Ref<SocialControl> self(this);
    DeviceUtil::RequestAdvertisingIdentifier([self](const std::string&) {
        if (auto* s = self.get()) s->DoLogin();
    });
    // Called last, when the new caller is already stored and the id request is under way, so the
    // old callback cannot disturb the set-up.
    if (replaced) replaced(false);
}

void SocialControl::DoLogin() {
    Engine::Ref<SocialControl> self(this);
    GameServices::Authenticate([self](bool success) {
        if (auto* s = self.get()) s->OnAuthenticate(success);
    });
}

// Common end of a platform answer and of a time-out. An answer that arrives after the time-out
// passes through here again and still updates the saved state, although the earlier caller has
// already been told false.
void SocialControl::OnAuthenticate(bool success) {
    StopTimeout();
    // The platform's own state is what gets saved, not the success argument. If the time-out fires
    // while the player is authenticated, isLoggedIn becomes true and 1 is stored, yet ok is false
    // and the callers hear false.
    isLoggedIn = GameServices::localUser().authenticated;
    EncryptedPlayerPrefs::SetInt(SOCIAL_LOGGED_IN, isLoggedIn ? 1 : 0);
    int32_t first = EncryptedPlayerPrefs::GetInt(SOCIAL_FIRST_LOGIN, 0);
    // Counts outcomes of either kind and stops at 2: 0 becomes 1, 1 becomes 2, and 2 stays.
    if (first <= 1) EncryptedPlayerPrefs::SetInt(SOCIAL_FIRST_LOGIN, first + 1);
    bool ok = success && isLoggedIn;
    // Handlers are taken before they run, so a handler may register new ones.
    auto finish = HandlersBelongHere() ? std::move(onFinishLogin) : nullptr;
    ClearLoginHandle();
    if (finish) finish(ok);
    // Emptied before it runs, so the callback may start another Login without finding itself still
    // waiting.
    Callback done = std::exchange(onLoginCallback, nullptr);
    if (done) done(ok);
}

void SocialControl::OnLoginTimeout() {
    Engine::Log::Info(std::string("[TAVIX::SocialControl] ++ Login:: <TIMEOUT> isLoggedIn=") +
                      (isLoggedIn ? "True" : "False"));
    // Takes the normal finishing path, so handlers and caller are answered just as after a refused
    // sign-in.
    OnAuthenticate(false);
}

// Can be called with no timer running; the pointer is reset so that a stopped timer is not stopped
// twice.
void SocialControl::StopTimeout() {
    if (checkTimeout) checkTimeout->Stop();
    checkTimeout = nullptr;
}

void SocialControl::Logout(Callback callback) {
    // With 0 stored, a later Check does not sign the player in again unless it is forced or is the
    // first access.
    EncryptedPlayerPrefs::SetInt(SOCIAL_LOGGED_IN, 0);
    if (GameServices::localUser().authenticated) GameServices::SignOut();
    isLoggedIn = false;
    if (callback) callback(true);
}

// --- scores and achievements ---

void SocialControl::Guard(const char* operation, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[TAVIX::SocialControl] ++ ") + operation + ":: " + e.what());
        Engine::Log::Error(e.what());
    }
}

void SocialControl::SetScore(const std::string& id, int32_t score, Callback callback) {
    if (!canUse() || id.empty()) {
        if (callback) callback(false);
        return;
    }
    // Capturing by reference is enough, because Guard runs the lambda before it returns.
    Guard("SetScore", [&] { GameServices::ReportScore(score, id, callback); });
}

void SocialControl::LoadAchievements() {
    Engine::Ref<SocialControl> self(this);
    Guard("LoadAchievements", [&] {
        GameServices::LoadAchievements([self](std::vector<Engine::GameAchievement> list) {
            auto* s = self.get();
            if (!s) return;
            // The platform's list replaces the remembered one completely, so entries it does not
            // contain are dropped.
            s->syncedAchievements.clear();
            for (const auto& a : list)
                s->syncedAchievements[a.id] = {static_cast<float>(a.percentCompleted), a.completed};
        });
    });
}

// Reports progress only if it goes beyond what the platform has confirmed. With 40 remembered, 30
// or 40 is answered true without a call, while 50 is sent. An id not yet remembered is sent too.
void SocialControl::SetAchievement(const std::string& id, float current, Callback callback) {
    if (!canUse() || id.empty()) {
        if (callback) callback(false);
        return;
    }
    auto it = syncedAchievements.find(id);
    // Written as a negated less-than, so a NaN value also counts as no progress for a remembered
    // id.
    if (it != syncedAchievements.end() && (it->second.completed || !(it->second.progress < current))) {
        if (callback) callback(true);
        return;
    }
    Engine::Ref<SocialControl> self(this);
    Guard("SetAchievement", [&] {
        // The answer may come after SetAchievement has returned, so id, current and callback are
        // captured by value here, unlike in the outer lambda.
        GameServices::ReportProgress(id, current, [self, id, current, callback](bool ok) {
            // Remembered only once the platform confirms, so a failed report can be sent again
            // with the same value. Exactly 100 marks the achievement as completed.
            if (auto* s = self.get(); s && ok) s->syncedAchievements[id] = {current, current == 100.0f};
            if (callback) callback(ok);
        });
    });
}

// If the services cannot be used yet, a sign-in with the usual time-out comes first, and the board
// opens only if that succeeds. The callback then hears the sign-in result.
void SocialControl::ShowLeaderboard(Callback callback) {
    if (canUse()) {
        GameServices::ShowLeaderboardUI();
        if (callback) callback(true);
        return;
    }
    Login([callback](bool success) {
        if (success) GameServices::ShowLeaderboardUI();
        if (callback) callback(success);
    }, false);
}

// Follows the same path as ShowLeaderboard.
void SocialControl::ShowAchievements(Callback callback) {
    if (canUse()) {
        GameServices::ShowAchievementsUI();
        if (callback) callback(true);
        return;
    }
    Login([callback](bool success) {
        if (success) GameServices::ShowAchievementsUI();
        if (callback) callback(success);
    }, false);
}

// --- leaderboard pages and profiles ---

SocialControl::UserRank SocialControl::ToUserRank(const Engine::GameScoreEntry& entry) const {
    UserRank r;
    r.uid = entry.userId;
    r.rank = entry.rank;
    r.score = static_cast<int32_t>(entry.value);
    auto it = userProfiles.find(entry.userId);
    if (it != userProfiles.end()) {
        r.name = it->second.userName;
        r.image = it->second.image;
        r.isFriend = it->second.isFriend;
    } else {
        // Without a remembered profile the id stands in for the name, and image and friend flag
        // keep their defaults. Load the profiles first if real names are wanted.
        r.name = r.uid;
    }
    return r;
}

void SocialControl::LoadScores(const std::string& id, int32_t rankFrom, int32_t rankLength, RanksCallback callback) {
    if (!canUse() || id.empty()) {
        if (callback) callback(std::nullopt);
        return;
    }
    Engine::LeaderboardQuery query;
    query.id = id;
    query.rankFrom = rankFrom;
    query.rankLength = rankLength;
    LoadScores(std::move(query), std::move(callback));
}

// Names come only from profiles already remembered, as this path loads none. The platform's
// success flag is ignored, so the callback gets whatever entries the query holds, possibly none.
void SocialControl::LoadScores(Engine::LeaderboardQuery query, RanksCallback callback) {
    Engine::Ref<SocialControl> self(this);
    GameServices::LoadScores(std::move(query), [self, callback](bool, const Engine::LeaderboardQuery& q) {
        auto* s = self.get();
        if (!s) return;
        UserRanks ranks;
        for (const auto& entry : q.scores) ranks.ranks.push_back(s->ToUserRank(entry));
        ranks.me.uid = s->userId();
        // A rank of -1 with score 0 stands for a player without an entry on this board; it is
        // overwritten when the platform supplies one.
        ranks.me.rank = -1;
        ranks.me.score = 0;
        if (q.localUserScore) {
            ranks.me.uid = q.localUserScore->userId;
            ranks.me.rank = q.localUserScore->rank;
            ranks.me.score = static_cast<int32_t>(q.localUserScore->value);
        }
        ranks.total = q.maxRange;
        if (callback) callback(std::move(ranks));
    });
}

// Works in two steps: the entries first, then the profiles of players not yet remembered. The
// callback waits for both, so a ToUserRank call made from it can find the names.
void SocialControl::LoadScoreEntries(const std::string& id,
                                     std::function<void(std::optional<std::vector<Engine::GameScoreEntry>>)> callback) {
    if (!canUse() || id.empty()) {
        if (callback) callback(std::nullopt);
        return;
    }
    Engine::Ref<SocialControl> self(this);
    GameServices::LoadScores(id, [self, callback](std::vector<Engine::GameScoreEntry> entries) {
        auto* s = self.get();
        if (!s) return;
        std::vector<std::string> missing;
        for (const auto& e : entries)
            if (!s->userProfiles.count(e.userId)) missing.push_back(e.userId);
        GameServices::LoadUsers(missing, [self, callback, entries](std::vector<Engine::GameUserProfile> users) {
            if (auto* s2 = self.get())
                for (auto& u : users) s2->userProfiles[u.id] = u;
            // Runs even if this object has gone meanwhile, since the entries were captured by
            // value.
            if (callback) callback(entries);
        });
    });
}

void SocialControl::LoadUserRanks(const std::string& id,
                                  std::function<void(std::optional<std::vector<UserRank>>)> callback) {
    Engine::Ref<SocialControl> self(this);
    LoadScoreEntries(id, [self, callback](std::optional<std::vector<Engine::GameScoreEntry>> entries) {
        auto* s = self.get();
        // An empty board is reported as nullopt, just like a failure, so a caller that receives a
        // list can rely on at least one rank.
        if (!s || !entries || entries->empty()) {
            if (callback) callback(std::nullopt);
            return;
        }
        std::vector<UserRank> ranks;
        for (const auto& e : *entries) ranks.push_back(s->ToUserRank(e));
        if (callback) callback(std::move(ranks));
    });
}

// A remembered profile is returned as it was stored, even when the services cannot be used at the
// moment. Only unknown ids need the platform.
void SocialControl::LoadProfile(const std::string& uid,
                                std::function<void(std::optional<Engine::GameUserProfile>)> callback) {
    if (auto it = userProfiles.find(uid); it != userProfiles.end()) {
        if (callback) callback(it->second);
        return;
    }
    if (!canUse()) {
        if (callback) callback(std::nullopt);
        return;
    }
    Engine::Ref<SocialControl> self(this);
    GameServices::LoadUsers({uid}, [self, callback](std::vector<Engine::GameUserProfile> users) {
        // An empty answer means the platform knows no such player.
        if (users.empty()) {
            if (callback) callback(std::nullopt);
            return;
        }
        // Stored under the id in the answer, so later LoadProfile and ToUserRank calls for that id
        // find it.
        if (auto* s = self.get()) s->userProfiles[users.front().id] = users.front();
        if (callback) callback(users.front());
    });
}

}  // namespace Tavix
