/*
 * Covers the task wrappers that report start and finish through hooks, the LogHook list of
 * callbacks, and the wait for an animator state. The task tests hold the inner task at a Gate,
 * look at the wrapper while it is pending, and then open the gate. The hooks, the journal pointer
 * and the clock outlive a single test, so the fixture has to reset them afterwards.
 */
#include <gtest/gtest.h>

#include <coroutine>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/logging/LogHook.h"
#include "core/logging/TaskLogExtension.h"
#include "core/time/TimeUtil.h"
#include "core/time/WaitUtil.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace Tavix;

namespace {

// A wait the test opens by hand, so a task stays pending until the test says so.
struct Gate {
    // Empty until a coroutine waits here. There is room for one, so a second waiter would replace
    // the first.
    std::coroutine_handle<> waiting;
    bool open = false;
    bool await_ready() const noexcept { return open; }
    void await_suspend(std::coroutine_handle<> h) { waiting = h; }
    void await_resume() const noexcept {}
    // Sets the flag before resuming, so a later co_await on the same gate passes straight through.
    void Open() {
        open = true;
        // The handle is cleared before the resume, so opening the gate twice cannot resume the
        // same coroutine again.
        if (auto h = std::exchange(waiting, {})) h.resume();
    }
};

// Holds the gate by reference across the suspension, so the gate must outlive the task. The tests
// declare the Gate first, which makes it the last to be destroyed.
Engine::Task<int> Answer(Gate& gate, bool fail) {
    co_await gate;
    if (fail) throw std::runtime_error("boom");
    co_return 42;
}

Engine::Task<> Nothing(Gate& gate) { co_await gate; }

// Started and Finished are plain functions, so that -= can name them again, and cannot capture
// anything. They reach the log of the running test through this pointer.
std::vector<std::string>* journal = nullptr;
void Started(const std::string& m) { journal->push_back("start " + m); }
void Finished(const std::string& m) { journal->push_back("finish " + m); }

class TaskLogTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &log; }
    // The loops run until both hooks are empty and remove only Started and Finished, so they count
    // on no other function having been added with +=.
    void TearDown() override {
        while (!TaskLogExtension::OnStartLog.empty()) TaskLogExtension::OnStartLog -= Started;
        while (!TaskLogExtension::OnFinishLog.empty()) TaskLogExtension::OnFinishLog -= Finished;
        // Lambdas cannot be compared, so the timed hooks are added and removed with the fixture's
        // address as their key.
        TaskLogExtension::OnStartTimeLog.Remove(this);
        TaskLogExtension::OnFinishTimeLog.Remove(this);
        // The clock of a test refers to a local variable that is gone by now, so it is replaced
        // with an empty function.
        TimeUtil::SetClock({});
        journal = nullptr;
    }
    std::vector<std::string> log;
};

}  // namespace

TEST_F(TaskLogTest, WithLogWrapsTheTaskBetweenItsHooks) {
    TaskLogExtension::OnStartLog += Started;
    TaskLogExtension::OnFinishLog += Finished;
    Gate gate;
    Engine::Task<int> wrapped = TaskLogExtension::WithLog(Answer(gate, false), "load");
    EXPECT_EQ(log, (std::vector<std::string>{"start load"}));  // before the task is awaited
    EXPECT_FALSE(wrapped.isDone());
    // Open resumes the inner task and, through it, the wrapper before it returns, so the result
    // can be read at once.
    gate.Open();
    ASSERT_TRUE(wrapped.isDone());
    EXPECT_EQ(wrapped.result(), 42);
    EXPECT_EQ(log, (std::vector<std::string>{"start load", "finish load"}));

    Gate plain;
    Engine::Task<> unit = TaskLogExtension::WithLog(Nothing(plain), "save");
    plain.Open();
    EXPECT_TRUE(unit.isDone());
    EXPECT_EQ(log.back(), "finish save");
}

TEST_F(TaskLogTest, AFailedTaskPassesItsErrorAndSkipsTheFinishHook) {
    TaskLogExtension::OnStartLog += Started;
    TaskLogExtension::OnFinishLog += Finished;
    Gate gate;
    Engine::Task<int> wrapped = TaskLogExtension::WithLog(Answer(gate, true), "load");
    gate.Open();
    ASSERT_TRUE(wrapped.isFaulted());
    // The wrapper does not swallow the error: it is kept in the task and thrown when the result is
    // read.
    EXPECT_THROW(wrapped.result(), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"start load"}));
}

TEST_F(TaskLogTest, WithTimeLogReportsTheElapsedClockTime) {
    TimeUtil::TimePoint now = TimeUtil::ConvertTimeStampToDateTime(1700000000);
    // The clock reads the local variable by reference, so moving it forward moves the clock
    // without any real waiting.
    TimeUtil::SetClock([&] { return now; });
    TaskLogExtension::TimeSpan took{};
    TaskLogExtension::OnStartTimeLog.Add(this, [&](const std::string& m) { log.push_back("start " + m); });
    TaskLogExtension::OnFinishTimeLog.Add(this, [&](const std::string& m, TaskLogExtension::TimeSpan t) {
        log.push_back("finish " + m);
        took = t;
    });
    Gate gate;
    Engine::Task<int> wrapped = TaskLogExtension::WithTimeLog(Answer(gate, false), "fetch");
    // The time must move after the wrapper has started and before the gate opens; this step is the
    // whole elapsed time of 1500 ms.
    now += std::chrono::milliseconds(1500);
    gate.Open();
    EXPECT_EQ(wrapped.result(), 42);
    EXPECT_EQ(log, (std::vector<std::string>{"start fetch", "finish fetch"}));
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 1500);
}

TEST(LogHook, RemovalDropsTheLastOccurrenceAndCallsKeepOrder) {
    std::vector<int> calls;
    LogHook<int> hook;
    // Only the addresses matter, as keys. In the calls, the tens digit is the value passed and the
    // last digit tells which callback ran.
    int a = 0, b = 0;
    hook.Add(&a, [&](int v) { calls.push_back(v * 10 + 1); });
    hook.Add(&b, [&](int v) { calls.push_back(v * 10 + 2); });
    hook.Add(&a, [&](int v) { calls.push_back(v * 10 + 3); });
    hook.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{11, 12, 13}));
    hook.Remove(&a);  // the later of the two
    calls.clear();
    hook.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{21, 22}));
    hook.Remove(&b);
    hook.Remove(&b);  // nothing left of that key: no change
    // What is left is the first callback of &a.
    EXPECT_EQ(hook.count(), 1u);
}

TEST(LogHook, AddsFromManyThreadsAreAllKept) {
    LogHook<int> hook;
    std::atomic<int> sum{0};
    std::vector<std::thread> threads;
    constexpr int kThreads = 8, kEach = 100;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) hook.Add(&threads[static_cast<size_t>(t)], [&](int v) { sum += v; });
        });
    // All threads must have ended before the count is read. 8 x 100 = 800 callbacks are expected,
    // and each adds 1 to the sum.
    for (auto& th : threads) th.join();
    EXPECT_EQ(hook.count(), static_cast<size_t>(kThreads * kEach));
    hook.Invoke(1);
    EXPECT_EQ(sum.load(), kThreads * kEach);
}

namespace {

// Notes in which frame the wait ended; -1 means it is still waiting. The frame is counted in
// Update, so the result depends on the number of steps and not on real time.
struct AnimatorWaiter : Engine::Component {
    int endedAtFrame = -1;
    int frames = 0;
    void Update() override { ++frames; }
    Engine::Routine WaitAnimator(Engine::Animator* a) {
        WaitUtil::WaitForAnimator wait(a, 0);
        co_await wait;
        endedAtFrame = frames;
    }
};

class WaitForAnimatorTest : public ::testing::Test {
protected:
    // Builds one layer with two states that share a clip of one second and starts in "Drop". The
    // world is a member, so it exists before the object is created here.
    void SetUp() override {
        auto clip = std::make_shared<Engine::AnimationClip>("drop");
        clip->length(1.0f);
        auto ctrl = std::make_shared<Engine::AnimatorController>();
        ctrl->layers.push_back({"", {{"Drop", clip, 1.0f}, {"Idle", clip, 1.0f}}, "Drop"});
        go = Engine::GameObject::Create("a");
        animator = go->AddComponent<Engine::Animator>();
        animator->runtimeAnimatorController(ctrl);
        waiter = go->AddComponent<AnimatorWaiter>();
    }
    Engine::World world;
    Engine::GameObject* go = nullptr;
    Engine::Animator* animator = nullptr;
    AnimatorWaiter* waiter = nullptr;
};

}  // namespace

TEST_F(WaitForAnimatorTest, EndsWhenOnePassOfTheStateHasFinished) {
    waiter->StartRoutine(waiter->WaitAnimator(animator));
    // Three steps make 0.75 s, less than one pass of the clip, so the wait must still be pending.
    world.Steps(3, 0.25f);
    EXPECT_EQ(waiter->endedAtFrame, -1);
    world.Steps(3, 0.25f);
    EXPECT_EQ(waiter->endedAtFrame, 4);  // 4 x 0.25 s: normalised time reaches 1
}

TEST_F(WaitForAnimatorTest, EndsWhenTheLayerChangesState) {
    waiter->StartRoutine(waiter->WaitAnimator(animator));
    world.Step(0.25f);
    // Only 0.25 s of the clip has played. The wait ends because the layer has left the state it
    // was watching, not because a pass is complete.
    animator->Play("Idle");
    world.Steps(2, 0.25f);
    EXPECT_EQ(waiter->endedAtFrame, 2);  // the first frame after the change
}

TEST_F(WaitForAnimatorTest, ADestroyedAnimatorEndsTheWait) {
    // Asked directly, without a coroutine, so the answer before and after the destruction can be
    // compared.
    WaitUtil::WaitForAnimator wait(animator, 0);
    EXPECT_TRUE(wait.keepWaiting());
    world.DestroyImmediate(animator);
    EXPECT_FALSE(wait.keepWaiting());
}
