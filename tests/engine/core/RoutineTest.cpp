/*
 * Checks when routines, written as coroutines, are resumed: at once on start, then after waits for
 * a frame, a time, a condition or the end of a frame. Each coroutine changes locals of the test
 * through references, and the test steps the world and reads them. Those locals must live as long
 * as the routine can still be resumed.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

class Host : public Component {};

struct RoutineTest : ::testing::Test {
    World world;
    // Declared after the world because members are built in order and the object needs a world to
    // be created in.
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};

// Adds one more than the given steps: with 2, n is 1 after the start, then 2 and 3 after the next
// two frames.
Routine Count(int& n, int steps) {
    for (int i = 0; i < steps; ++i) {
        ++n;
        co_await NextFrame{};
    }
    ++n;
}

Routine WaitScaled(bool& done, float s) {
    co_await WaitSeconds(s);
    done = true;
}

Routine WaitReal(bool& done, float s) {
    co_await WaitRealSeconds(s);
    done = true;
}

}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOneStepPerFrame) {
    int n = 0;
    auto h = host->StartRoutine(Count(n, 2));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(h.running());
    world.Step(0.016f);
    EXPECT_EQ(n, 2);
    world.Step(0.016f);
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(h.running());
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsButNotRealOnes) {
    bool scaled = false, real = false;
    host->StartRoutine(WaitScaled(scaled, 0.5f));
    host->StartRoutine(WaitReal(real, 0.5f));
    Time::timeScale(0);
    // Sixty frames make one real second, well past the 0.5 wait, while scaled time stands still.
    world.Steps(60, 1.0f / 60);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    Time::timeScale(1);
    // Thirty frames would land right on 0.5 seconds, where rounding decides; the extra one clears
    // it.
    world.Steps(31, 1.0f / 60);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, SharedWaitObjectKeepsTimingPerRoutine) {
    // Static, so the loop can use it without a capture. Both routines wait on this one object, so
    // each one's due time has to be kept elsewhere.
    static const WaitSeconds shared(0.1f);
    int a = 0, b = 0;
    auto loop = [](int& n) -> Routine {
        for (;;) {
            co_await shared;
            ++n;
        }
    };
    host->StartRoutine(loop(a));
    world.Steps(3, 0.05f);  // t = 0.15
    host->StartRoutine(loop(b));
    world.Steps(2, 0.05f);  // t = 0.25: a fired at 0.1 and 0.2; b waits until 0.25
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST_F(RoutineTest, StopByHandleNameAndDeactivation) {
    int a = 0, b = 0, c = 0;
    auto ha = host->StartRoutine(Count(a, 100));
    host->StartRoutine("named", Count(b, 100));
    host->StopRoutine(ha);
    host->StopRoutine("named");
    world.Step(0.016f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    host->StartRoutine(Count(c, 100));
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    world.Steps(3, 0.016f);
    // Deactivation ended the routine for good; activating the object again does not resume it.
    EXPECT_EQ(c, 1);
}

TEST_F(RoutineTest, ErrorEndsOnlyThatRoutineAndIsLogged) {
    Log::SetEcho(false);
    LogCapture log;
    auto bad = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    };
    int n = 0;
    host->StartRoutine(bad());
    host->StartRoutine(Count(n, 3));
    world.Steps(4, 0.016f);
    // One from the start and three from the frames that follow; the other routine's error does not
    // hold it up.
    EXPECT_EQ(n, 4);
    EXPECT_EQ(log.Count(LogLevel::Error, "boom"), 1);
    Log::SetEcho(true);
}

TEST_F(RoutineTest, NestedRoutineResumesParentWhenDoneAndPredicatesPoll) {
    int inner = 0;
    bool flag = false, after = false;
    // Kept in a local because a coroutine lambda reads its captures through the lambda object,
    // which must outlive it.
    auto parent = [&]() -> Routine {
        co_await Count(inner, 2);
        co_await WaitUntil([&] { return flag; });
        after = true;
    };
    host->StartRoutine(parent());
    world.Steps(5, 0.016f);
    // The parent goes on only after the inner routine has made all three counts, and then waits on
    // the flag.
    EXPECT_EQ(inner, 3);
    EXPECT_FALSE(after);
    flag = true;
    world.Step(0.016f);
    EXPECT_TRUE(after);
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdate) {
    std::vector<std::string> order;
    struct Late : Component {
        std::vector<std::string>* order = nullptr;
        void LateUpdate() override { order->push_back("late"); }
    };
    host->gameObject()->AddComponent<Late>()->order = &order;
    auto r = [&]() -> Routine {
        co_await EndOfFrame{};
        order.push_back("end");
    };
    host->StartRoutine(r());
    world.Step(0.016f);
    EXPECT_EQ(order, (std::vector<std::string>{"late", "end"}));
}

TEST_F(RoutineTest, RoutineStartedDuringUpdateWaitsForALaterFrame) {
    struct Starter : Component {
        int* n = nullptr;
        bool started = false;
        void Update() override {
            // Starts the routine once; without this, each frame would start another and add to n.
            if (started) return;
            started = true;
            StartRoutine(Count(*n, 1));
        }
    };
    int n = 0;
    GameObject::Create("starter")->AddComponent<Starter>()->n = &n;
    world.Step(0.016f);
    EXPECT_EQ(n, 1);  // the first step ran inside the start; the wait holds until the next frame
    world.Step(0.016f);
    EXPECT_EQ(n, 2);
}
