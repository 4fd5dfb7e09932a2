/*
 * Runs the network time service against local UDP responders and checks the time it hands out, the
 * score it keeps for each server and how a query ends. A fetch asks the servers in order of score;
 * a good reply raises a score and sets the time, while a refused, silent or unresolvable server
 * loses points and the next one is tried. The service's worker needs real time and its routines
 * need world frames, so StepUntil supplies both. Scores live in the preference store, and the
 * tests replace that store and the world to imitate first runs and restarts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "TimeResponder.h"
#include "core/time/TimeUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/Network.h"
#include "engine/storage/PrefStore.h"
#include "runtime/device/DeviceUtil.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "services/time/NTPServers.h"
#include "services/time/NTPService.h"

using namespace std::chrono_literals;
using Kind = TimeResponder::Kind;
using Tavix::NTPService;
using Tavix::NTPServers;
using Prefs = Tavix::EncryptedPlayerPrefs;

namespace {

constexpr int64_t kServerUnix = 1900000000;  // 2030-03-17 17:46:40 UTC

int64_t UnixMs(NTPService::TimePoint t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

TimeResponder::Reply Answer(Kind kind, int64_t unixSeconds = kServerUnix, uint32_t fraction = 0) {
    return TimeResponder::Reply{kind, TimeResponder::SecondsOfUnix(unixSeconds), fraction};
}

class NTPServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::Network::OverrideReachable(true);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        // The store is in place before the world, so whatever runs in the new world reads the
        // empty one.
        world_ = std::make_unique<Engine::World>();
    }
    void TearDown() override {
        // The world goes first, while the test's store and servers are still in place; the shared
        // settings are put back after that.
        world_.reset();
        Engine::Network::OverrideReachable(std::nullopt);
        Tavix::TimeUtil::SetClock({});
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        // A newly built object still has the default lists and port, which are copied back into
        // the shared instance.
        const NTPServers defaults;
        NTPServers::instance()->globalServers = defaults.globalServers;
        NTPServers::instance()->chinaServers = defaults.chinaServers;
        NTPServers::instance()->port = defaults.port;
    }

    // A new world over the current store, as after a restart.
    void Restart() {
        // Without this reset the new world would be built while the old one still existed, because
        // the assignment evaluates its right side first.
        world_.reset();
        world_ = std::make_unique<Engine::World>();
    }

    // Responders on 127.0.0.1, .2, ... sharing one port, listed in that order as the servers.
    void Serve(const std::vector<TimeResponder::Reply>& replies) {
        responders_.clear();
        std::vector<std::string> hosts;
        // Port 0 lets the system choose a free port for the first responder. The others reuse it
        // on their own addresses, since the server settings have one port for all hosts.
        uint16_t port = 0;
        for (size_t i = 0; i < replies.size(); ++i) {
            responders_.push_back(std::make_unique<TimeResponder>(static_cast<uint8_t>(i + 1), port, replies[i]));
            ASSERT_TRUE(responders_.back()->bound());
            port = responders_.back()->port();
            hosts.push_back(responders_.back()->host());
        }
        UseServers(hosts, port);
    }
    static void UseServers(std::vector<std::string> hosts, uint16_t port = 123) {
        NTPServers::instance()->globalServers = std::move(hosts);
        NTPServers::instance()->port = port;
    }

    NTPService* Service() {
        NTPService* s = NTPService::instance();
        // One second keeps silent servers cheap to test. Each call sets it again, so a test that
        // wants another value has to assign it after calling Service.
        s->timeout = 1;
        return s;
    }

    // Steps frames of dt (with a little real time for the worker) until done or the real-time limit.
    bool StepUntil(const std::function<bool()>& done, float dt = 1.0f / 60.0f,
                   std::chrono::milliseconds limit = 8000ms) {
        const auto end = std::chrono::steady_clock::now() + limit;
        // The condition is tested before the first step, so one that already holds costs no frame.
        while (!done()) {
            // The limit is in real time, because a large dt makes world time run far ahead of the
            // worker.
            if (std::chrono::steady_clock::now() > end) return false;
            world_->Step(dt);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Fetches and waits for the callback; the time it was handed, if any.
    std::optional<NTPService::TimePoint> FetchNow(bool force = false) {
        std::optional<NTPService::TimePoint> got;
        Service()->Fetch([&](NTPService::TimePoint t) { got = t; }, force);
        // The result is not checked here; a fetch that runs out of time shows as an empty return
        // value.
        StepUntil([&] { return got.has_value(); });
        return got;
    }

    TimeResponder& responder(size_t i) { return *responders_.at(i); }

    std::unique_ptr<Engine::World> world_;
    std::vector<std::unique_ptr<TimeResponder>> responders_;
};

}  // namespace

TEST_F(NTPServiceTest, GoodReplyGivesTheServerTimePlusUnscaledElapsedTime) {
    Tavix::TimeUtil::SetClock([] { return Tavix::TimeUtil::TimePoint{} + 1000000000s; });
    Serve({Answer(Kind::Good, kServerUnix, 0x40000000u)});
    NTPService* s = Service();
    EXPECT_EQ(UnixMs(s->now()), 1000000000000) << "before a reply the device clock answers";

    auto handed = FetchNow();
    ASSERT_TRUE(handed);
    EXPECT_TRUE(s->isFetched());
    EXPECT_FALSE(s->isRequesting);
    EXPECT_EQ(UnixMs(s->ntpDateTime), kServerUnix * 1000 + 250);
    // The callback may run some frames after the reply came in, so its time can be later than the
    // server's stamp but not earlier.
    EXPECT_GE(UnixMs(*handed), kServerUnix * 1000 + 250);
    EXPECT_EQ(responder(0).lastFirstByte(), 0x1B);
    EXPECT_EQ(responder(0).lastRequestSize(), 48);
    // A server starts at 100 and gains 11 for a good reply.
    EXPECT_EQ(s->ScoreOf("127.0.0.1"), 111);
    EXPECT_EQ(Prefs::GetString(NTPService::NTP_SERVER_SCORE, ""), "|127.0.0.1:111");

    // Scaled time stands still; the network time keeps running in real time.
    Engine::Time::timeScale(0);
    const double before = Engine::Time::unscaledTimeAsDouble();
    world_->Steps(120);
    // Measured from the moment of receipt and not from before, because now() adds the unscaled
    // time since then to the server's time.
    const double elapsed = Engine::Time::unscaledTimeAsDouble() - s->receivedTime;
    EXPECT_NEAR(Engine::Time::unscaledTimeAsDouble() - before, 2.0, 1e-6);
    // Both values are cut to whole milliseconds, hence the tolerance of one.
    EXPECT_NEAR(static_cast<double>(UnixMs(s->now()) - UnixMs(s->ntpDateTime)), elapsed * 1000, 1.0);
}

TEST_F(NTPServiceTest, RefusedRepliesCostTheServerAndTheNextServerAnswers) {
    for (Kind bad : {Kind::Short, Kind::WrongMode, Kind::StratumZero, Kind::LeapAlarm, Kind::WrongOriginate,
                     Kind::ZeroTime}) {
        SCOPED_TRACE(static_cast<int>(bad));
        // Every kind starts from an empty store. A penalty kept from the last round would put the
        // first server behind the second, and its bad reply would not be asked for.
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        Restart();
        // The bad reply is 5000 seconds ahead, so taking its time by mistake would show in the
        // result.
        Serve({Answer(bad, kServerUnix + 5000), Answer(Kind::Good)});
        auto handed = FetchNow();
        ASSERT_TRUE(handed);
        NTPService* s = Service();
        EXPECT_EQ(UnixMs(s->ntpDateTime), kServerUnix * 1000) << "the refused reply's time must not be taken";
        // A refusal costs 7 points, from 100 to 93, and the request count below shows that the
        // server was not asked again before the next one answered.
        EXPECT_EQ(s->ScoreOf("127.0.0.1"), 93);
        EXPECT_EQ(s->ScoreOf("127.0.0.2"), 111);
        EXPECT_EQ(responder(0).requests(), 1);
    }
}

TEST_F(NTPServiceTest, SilentAndLateServersTimeOutAndALateReplyIsIgnored) {
    // The second server answers after 1300 ms, past the one-second timeout, with a time 777
    // seconds ahead that would give it away if it were used.
    Serve({Answer(Kind::Silent), TimeResponder::Reply{Kind::Late, TimeResponder::SecondsOfUnix(kServerUnix + 777), 0,
                                                      1300ms},
           Answer(Kind::Good)});
    auto handed = FetchNow();
    ASSERT_TRUE(handed);
    NTPService* s = Service();
    EXPECT_EQ(UnixMs(s->ntpDateTime), kServerUnix * 1000);
    EXPECT_EQ(s->ScoreOf("127.0.0.1"), 93);
    EXPECT_EQ(s->ScoreOf("127.0.0.2"), 93);
    EXPECT_EQ(s->ScoreOf("127.0.0.3"), 111);
    // Let the late reply arrive; the time stays that of the server that answered in time.
    std::this_thread::sleep_for(600ms);
    world_->Steps(30);
    EXPECT_EQ(UnixMs(s->ntpDateTime), kServerUnix * 1000);
    EXPECT_EQ(s->ScoreOf("127.0.0.2"), 93);
}

TEST_F(NTPServiceTest, UnresolvableNameEndsLikeASocketFailure) {
    TimeResponder good(1, 0, Answer(Kind::Good));
    // At equal scores the order of the list decides, so the bad name is tried first. The ending
    // .invalid is reserved and does not resolve.
    UseServers({"no-such-host.invalid", good.host()}, good.port());
    ASSERT_TRUE(FetchNow());
    NTPService* s = Service();
    EXPECT_EQ(s->ScoreOf("no-such-host.invalid"), 93);
    EXPECT_EQ(s->ScoreOf(good.host()), 111);
    EXPECT_FALSE(s->isRequesting);
}

TEST_F(NTPServiceTest, ScoresAreSavedAndReorderTheServersAfterARestart) {
    const auto file = std::filesystem::temp_directory_path() / ("ntp_scores_" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    Engine::PrefStore::SetCurrent(Engine::PrefStore::Open(file));
    Restart();
    Serve({Answer(Kind::StratumZero), Answer(Kind::Good)});
    ASSERT_TRUE(FetchNow());

    // The file store is swapped out before the file is opened again, so the restarted service
    // reads scores that went through the file.
    Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
    Engine::PrefStore::SetCurrent(Engine::PrefStore::Open(file));
    Restart();
    UseServers({"127.0.0.1", "127.0.0.2", "127.0.0.3"});
    NTPService* s = Service();
    s->Init();
    // The third host has no saved score and starts at 100, which places it between 111 and 93. Its
    // order of 2 is its position in the settings list, counted from 0.
    ASSERT_EQ(s->servers.size(), 3u);
    EXPECT_EQ(s->servers[0].host, "127.0.0.2");
    EXPECT_EQ(s->servers[0].score, 111);
    EXPECT_EQ(s->servers[1].host, "127.0.0.3");
    EXPECT_EQ(s->servers[1].order, 2);
    EXPECT_EQ(s->servers[2].host, "127.0.0.1");
    // The saved text keeps the stored hosts in their old places and adds new ones at the end; it
    // is not sorted by score.
    EXPECT_EQ(Prefs::GetString(NTPService::NTP_SERVER_SCORE, ""), "|127.0.0.1:93|127.0.0.2:111|127.0.0.3:100");
    Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
    // The store has been swapped out by now, so the database file can go together with its -wal
    // and -shm companions.
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
}

TEST_F(NTPServiceTest, APenaltyIsSavedAtOnceWhenNoServerHasAnswered) {
    Serve({Answer(Kind::StratumZero)});
    NTPService* s = Service();
    s->Fetch(nullptr);
    ASSERT_TRUE(StepUntil([&] { return s->ScoreOf("127.0.0.1") == 93; }));
    EXPECT_EQ(Prefs::GetString(NTPService::NTP_SERVER_SCORE, ""), "|127.0.0.1:93");
    // With its lone server failing, the fetch would go on asking, so it is ended here.
    s->Clear();
}

TEST_F(NTPServiceTest, ServerListGoesByScoreThenSettingsOrder) {
    // First run: everything at the base score in settings order; unusable names left out.
    UseServers({"a.example", "bad|name", "b.example", "c.example"});
    NTPService* s = Service();
    // The bar separates items in the saved text, so a name containing one is left out. It still
    // takes up a position, which gives c.example order 3.
    s->Init();
    ASSERT_EQ(s->servers.size(), 3u);
    EXPECT_EQ(s->servers[0].host, "a.example");
    EXPECT_EQ(s->servers[2].order, 3);
    EXPECT_EQ(Prefs::GetString(NTPService::NTP_SERVER_SCORE, ""), "|a.example:100|b.example:100|c.example:100");

    // Saved scores: the better server first, hosts no longer listed kept but not asked, junk
    // items skipped, and a later item for the same host wins.
    Prefs::SetString(NTPService::NTP_SERVER_SCORE,
                     "|gone.example:5|b.example:90|x|a.example:oops|b.example:111|:7|c.example:-3|d:99999999999");
    // b.example appears twice and ends at 111 in its first place. The items x, oops, the one
    // without a host and the number too large for 32 bits are skipped, so a.example falls back to
    // 100 and is added at the end.
    s->Init();
    ASSERT_EQ(s->servers.size(), 3u);
    EXPECT_EQ(s->servers[0].host, "b.example");
    EXPECT_EQ(s->servers[1].host, "a.example");
    EXPECT_EQ(s->servers[2].host, "c.example");
    EXPECT_EQ(Prefs::GetString(NTPService::NTP_SERVER_SCORE, ""),
              "|gone.example:5|b.example:111|c.example:-3|a.example:100");
}

TEST_F(NTPServiceTest, ScoresStopAtTheirLimitsWithoutOverflow) {
    struct Case {
        const char* saved;
        Kind kind;
        int32_t expected;
    };
    // The steps are +11 and -7: 9995 would reach 10006 and stops at 9999, and -9995 would reach
    // -10002 and stops at -9999. The last two start at the ends of the 32-bit range, where a plain
    // addition would overflow.
    const Case cases[] = {
        {"|127.0.0.1:9995", Kind::Good, 9999},
        {"|127.0.0.1:-9995", Kind::StratumZero, -9999},
        {"|127.0.0.1:-2147483648", Kind::StratumZero, -9999},
        {"|127.0.0.1:2147483647", Kind::Good, 9999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        Restart();
        Prefs::SetString(NTPService::NTP_SERVER_SCORE, c.saved);
        Serve({Answer(c.kind)});
        NTPService* s = Service();
        s->Fetch(nullptr);
        // A failing lone server is asked again and again; its score stays at the floor.
        EXPECT_TRUE(StepUntil([&] {
            // For a failing server, two requests with none under way mean that the second penalty
            // has been applied as well.
            return c.kind == Kind::Good ? s->isFetched() : responder(0).requests() >= 2 && !s->isRequesting;
        }));
        EXPECT_EQ(s->ScoreOf("127.0.0.1"), c.expected);
    }
}

TEST_F(NTPServiceTest, FetchAfterSuccessAnswersAtOnceUnlessForced) {
    Serve({Answer(Kind::Good)});
    ASSERT_TRUE(FetchNow());
    NTPService* s = Service();
    int calls = 0;
    s->Fetch([&](NTPService::TimePoint t) {
        ++calls;
        EXPECT_GE(UnixMs(t), kServerUnix * 1000);
    });
    EXPECT_EQ(calls, 1) << "answered inside the call";

    // Forcing discards the fetched state at once, and the callback then waits for a new reply
    // instead of getting the old time.
    s->Fetch([&](NTPService::TimePoint) { ++calls; }, true);
    EXPECT_FALSE(s->isFetched());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(StepUntil([&] { return calls == 2; }));
    EXPECT_EQ(responder(0).requests(), 2);
}

TEST_F(NTPServiceTest, ChinaListIsUsedForADeviceInChina) {
    const char* old = std::getenv("LC_ALL");
    // The value is copied because the pointer from getenv may no longer be valid after setenv.
    const std::string saved = old ? old : "";
    ::setenv("LC_ALL", "zh_CN.UTF-8", 1);
    // Passing true makes the country be worked out anew from the changed locale. The same call at
    // the end is needed so that later tests don't still see China.
    Tavix::DeviceUtil::GetCountryCode(true);
    NTPServers::instance()->globalServers = {"global.example"};
    NTPServers::instance()->chinaServers = {"china-1.example", "china-2.example"};
    NTPService* s = Service();
    s->Init();
    ASSERT_EQ(s->servers.size(), 2u);
    EXPECT_EQ(s->servers[0].host, "china-1.example");
    if (old) ::setenv("LC_ALL", saved.c_str(), 1);
    else ::unsetenv("LC_ALL");
    Tavix::DeviceUtil::GetCountryCode(true);
}

TEST_F(NTPServiceTest, ClearAbandonsTheQueryWithoutCallingBack) {
    Serve({Answer(Kind::Silent)});
    NTPService* s = Service();
    // Set after Service(), which would put it back to one second.
    s->timeout = 30;  // the worker would wait that long unless woken
    bool called = false;
    s->Fetch([&](NTPService::TimePoint) { called = true; });
    ASSERT_TRUE(StepUntil([&] { return s->isRequesting && responder(0).requests() == 1; }, 0.25f));
    s->Clear();
    EXPECT_FALSE(s->isRequesting);
    EXPECT_FALSE(s->fetchRoutine);
    EXPECT_FALSE(s->responseRoutine);
    // These 200 steps cover 50 seconds of world time, more than the 30-second timeout, so a query
    // that had survived would show up as a callback or a second request.
    world_->Steps(200, 0.25f);
    EXPECT_FALSE(called);
    EXPECT_EQ(responder(0).requests(), 1);

    // Quitting with a query under way ends it too, and the world goes down cleanly.
    s->Fetch(nullptr);
    ASSERT_TRUE(StepUntil([&] { return responder(0).requests() == 2; }, 0.25f));
    world_->Quit();
    // Quitting has to leave the same state as Clear, although Clear is not called this time.
    EXPECT_FALSE(s->isRequesting);
    EXPECT_FALSE(s->fetchRoutine);
}

TEST_F(NTPServiceTest, NoQueryWhileTheNetworkIsUnreachable) {
    Serve({Answer(Kind::Good)});
    Engine::Network::OverrideReachable(false);
    NTPService* s = Service();
    s->Fetch(nullptr);
    // At 120 frames for two seconds, this is more than six seconds in which a request could have
    // gone out.
    world_->Steps(400);
    EXPECT_EQ(responder(0).requests(), 0);
    Engine::Network::OverrideReachable(true);
    // The waiting fetch goes on by itself once the network is back; no second Fetch is made.
    EXPECT_TRUE(StepUntil([&] { return s->isFetched(); }));
}
