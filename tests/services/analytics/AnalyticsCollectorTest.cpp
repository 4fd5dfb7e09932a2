/*
 * Checks when recorded analytics lines are uploaded, kept or dropped, with a loopback HTTP server
 * as the receiving end. The first test goes the whole way, from tracked events through the log
 * file to a posted batch; the other two hand lines straight to a collector of their own. World
 * steps poll the network, so the tests wait by stepping until the server or the collector shows
 * the expected state.
 */
#include <atomic>
#include <memory>
#include <sstream>
#include <thread>

#include "AnalyticsLines.h"
#include "engine/core/World.h"
#include "engine/net/LoopbackHttpServer.h"
#include "services/analytics/AnalyticControl.h"
#include "services/analytics/AnalyticsCollector.h"
#include "services/analytics/AnalyticsSdkImpl.h"
#include "services/analytics/AnalyticsSettings.h"

namespace {

std::vector<std::string> SplitLines(const std::string& body) {
    std::vector<std::string> out;
    std::istringstream in(body);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// Steps the world (each step polls the network) until the condition holds or time runs out.
template <class Pred>
bool StepUntil(Engine::World& world, Pred done) {
    // The sleep gives the server's thread real time to answer. 2000 steps are about 33 s of world
    // time but at least 2 s on the clock.
    for (int i = 0; i < 2000 && !done(); ++i) {
        world.Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

class AnalyticsCollectorTest : public AnalyticsLinesTest {
protected:
    void SetUp() override {
        AnalyticsLinesTest::SetUp();
        world = std::make_unique<Engine::World>();
    }
    void TearDown() override {
        // The settings object outlives the test, so the address has to be cleared before Init runs
        // again.
        Tavix::AnalyticsSettings::instance()->collectorUrl.clear();
        Tavix::AnalyticControl::Init({{"API_KEY", "K"}});  // drops the collector
        world.reset();
        AnalyticsLinesTest::TearDown();
    }
    std::unique_ptr<Engine::World> world;
};

TEST_F(AnalyticsCollectorTest, RecordedLinesArePostedInBatchesWithTheAppKey) {
    LoopbackHttpServer server;
    server.server().Post("/collect", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    server.Start();
    auto* settings = Tavix::AnalyticsSettings::instance();
    settings->collectorUrl = server.Url("/collect");
    // The set-up line plus ONE and TWO make exactly 3, so one post is due.
    settings->batchLines = 3;
    settings->intervalSeconds = 1000.0f;  // only full batches go
    Tavix::AnalyticControl::Init({{"API_KEY", "ABCDEFGHIJ0123456789"}});
    Tavix::AnalyticControl::TrackCustomEvent("ONE");
    Tavix::AnalyticControl::TrackCustomEvent("TWO");
    ASSERT_TRUE(Engine::AnalyticsSdk::Flush());
    ASSERT_TRUE(StepUntil(*world, [&] { return server.Count("/collect") == 1; }));

    auto seen = server.seen();
    std::ifstream in(Engine::AnalyticsSdk::logFile());
    std::vector<std::string> fileLines;
    for (std::string l; std::getline(in, l);) fileLines.push_back(l);
    ASSERT_EQ(fileLines.size(), 3u);  // set-up line and two events
    EXPECT_EQ(SplitLines(seen[0].body), fileLines);
    EXPECT_EQ(seen[0].headers.find("X-Api-Key")->second, "ABCDEFGHIJ0123456789");
    EXPECT_EQ(seen[0].headers.find("Content-Type")->second, "application/x-ndjson");

    // One line short of a batch stays on the device.
    Tavix::AnalyticControl::TrackCustomEvent("THREE");
    ASSERT_TRUE(Engine::AnalyticsSdk::Flush());
    // Half a second of world time, far short of the 1000 s interval, with one line waiting out of
    // the three needed.
    world->Steps(30);
    EXPECT_EQ(server.Count("/collect"), 1);
}

TEST_F(AnalyticsCollectorTest, FailedPostKeepsItsLinesAndRetriesAfterTheInterval) {
    LoopbackHttpServer server;
    std::atomic<int> calls{0};
    server.server().Post("/collect", [&](const httplib::Request&, httplib::Response& res) {
        res.status = calls++ == 0 ? 503 : 200;
    });
    server.Start();
    Engine::LogCapture log;
    // Batches of 2 lines, a 0.5 s interval and at most 100 lines waiting.
    Tavix::AnalyticsCollector collector({server.Url("/collect"), "K", 2, 0.5, 100});
    collector.Take({"{\"a\":1}", "{\"b\":2}"});
    ASSERT_TRUE(StepUntil(*world, [&] { return calls.load() == 1 && collector.pending() == 2; }));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "upload failed"), 1);
    // Not before the interval, however many lines wait.
    collector.Take({"{\"c\":3}", "{\"d\":4}"});
    // Ten steps are about 0.17 s, still inside the 0.5 s interval.
    world->Steps(10);
    EXPECT_EQ(calls.load(), 1);
    ASSERT_TRUE(StepUntil(*world, [&] { return collector.sentLines() == 4; }));
    auto seen = server.seen();
    // The refused post, its retry, then the second batch. The retry carries the same two lines,
    // ahead of the newer ones.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(SplitLines(seen[1].body), (std::vector<std::string>{"{\"a\":1}", "{\"b\":2}"}));
    EXPECT_EQ(SplitLines(seen[2].body), (std::vector<std::string>{"{\"c\":3}", "{\"d\":4}"}));
    EXPECT_EQ(collector.pending(), 0u);
}

TEST_F(AnalyticsCollectorTest, PendingLinesAreBounded) {
    Tavix::AnalyticsCollector collector({"http://127.0.0.1:9/never", "K", 1000, 1000.0, 3});
    // Five lines against a bound of 3 leave 3 waiting and 2 counted as dropped; the batch size of
    // 1000 is never reached.
    collector.Take({"1", "2", "3", "4", "5"});
    EXPECT_EQ(collector.pending(), 3u);
    EXPECT_EQ(collector.droppedLines(), 2u);
}

}  // namespace
