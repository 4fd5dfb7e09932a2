#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/WorldLoop.h"

using namespace Engine;

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

class Host : public Component {};

// Asks for frames for as long as it is enabled.
struct Spinner : Component {
    void Update() override { World::Get().KeepAwake(); }
};

Routine Wait(float s, bool real, bool* done) {
    if (real) co_await WaitRealSeconds(s);
    else co_await WaitSeconds(s);
    *done = true;
}

Routine Poll(bool* done) {
    co_await WaitUntil([done] { return *done; });
}

class WorldRest : public ::testing::Test {
protected:
    void SetUp() override {
        host = GameObject::Create("host")->AddComponent<Host>();
        world.Step(1 / 60.0f);
    }
    World world;
    Host* host = nullptr;
};

TEST_F(WorldRest, AnEmptySceneNeedsNoFrameAndRequestsLastOneFrame) {
    EXPECT_EQ(world.SecondsUntilNeeded(), kNever);
    world.KeepAwake();
    EXPECT_EQ(world.SecondsUntilNeeded(), 0.0);
    world.Step(1 / 60.0f);
    EXPECT_EQ(world.SecondsUntilNeeded(), kNever);  // asked for one frame, not for ever

    double now = Time::unscaledTimeAsDouble();
    world.WakeAt(now + 2.0);
    world.WakeAt(now + 3.0);  // the earliest counts
    EXPECT_NEAR(world.SecondsUntilNeeded(), 2.0, 1e-9);
    world.WakeAt(now - 1.0);  // already due
    EXPECT_EQ(world.SecondsUntilNeeded(), 0.0);

    GameObject::Create("late")->AddComponent<Host>();  // its Start is due next frame
    world.Step(1 / 60.0f);
    EXPECT_EQ(world.SecondsUntilNeeded(), kNever);
}

TEST_F(WorldRest, WaitsOfRoutinesAndDestroysGiveTheWakeTime) {
    bool scaledDone = false, realDone = false, flag = false;
    Time::timeScale(0.5f);
    host->StartRoutine(Wait(2.0f, false, &scaledDone));  // 2 game seconds: 4 real ones
    world.Step(1 / 60.0f);
    EXPECT_NEAR(world.SecondsUntilNeeded(), 4.0 - 1 / 60.0, 1e-3);  // the step took half a frame off
    host->StartRoutine(Wait(1.0f, true, &realDone));
    world.Step(1 / 60.0f);
    EXPECT_NEAR(world.SecondsUntilNeeded(), 1.0 - 1 / 60.0, 1e-3);

    GameObject* doomed = GameObject::Create("doomed");
    world.Destroy(doomed, 0.25f);  // game seconds
    EXPECT_NEAR(world.SecondsUntilNeeded(), 0.5, 1e-3);

    Time::timeScale(0.0f);  // game time stands still: only the real wait is due
    EXPECT_NEAR(world.SecondsUntilNeeded(), 1.0 - 1 / 60.0, 1e-3);
    world.WakeAtGameTime(Time::timeAsDouble() + 0.1);
    EXPECT_NEAR(world.SecondsUntilNeeded(), 1.0 - 1 / 60.0, 1e-3);
    Time::timeScale(1.0f);

    host->StartRoutine(Poll(&flag));  // a predicate is asked every frame
    world.Step(1 / 60.0f);
    EXPECT_EQ(world.SecondsUntilNeeded(), 0.0);
    flag = true;
    world.Steps(2);
    EXPECT_NEAR(world.SecondsUntilNeeded(), 0.25 - 3 / 60.0, 1e-3);  // the destroy is next
    EXPECT_FALSE(scaledDone);
    EXPECT_FALSE(realDone);
}

TEST_F(WorldRest, PauseListenersHearEveryChangeUntilRemoved) {
    std::vector<int> heard;
    int id = world.AddPauseListener([&](bool p) { heard.push_back(p ? 1 : 0); });
    world.SetPaused(true);
    EXPECT_TRUE(world.paused());
    world.SetPaused(false);
    world.RemovePauseListener(id);
    world.SetPaused(true);
    EXPECT_EQ(heard, (std::vector<int>{1, 0}));
}

// The loop on a clock of its own: sleeps and waits only move the clock.
class LoopClock {
public:
    WorldLoop Make(World& w, WorldLoopOptions o) {
        WorldLoop loop(w, o, [this](double s) {
            waits.push_back(s);
            if (std::isinf(s) || waits.size() > 20) {
                t += std::chrono::seconds(idleSeconds);  // until an event ends the run
                World::Get().Quit();
                return;
            }
            t += std::chrono::duration_cast<WorldLoop::Clock::duration>(std::chrono::duration<double>(s));
        });
        loop.now = [this] { return t; };
        loop.sleepUntil = [this](WorldLoop::Clock::time_point until) {
            ++sleeps;
            if (until > t) t = until;
        };
        loop.releaseMemory = [this] { releases.push_back(t); };
        return loop;
    }
    std::vector<WorldLoop::Clock::time_point> releases;
    WorldLoop::Clock::time_point t{};
    int idleSeconds = 0;
    std::vector<double> waits;
    int sleeps = 0;
};

TEST_F(WorldRest, CountedHeadlessFramesAreFixedSteps) {
    LoopClock clock;
    WorldLoopOptions o;
    o.frames = 120;
    o.fixedStep = true;
    o.paced = false;
    double before = Time::timeAsDouble();
    EXPECT_EQ(clock.Make(world, o).Run(), 120);
    EXPECT_NEAR(Time::timeAsDouble() - before, 2.0, 1e-6);  // whatever the wall clock did
    EXPECT_EQ(clock.sleeps, 0);
    EXPECT_TRUE(clock.waits.empty());
}

TEST_F(WorldRest, PacedLoopSleepsUntilTheNextTimerAndCatchesUpTheClock) {
    bool done = false;
    host->StartRoutine(Wait(3.0f, false, &done));
    LoopClock clock;
    WorldLoopOptions o;
    o.fixedStep = true;
    double before = Time::timeAsDouble();
    clock.Make(world, o).Run();
    EXPECT_TRUE(done);
    // One wait for the timer, then nothing is needed: the loop sleeps with no limit.
    ASSERT_EQ(clock.waits.size(), 2u);
    EXPECT_NEAR(clock.waits[0], 3.0 - 1 / 60.0, 1e-3);
    EXPECT_TRUE(std::isinf(clock.waits[1]));
    EXPECT_NEAR(Time::timeAsDouble() - before, 3.0, 0.02);
    EXPECT_LE(Time::frameCount(), 4);  // a handful of frames for three seconds
}

TEST_F(WorldRest, PacedLoopRunsSixtyFramesASecondWhileAwake) {
    auto* spin = GameObject::Create("spin")->AddComponent<Spinner>();
    host->StartRoutine([](Spinner* s) -> Routine {
        co_await WaitSeconds(1.0f);
        s->enabled(false);
    }(spin));
    LoopClock clock;
    int start = Time::frameCount();
    clock.Make(world, {}).Run();
    EXPECT_NEAR(Time::frameCount() - start, 61, 2);
    EXPECT_GE(clock.sleeps, 59);
    ASSERT_FALSE(clock.waits.empty());
    EXPECT_TRUE(std::isinf(clock.waits.back()));
}

TEST_F(WorldRest, PausedWorldWaitsForEventsAndPauseIsNoGameTime) {
    world.SetPaused(true);
    LoopClock clock;
    clock.idleSeconds = 10;  // hidden for ten seconds, then the event
    double before = Time::timeAsDouble();
    clock.Make(world, {}).Run();
    ASSERT_EQ(clock.waits.size(), 1u);
    EXPECT_TRUE(std::isinf(clock.waits[0]));
    EXPECT_NEAR(Time::timeAsDouble() - before, 2 / 60.0, 1e-6);  // two frames, no pause
}

// Memory goes back to the system when a real rest begins after work, not between busy frames
// and not again for a rest that follows no work.
TEST_F(WorldRest, MemoryIsReleasedAsALongRestBeginsAfterWork) {
    auto* spin = GameObject::Create("spin")->AddComponent<Spinner>();
    host->StartRoutine([](Spinner* s) -> Routine {
        co_await WaitSeconds(1.0f);
        s->enabled(false);   // a second of frames, then a short timer wait, then rest for good
        co_await WaitSeconds(0.15f);
    }(spin));
    LoopClock clock;
    clock.Make(world, {}).Run();
    ASSERT_FALSE(clock.waits.empty());
    EXPECT_TRUE(std::isinf(clock.waits.back()));
    // The 0.15 s wait is too short to release for; the endless rest after it is not.
    ASSERT_EQ(clock.releases.size(), 1u);
    EXPECT_GE(clock.releases[0] - WorldLoop::Clock::time_point{}, std::chrono::milliseconds(1120));
}

// A game in play never rests: memory still goes back now and then, in frames that leave time
// before the next tick, and never in frames that use up the tick.
TEST_F(WorldRest, MemoryIsReleasedNowAndThenWhileBusyOnlyInFramesWithTimeToSpare) {
    struct Heavy : Component {
        WorldLoop::Clock::time_point* clock = nullptr;
        WorldLoop::Clock::duration cost{};
        void Update() override { *clock += cost; }
    };
    auto* heavy = GameObject::Create("heavy")->AddComponent<Heavy>();
    for (auto [costMs, expected] : {std::pair{1, 4u}, std::pair{12, 0u}}) {
        LoopClock clock;
        heavy->clock = &clock.t;
        heavy->cost = std::chrono::milliseconds(costMs);
        WorldLoopOptions o;
        o.frames = 21 * 60;  // counted frames never rest: 21 s of busy frames at 60 a second
        clock.Make(world, o).Run();
        EXPECT_NEAR(std::chrono::duration<double>(clock.t - WorldLoop::Clock::time_point{}).count(), 21.0, 0.1);
        // Five seconds apart, each in the first frame after: 3, 8, 13 and 18 s (the first waits out
        // the rest interval from the start).
        ASSERT_EQ(clock.releases.size(), expected) << costMs << " ms frames";
        double previous = -2.0;
        for (auto r : clock.releases) {
            double at = std::chrono::duration<double>(r - WorldLoop::Clock::time_point{}).count();
            EXPECT_GE(at - previous, 5.0 - 1e-9);
            EXPECT_LT(at - previous, 5.0 + 1 / 60.0 + 1e-3);
            previous = at;
        }
    }
}

}  // namespace
