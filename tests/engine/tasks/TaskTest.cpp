/*
 * Checks coroutine tasks against a World that is stepped by hand: when an awaiting task resumes,
 * which clock its delay follows, and how cancellation ends it. A task runs at the call up to its
 * first suspension, and world.Step drives it from there. Cancel tokens tied to a GameObject carry
 * the object's destruction to the tasks, which then finish as canceled instead of running on.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tasks/Task.h"

using namespace Engine;

namespace {

Task<int> AddLater(int a, int b) {
    co_await Tasks::Yield();
    co_return a + b;
}

Task<void> Chain(int& out) {
    // Chain is suspended until AddLater returns, and both finish in the same step, so 2 + 3
    // reaches out without a second frame. out is a reference held across the suspension, so the
    // caller's variable must outlive the task.
    int v = co_await AddLater(2, 3);
    out = v;
}

}  // namespace

TEST(TaskTest, YieldResumesNextFrameAndResultsFlowToAwaiters) {
    World world;
    int out = 0;
    auto t = Chain(out);
    EXPECT_FALSE(t.isDone());
    world.Step(0.016f);
    EXPECT_TRUE(t.isDone());
    EXPECT_EQ(out, 5);
}

TEST(TaskTest, DelaysFollowScaledOrRealTime) {
    World world;
    bool scaled = false, real = false;
    // Coroutine lambdas live in named variables: their captures must outlive the task.
    auto fa = [&]() -> Task<void> {
        co_await Tasks::Delay(0.5);
        scaled = true;
    };
    auto fb = [&]() -> Task<void> {
        co_await Tasks::Delay(0.5, true);
        real = true;
    };
    auto a = fa();
    auto b = fb();
    Time::timeScale(0);
    // 40 steps of 1/60 s pass about 0.67 s of real time but no scaled time, so only the delay
    // created with true ends. Later, 31 steps are one more than the exact 30 for 0.5 s, which
    // leaves room for rounding.
    world.Steps(40, 1.0f / 60);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    Time::timeScale(1);
    world.Steps(31, 1.0f / 60);
    EXPECT_TRUE(scaled);
}

TEST(TaskTest, DestroyedOwnerNeverHasItsContinuationResumed) {
    World world;
    auto* go = GameObject::Create("owner");
    auto token = CancelToken::OnDestroy(go);
    int steps = 0;
    bool cleanedUp = false;
    auto body = [&]() -> Task<void> {
        // The loop never exits by itself, so this destructor can run only when the coroutine frame
        // is unwound or destroyed.
        struct Guard {
            bool* flag;
            ~Guard() { *flag = true; }
        } g{&cleanedUp};
        for (;;) {
            co_await Tasks::Yield(token);
            ++steps;
        }
    };
    auto t = body();
    world.Steps(3, 0.016f);
    EXPECT_EQ(steps, 3);
    Destroy(go);
    world.Steps(3, 0.016f);
    EXPECT_LE(steps, 4);  // the frame of the destroy may still step once
    // Taking the count here leaves out the frame of the destroy, so the next check is exact
    // whether or not that frame resumed the loop.
    int frozen = steps;
    world.Steps(3, 0.016f);
    EXPECT_EQ(steps, frozen);
    EXPECT_TRUE(t.isDone());
    EXPECT_TRUE(t.isCanceled());
    EXPECT_TRUE(cleanedUp);
}

TEST(TaskTest, ForgottenTaskErrorIsLoggedButCancellationIsQuiet) {
    World world;
    Log::SetEcho(false);
    LogCapture log;
    auto failing = []() -> Task<void> {
        co_await Tasks::Yield();
        throw std::runtime_error("kaput");
    };
    failing().Forget();
    auto tok = CancelToken::Make();
    // The token is a parameter, so it is kept in the coroutine frame; a capture would stay in the
    // lambda object instead.
    auto waiting = [](CancelToken t) -> Task<void> { co_await Tasks::Yield(t); };
    waiting(tok).Forget();
    tok.Cancel();
    world.Steps(2, 0.016f);
    EXPECT_EQ(log.Count(LogLevel::Error, "kaput"), 1);
    // This count has no text filter, so a result of 1 also shows that the canceled task logged no
    // error.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    Log::SetEcho(true);
}

TEST(TaskTest, WaitUntilPollsFromTheNextFrameAndWorldTeardownUnwindsWaiters) {
    bool flag = false, reached = false, unwound = false;
    {
        World world;
        auto body = [&]() -> Task<void> {
            co_await Tasks::WaitUntil([&] { return flag; });
            reached = true;
        };
        auto t = body();
        world.Steps(2, 0.016f);
        EXPECT_FALSE(reached);
        flag = true;
        world.Step(0.016f);
        EXPECT_TRUE(reached);
        // The flag lives outside the inner scope, so the guard can still write to it while the
        // world is torn down. A delay of 100 s cannot end here, so only unwinding sets it.
        auto sleeper = [](bool* flagPtr) -> Task<void> {
            struct G {
                bool* f;
                ~G() { *f = true; }
            } g{flagPtr};
            co_await Tasks::Delay(100);
        };
        sleeper(&unwound).Forget();
    }
    EXPECT_TRUE(unwound);
}

namespace {
Task<void> TouchAfterYield(GameObject* go, bool& ranOn) {
    // The token is made before the suspension, while go is still alive; the lines below touch go
    // only after a resume that was not canceled.
    co_await Tasks::Yield(CancelToken::OnDestroy(go));
    ranOn = true;
    go->name("touched");
}
Task<void> TouchEveryFrame(GameObject* go, int& frames) {
    auto token = CancelToken::OnDestroy(go);
    for (;;) {
        co_await Tasks::Yield(token);
        ++frames;
        go->name("touched");
    }
}
}  // namespace

// An object that was never active has no awoken components, so no destroy hook runs for it; its
// token must still read cancelled once it is gone, whether destroyed at once or at the frame's end.
TEST(TaskTest, OwnerThatWasNeverActiveStillCancelsOnDestroy) {
    World world;
    {
        auto* go = GameObject::Create("hidden");
        go->SetActive(false);
        bool ranOn = false;
        auto t = TouchAfterYield(go, ranOn);
        DestroyImmediate(go);
        world.Step(0.016f);
        EXPECT_FALSE(ranOn);
        EXPECT_TRUE(t.isCanceled());
    }
    {
        auto* go = GameObject::Create("hidden");
        go->SetActive(false);
        int frames = 0;
        auto t = TouchEveryFrame(go, frames);
        Destroy(go);
        world.Step(0.016f);  // still alive until this frame's end
        EXPECT_EQ(frames, 1);
        world.Steps(2, 0.016f);
        EXPECT_EQ(frames, 1);
        EXPECT_TRUE(t.isCanceled());
    }
}

TEST(TaskTest, OwnerDestroyedEarlierInTheSameFrameIsNotResumed) {
    World world;
    auto* go = GameObject::Create("owner");
    bool ranOn = false;
    auto t = TouchAfterYield(go, ranOn);
    // The owner goes away in the Update phase of the same step in which the yield comes due, so a
    // check made only at the start of the frame would miss it.
    world.AddPhaseHook(FramePhase::Update, [go] { if (!go->isDestroyed()) DestroyImmediate(go); });
    world.Step(0.016f);
    EXPECT_FALSE(ranOn);
    EXPECT_TRUE(t.isCanceled());
}
