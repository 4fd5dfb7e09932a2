/*
 * Tests the application's global set-up: start-up, the resolution cap, the log handler that
 * reports stale touch errors, and the mode switch. G, Game and the hooks are static, so the
 * fixture resets them around each test and catches reports in its own list. The handler is the
 * delicate part: it writes to the log it listens to, gets lines by two deliveries and may run on
 * several threads. Several tests therefore compare the number of reports with the texts kept in
 * G::logs().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "game/app/G.h"
#include "game/app/Game.h"
#include "game/data/GameData.h"
#include "ui/scenes/AppHooks.h"
#include "ui/widgets/UISpan.h"

namespace {

// Collects the reasons handed to the exception hook. The handler may call it from several threads
// at once, so adding and counting take the lock. The vector is read directly just where no other
// thread is running.
struct Reports {
    std::mutex m;
    std::vector<std::string> reasons;
    void Add(const std::string& r) {
        std::lock_guard l(m);
        reasons.push_back(r);
    }
    size_t size() {
        std::lock_guard l(m);
        return reasons.size();
    }
};

class GTestBase : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        // The process id keeps test processes running side by side out of each other's folder,
        // which TearDown deletes.
        dir = std::filesystem::temp_directory_path() / ("g_test_" + std::to_string(::getpid()));
        Engine::DataFolder::SetPath(dir);
        G::ResetForTests();
        G::recordCustomException = [this](const std::string&, const std::string& reason, const std::string&) {
            reports.Add(reason);
        };
    }
    void TearDown() override {
        G::ResetForTests();
        G::initAchievements = nullptr;
        // Start-up replaces this function with one that answers false, so the answer true is put
        // back for later tests.
        Tavix::UISpan::hasBanner = [] { return true; };
        std::filesystem::remove_all(dir);
    }
    Engine::World world;
    std::filesystem::path dir;
    Reports reports;
};

TEST_F(GTestBase, StartUpRunsOnceAndLeavesTheAppSetUp) {
    int achieveInits = 0;
    G::initAchievements = [&] { ++achieveInits; };
    // Start-up is then asked for three times, twice through the hook and once directly, and the
    // achievements may be initialised just once.
    G::InstallHooks();
    ASSERT_TRUE(Tavix::AppHooks::initAppSetting);
    Tavix::AppHooks::initAppSetting();
    Tavix::AppHooks::initAppSetting();  // a second scene wakes
    G::InitAppSetting();
    EXPECT_TRUE(G::isInited);
    EXPECT_EQ(achieveInits, 1);
    EXPECT_EQ(G::targetFrameRate, 60);
    EXPECT_EQ(G::vSyncCount, 0);
    EXPECT_FALSE(Tavix::UISpan::hasBanner());
    EXPECT_NE(Tavix::DataContext<>::context, nullptr);
    EXPECT_EQ(Tavix::DataContext<>::context, GameData::instance());
    // The log handler is registered once, for both deliveries.
    Engine::Log::Error("Stale touch: one");
    EXPECT_EQ(reports.size(), 1u);
    Tavix::AppHooks::initAppSetting = nullptr;
}

// The height follows the width and is cut to a whole number: 2960 * 1080 / 1440 = 2220, and 1600 *
// 720 / 721 = 1597.8 becomes 1597. Widths of 720 or less stay as they are. In the last case
// 2000000000 * 1080 does not fit in 32 bits, so the product needs a wider type.
TEST_F(GTestBase, ResolutionIsCappedTo1080Or720Wide) {
    struct Case {
        int w, h, W, H;
    } cases[] = {{1440, 2960, 1080, 2220}, {1080, 2340, 720, 1560}, {720, 1280, 720, 1280},
                 {721, 1600, 720, 1597}, {540, 960, 540, 960}, {4000, 2000000000, 1080, 540000000}};
    for (auto c : cases) {
        int W = 0, H = 0;
        G::CapResolution(c.w, c.h, W, H);
        EXPECT_EQ(W, c.W) << c.w << "x" << c.h;
        EXPECT_EQ(H, c.H) << c.w << "x" << c.h;
    }
}

TEST_F(GTestBase, OnlyStaleTouchErrorsAreReportedEachOnce) {
    Engine::LogCapture log;
    G::OnLogMessageReceived("Stale touch id 4", "at A()", Engine::LogLevel::Error);
    G::OnLogMessageReceived("Stale touch id 4", "at A()", Engine::LogLevel::Error);
    G::OnLogMessageReceived("Other failure", "at B()", Engine::LogLevel::Error);
    G::OnLogMessageReceived("Stale touch id 5", "", Engine::LogLevel::Warning);
    G::OnLogMessageReceived("Stale touch id 6", "", Engine::LogLevel::Info);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.reasons[0], "Stale touch id 4");
    EXPECT_EQ(G::logs(), (std::vector<std::string>{"Error: Stale touch id 4\nat A()"}));
    // The repeated error is written to the log both times, although it was reported and kept once.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Error: Stale touch id 4\nat A()"), 2);
    EXPECT_EQ(log.Count("Other failure"), 0);
    // A text that fell out of the last ten is reported again.
    for (int i = 0; i < 10; ++i) G::OnLogMessageReceived("Stale touch " + std::to_string(i), "", Engine::LogLevel::Error);
    EXPECT_EQ(G::logs().size(), G::MAX_LOGS);
    G::OnLogMessageReceived("Stale touch id 4", "at A()", Engine::LogLevel::Error);
    EXPECT_EQ(reports.size(), 12u);
}

TEST_F(GTestBase, TheHandlerNeverHandlesItsOwnLinesAgain) {
    G::InitAppSetting();
    // The handler writes the text as an error, which the engine hands back to it at once
    // (threaded delivery) and again from the frame loop (main-thread delivery).
    Engine::Log::Error("Stale touch in panel");
    Engine::Log::DrainPending();
    std::thread([] { Engine::Log::Error("Stale touch off the main thread"); }).join();
    Engine::Log::DrainPending();
    // The handler's own writing may queue lines while the first drain runs. The second drain
    // delivers those too, and the count must still be one report for each of the two texts.
    Engine::Log::DrainPending();
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(G::logs().size(), 2u);
}

TEST_F(GTestBase, ThreadedLogEventsKeepTheListWhole) {
    G::InitAppSetting();
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([t] {
            // The 240 calls use 25 different texts, more than the ten the list can hold. Texts get
            // pushed out and may be reported again, so 25 is a lower bound and not an exact count.
            for (int i = 0; i < 40; ++i)
                G::OnLogMessageReceived("Stale touch " + std::to_string((t * 40 + i) % 25), "", Engine::LogLevel::Error);
        });
    for (auto& th : threads) th.join();
    auto logs = G::logs();
    EXPECT_EQ(logs.size(), G::MAX_LOGS);
    std::sort(logs.begin(), logs.end());
    // After sorting, equal texts stand side by side. unique() returning the end proves that no two
    // threads added the same text twice.
    EXPECT_EQ(std::unique(logs.begin(), logs.end()), logs.end());
    EXPECT_GE(reports.size(), 25u);
}

TEST_F(GTestBase, SetModeStoresTheChoiceAndErasesTheRunningGame) {
    // A saved game has to exist first, otherwise the empty text after the mode switch would prove
    // nothing.
    GameData::instance()->SetGameData("0;3:1:6");
    Game::SetMode(GameMode::Stage, 2);
    EXPECT_EQ(Game::mode, GameMode::Stage);
    EXPECT_EQ(Game::skipStageId, 2);
    EXPECT_EQ(GameData::instance()->GetGameData(), "");
    Game::SetMode(GameMode::Default, -1);
    EXPECT_EQ(Game::mode, GameMode::Default);
}

}  // namespace
