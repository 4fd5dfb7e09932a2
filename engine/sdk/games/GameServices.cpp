/*
 * Imitates an online games platform by queueing each request as a closure with a due time and
 * running it from a hook in the world's Input phase. Requests go through Later into the pending
 * list, and RunDue takes out those whose time has come. The closures then work on the saved data
 * through Store, which loads the file at its first use. Whether the player is signed in is tested
 * when an answer runs, not when the request is made. Reported scores and progress are written to
 * disk before their callback is told the result.
 */
#include "engine/sdk/games/GameServices.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/sdk/games/GameServicesScreen.h"
#include "engine/sdk/games/GameServicesSettings.h"

namespace Engine {
namespace {

// The due time is on the unscaled clock, the same one RunDue compares with, so game time scaling
// does not stretch the delays.
struct Pending {
    double due;
    std::function<void()> answer;
};

// What the platform holds for one world; made on first use, gone with the world.
struct Runtime {
    uint64_t worldId = 0;
    bool activated = false;
    bool debugLog = false;
    bool authenticated = false;
    // Kept apart from the runtime's existence: Get can make a runtime without reading the file,
    // and Restart clears this to force a new read. Until it is true, data holds nothing useful, so
    // go through Store to reach it.
    bool loaded = false;
    GameServicesStore::Data data;
    std::vector<Pending> pending;
};

std::unique_ptr<Runtime>& Slot() {
    static std::unique_ptr<Runtime> runtime;
    return runtime;
}

void RunDue(Runtime& r) {
    double now = Time::unscaledTimeAsDouble();
    // Answers may make new requests; those wait for a later frame.
    std::vector<Pending> due;
    // Requests still waiting go to the front and due ones to the back, each group in request
    // order. A sign-in due at 1.0 and a later request due at 0.7 both run on a frame at 1.1, the
    // sign-in first.
    auto split = std::stable_partition(r.pending.begin(), r.pending.end(), [now](const Pending& p) { return p.due > now; });
    std::move(split, r.pending.end(), std::back_inserter(due));
    r.pending.erase(split, r.pending.end());
    // The answers run from a local list because they may call Later or Restart, which change the
    // pending vector and would invalidate a loop over it.
    for (auto& p : due) p.answer();
}

Runtime& Get() {
    auto& slot = Slot();
    World& world = World::Get();
    // A runtime belongs to one world id; for another world a new one starts signed out, not
    // activated and not loaded.
    if (slot && slot->worldId == world.id()) return *slot;
    slot = std::make_unique<Runtime>();
    slot->worldId = world.id();
    Runtime* r = slot.get();
    // Runs once per runtime, as the early return above skips it afterwards. The hook holds a raw
    // pointer, so the runtime must not be replaced while this world still runs frames.
    world.AddPhaseHook(FramePhase::Input, [r] { RunDue(*r); });
    world.AddTeardownHook([] { Slot().reset(); });
    return *slot;
}

Runtime& Store() {
    Runtime& r = Get();
    if (!r.loaded) {
        r.data = GameServicesStore::Load(GameServicesStore::DefaultFile());
        // Set even when the file was missing or unreadable, since Load then gives empty data; the
        // read is not tried again.
        r.loaded = true;
    }
    return r;
}

bool Save(Runtime& r) { return GameServicesStore::Save(GameServicesStore::DefaultFile(), r.data); }

// Only queues, so a callback never runs inside the request itself. With a delay of 0 it is
// answered the next time RunDue runs.
void Later(float delay, std::function<void()> answer) {
    double due = Time::unscaledTimeAsDouble() + delay;
    Get().pending.push_back({due, std::move(answer)});
    World::Get().WakeAt(due);  // a resting frame loop runs a frame when the answer is due
}

float AnswerDelay() { return GameServicesSettings::Current()->answerDelay; }

void Debug(const std::string& text) {
    if (Get().debugLog) Log::Debug("[GameServices] " + text);
}

std::string NewPlayerId() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string id = "g";
    // The remainder is 0 to 15, which keeps the index off the array's terminating zero. The id
    // comes out 21 characters long.
    for (int i = 0; i < 20; ++i) id += kDigits[Random::NextUInt() % 16];
    return id;
}

}  // namespace

void GameServices::Activate(bool debugLog) {
    Runtime& r = Store();
    r.activated = true;
    // Must be set before the Debug call below, which tests it.
    r.debugLog = debugLog;
    Debug("activated");
}

bool GameServices::activated() { return Get().activated; }

GameServices::LocalUser GameServices::localUser() {
    Runtime& r = Store();
    if (!r.authenticated) return {};
    return {true, r.data.playerId, r.data.playerName};
}

void GameServices::Authenticate(std::function<void(bool)> answer) {
    auto settings = GameServicesSettings::Current();
    // Outcome, delay and name are taken when the request is made; settings changed during the wait
    // do not alter this sign-in.
    auto outcome = settings->signIn;
    Later(settings->signInDelay, [outcome, answer = std::move(answer), name = settings->playerName] {
        Runtime& r = Store();
        bool ok = outcome == GameServicesSettings::SignIn::Succeed;
        if (ok) {
            r.authenticated = true;
            // Id and name are made once per store. Later sign-ins keep the stored name even if the
            // settings now give another.
            if (r.data.playerId.empty()) {
                r.data.playerId = NewPlayerId();
                r.data.playerName = name;
                Save(r);
            }
        }
        Debug(std::string("sign-in ") + (ok ? "succeeded" : outcome == GameServicesSettings::SignIn::Cancel ? "cancelled" : "failed"));
        if (answer) answer(ok);
    });
}

// Leaves queued requests in place. A score reported at 5.0 with a 0.2 delay is answered false if
// the player signs out at 5.1, and a sign-in still waiting can sign the player in again.
void GameServices::SignOut() {
    Store().authenticated = false;
    Debug("signed out");
}

void GameServices::LoadAchievements(std::function<void(std::vector<GameAchievement>)> answer) {
    Later(AnswerDelay(), [answer = std::move(answer)] {
        Runtime& r = Store();
        std::vector<GameAchievement> list;
        if (r.authenticated)
            for (const auto& [id, a] : r.data.achievements) list.push_back(a);
        if (answer) answer(std::move(list));
    });
}

void GameServices::ReportProgress(const std::string& id, double percent, std::function<void(bool)> answer) {
    Later(AnswerDelay(), [id, percent, answer = std::move(answer)] {
        Runtime& r = Store();
        bool ok = r.authenticated && !id.empty();
        if (ok) {
            // The first report of an id creates its entry at 0 percent. From a stored 40, a report
            // of 25 leaves 40, and a report of 130 stores 100 and completes it.
            auto& a = r.data.achievements[id];
            a.id = id;
            // Progress never goes back; 100 or more completes the achievement.
            a.percentCompleted = std::clamp(std::max(a.percentCompleted, percent), 0.0, 100.0);
            a.completed = a.completed || percent >= 100.0;
            // A failed write answers false, but the new progress stays in memory and goes out with
            // the next save that succeeds.
            ok = Save(r);
        }
        if (answer) answer(ok);
    });
}

void GameServices::ReportScore(int64_t value, const std::string& board, std::function<void(bool)> answer) {
    Later(AnswerDelay(), [value, board, answer = std::move(answer)] {
        Runtime& r = Store();
        bool ok = r.authenticated && !board.empty();
        if (ok) {
            auto& rows = r.data.boards[board];
            auto it = rows.find(r.data.playerId);
            // The missing row is tested apart from the comparison so that a negative first score
            // is recorded too. With a best of 900, a report of 700 changes nothing yet still
            // answers true if the save works.
            if (it == rows.end() || it->second < value) rows[r.data.playerId] = value;
            ok = Save(r);
        }
        if (answer) answer(ok);
    });
}

std::vector<GameScoreEntry> GameServices::Ranked(const std::string& board) {
    Runtime& r = Store();
    std::vector<GameScoreEntry> rows;
    auto it = r.data.boards.find(board);
    // Uses find because indexing would add an empty board to the saved data for each unknown id.
    if (it == r.data.boards.end()) return rows;
    for (const auto& [player, best] : it->second) rows.push_back({player, 0, best});
    // Rows start in player id order and the sort is stable, so ties keep that order and still get
    // separate ranks: a 50, b 80, c 50 gives b 1, a 2, c 3.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.value > b.value; });
    for (size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<int32_t>(i + 1);
    return rows;
}

void GameServices::LoadScores(LeaderboardQuery query, std::function<void(bool, const LeaderboardQuery&)> answer) {
    Later(AnswerDelay(), [query = std::move(query), answer = std::move(answer)]() mutable {
        Runtime& r = Store();
        bool ok = r.authenticated;
        // Results from an earlier use of the query are cleared first, so a signed-out answer
        // carries none.
        query.scores.clear();
        query.localUserScore.reset();
        query.maxRange = 0;
        if (ok) {
            auto rows = Ranked(query.id);
            query.maxRange = static_cast<uint32_t>(rows.size());
            for (const auto& row : rows) {
                // The range excludes its end: from 11 with length 10 covers ranks 11 to 20. On a
                // board of 13 that gives three rows, while maxRange is 13 and the local player's
                // row is filled in even when off the page.
                if (row.rank >= query.rankFrom && row.rank < query.rankFrom + query.rankLength) query.scores.push_back(row);
                if (row.userId == r.data.playerId) query.localUserScore = row;
            }
        }
        if (answer) answer(ok, query);
    });
}

void GameServices::LoadScores(const std::string& board, std::function<void(std::vector<GameScoreEntry>)> answer) {
    Later(AnswerDelay(), [board, answer = std::move(answer)] {
        std::vector<GameScoreEntry> rows;
        if (Store().authenticated) rows = Ranked(board);
        if (rows.size() > 25) rows.resize(25);
        if (answer) answer(std::move(rows));
    });
}

void GameServices::LoadUsers(std::vector<std::string> ids, std::function<void(std::vector<GameUserProfile>)> answer) {
    Later(AnswerDelay(), [ids = std::move(ids), answer = std::move(answer)] {
        Runtime& r = Store();
        // Only the stored local player is known, so other ids are left out and the answer cannot
        // be matched to the request by index. The empty test matters before the first sign-in,
        // when the stored id is empty as well.
        std::vector<GameUserProfile> users;
        for (const auto& id : ids)
            if (!id.empty() && id == r.data.playerId) users.push_back({id, r.data.playerName, nullptr, false});
        if (answer) answer(std::move(users));
    });
}

void GameServices::ShowLeaderboardUI() { GameServicesScreen::OpenLeaderboards(); }
void GameServices::ShowAchievementsUI() { GameServicesScreen::OpenAchievements(); }

const GameServicesStore::Data& GameServices::data() { return Store().data; }

// Queued requests are dropped without their callbacks running. The file is read at the next Store
// call, not here, and the activation and debug flags stay as they were.
void GameServices::Restart() {
    Runtime& r = Get();
    r.authenticated = false;
    r.loaded = false;
    r.pending.clear();
}

}  // namespace Engine
