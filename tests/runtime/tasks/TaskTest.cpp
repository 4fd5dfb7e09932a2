/*
 * Drives coroutine tasks and delayed calls through an engine world frame by frame, and checks when
 * a routine steps, when its task stops running and what Finished reports. Time moves in frames of
 * 0.1 s, so a delay turns into a number of frames. Watch is attached once a task exists and
 * records the flag Finished carries: false when the routine ends by itself or throws, true after
 * Stop or the loss of the owner. The last tests check remaining time, kill and pause on a timer
 * base through a small subclass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "runtime/tasks/Task.h"
#include "runtime/tasks/TaskManager.h"
#include "runtime/tasks/TaskUtil.h"
#include "runtime/timers/TimerBase.h"

namespace {

using Tavix::Task;
using Tavix::TaskManager;
using Tavix::TaskRoutine;
using Tavix::TaskUtil;

constexpr float kFrame = 0.1f;

struct TaskFixture : ::testing::Test {
    TaskFixture() { Engine::Log::SetEcho(false); }
    // The time scale is global to the engine, so it is put back to 1 here even when a test that
    // set it to 0 ends early.
    ~TaskFixture() override { Engine::Time::timeScale(1.0f); }
    Engine::World world;
    Engine::LogCapture log;
    int calls = 0;
    std::vector<bool> finished;

    // Only an end raised after this call is recorded, so a watched routine must not finish inside
    // the Task constructor.
    void Watch(Task& t) {
        t.Finished.AddListener([this](bool manual) { finished.push_back(manual); });
    }
};

// Counts its steps, one per frame.
TaskRoutine Steps(int* counter, int n) {
    // The last count is followed by a yield too, so the end comes one frame later: with n = 3 the
    // counter is 1 at the start and 3 after two frames, and the third frame finishes the routine.
    for (int i = 0; i < n; ++i) {
        ++*counter;
        co_yield nullptr;
    }
}

TaskRoutine Throws(int* counter) {
    ++*counter;
    co_yield nullptr;
    // Thrown on the second resume, in a later frame, so that the test can attach its listener
    // first.
    throw std::runtime_error("step failed");
}

TEST_F(TaskFixture, DelayCallWaitsScaledTimeFromTheFrameOfTheCall) {
    auto t = TaskUtil::DelayCall(0.5f, [this] { ++calls; });
    Watch(*t);
    EXPECT_EQ(calls, 0);  // never inside the call
    EXPECT_TRUE(t->Running());
    // Four frames gather 0.4 s, short of 0.5; the fifth completes the delay.
    world.Steps(4, kFrame);
    EXPECT_EQ(calls, 0);
    world.Steps(1, kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(t->Running());
    EXPECT_EQ(finished, (std::vector<bool>{false}));
    world.Steps(5, kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TaskManager::instance()->gameObject()->name(), "_TaskManager");
}

TEST_F(TaskFixture, TimeScaleZeroHoldsScaledDelaysButNotRealOnes) {
    Engine::Time::timeScale(0.0f);
    int real = 0;
    auto scaled = TaskUtil::DelayCall(0.5f, [this] { ++calls; }, false);
    auto realtime = TaskUtil::DelayCall(0.5f, [&real] { ++real; }, true);
    // Twenty frames are 2 s of real time, enough for the real delay, while the scaled one gathers
    // nothing and still has to wait once the scale is 1 again.
    world.Steps(20, kFrame);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(real, 1);
    Engine::Time::timeScale(1.0f);
    world.Steps(5, kFrame);
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskFixture, StopRightAfterDelayCallNeverRunsTheAction) {
    auto t = TaskUtil::DelayCall(0.5f, [this] { ++calls; });
    Watch(*t);
    t->Stop();
    EXPECT_FALSE(t->Running());
    world.Steps(3, kFrame);
    EXPECT_TRUE(finished.empty());  // raised when the wait in progress ends
    world.Steps(10, kFrame);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(finished, (std::vector<bool>{true}));
}

TEST_F(TaskFixture, ZeroDelayStillWaitsForALaterFrame) {
    struct Caller : Engine::Component {
        int* calls;
        std::shared_ptr<Task> task;
        bool once = false;
        void Update() override {
            if (once) return;
            once = true;
            task = TaskUtil::DelayCall(0.0f, [c = calls] { ++*c; });
        }
    };
    auto* caller = Engine::GameObject::Create("caller")->AddComponent<Caller>();
    caller->calls = &calls;
    world.Step(kFrame);  // DelayCall made during this frame's updates
    EXPECT_EQ(calls, 0);
    world.Step(kFrame);
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskFixture, PauseHoldsTheRoutineUntilUnpause) {
    auto t = TaskUtil::DelayCall(0.2f, [this] { ++calls; });
    t->Pause();
    t->Unpause();  // within the same frame: nothing observable
    world.Steps(2, kFrame);
    EXPECT_EQ(calls, 1);

    auto p = TaskUtil::DelayCall(0.2f, [this] { ++calls; });
    p->Pause();
    EXPECT_TRUE(p->Paused());
    world.Steps(10, kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(p->Running());
    p->Unpause();
    world.Steps(2, kFrame);
    EXPECT_EQ(calls, 2);
}

TEST_F(TaskFixture, RoutineStepsOncePerFrameAndEndsNaturally) {
    int steps = 0;
    Task t(Steps(&steps, 3));
    Watch(t);
    EXPECT_EQ(steps, 1);  // first step inside the constructor
    world.Steps(2, kFrame);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(t.Running());
    world.Step(kFrame);
    EXPECT_FALSE(t.Running());
    EXPECT_EQ(finished, (std::vector<bool>{false}));
}

TEST_F(TaskFixture, NotAutoStartedTaskWaitsForStartAndRunsOnce) {
    int steps = 0;
    Task t(Steps(&steps, 5), false);
    EXPECT_FALSE(t.Running());
    EXPECT_EQ(steps, 0);
    t.Start();
    t.Start();  // a second wrapper would step the routine twice per frame
    EXPECT_EQ(steps, 1);
    world.Step(kFrame);
    EXPECT_EQ(steps, 2);
}

TEST_F(TaskFixture, TaskStartedWhileTheManagersObjectIsInactiveNeverRuns) {
    int warm = 0;
    Task first(Steps(&warm, 1));  // makes the manager
    Engine::GameObject* host = TaskManager::instance()->gameObject();
    host->SetActive(false);
    int steps = 0;
    Task t(Steps(&steps, 3));
    EXPECT_FALSE(t.Running());
    EXPECT_EQ(steps, 0);
    // Activating the object again does not start the task late: a start that failed is not queued.
    host->SetActive(true);
    world.Steps(5, kFrame);
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(t.Running());
}

// Counts a step, waits for the end of the frame, counts again and notes both frames.
TaskRoutine EndOfFrameSteps(std::vector<int>* frames) {
    frames->push_back(Engine::Time::frameCount());
    co_yield Engine::EndOfFrame{};
    frames->push_back(Engine::Time::frameCount());
}

TEST_F(TaskFixture, EndOfFrameWaitResumesInTheSameFrame) {
    world.Step(kFrame);
    std::vector<int> frames;
    struct Starter : Engine::Component {
        std::vector<int>* frames = nullptr;
        std::unique_ptr<Task> task;
        void Update() override {
            // Made inside Update so that the first frame number is taken while a frame is running
            // and its end is still to come. The task check keeps it to one routine.
            if (frames && !task) task = std::make_unique<Task>(EndOfFrameSteps(frames));
        }
    };
    Engine::GameObject::Create("starter")->AddComponent<Starter>()->frames = &frames;
    world.Step(kFrame);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], frames[1]);
}

TEST_F(TaskFixture, ThrowingRoutineEndsTheTaskAndRaisesFinished) {
    int steps = 0;
    Task t(Throws(&steps));
    Watch(t);
    // The exception does not leave Steps; it ends up in the log, and Finished carries false
    // because nobody stopped the task.
    world.Steps(2, kFrame);
    EXPECT_FALSE(t.Running());
    EXPECT_EQ(finished, (std::vector<bool>{false}));
    EXPECT_TRUE(log.Has("step failed"));
}

TEST_F(TaskFixture, DestroyedOwnerMeansTheActionNeverRuns) {
    auto* panel = Engine::GameObject::Create("panel");
    auto t = TaskUtil::DelayCall(0.3f, [this] { ++calls; }, false, panel);
    Watch(*t);
    // One frame of the three has passed when the panel goes, so the delay is still open and the
    // action has to be dropped, not run when due.
    world.Step(kFrame);
    Engine::Destroy(panel);
    world.Steps(10, kFrame);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(t->Running());
    EXPECT_EQ(finished, (std::vector<bool>{true}));
    // A living owner changes nothing.
    auto* alive = Engine::GameObject::Create("alive");
    auto u = TaskUtil::DelayCall(0.1f, [this] { ++calls; }, false, alive);
    world.Steps(2, kFrame);
    EXPECT_EQ(calls, 1);
}

// Waits on a predicate (until, or while, it holds) that counts how often it is asked, then counts a call.
TaskRoutine WaitsOnPredicate(bool useWhile, int* asked, int* calls) {
    // Neither wait can end by itself: the counter is above 0 from the first question on, so the
    // while form keeps holding and the until form stays false. A counted call would mean the
    // routine was resumed past a broken-off wait.
    if (useWhile)
        co_yield Engine::WaitWhile([asked] { return ++*asked > 0; });
    else
        co_yield Engine::WaitUntil([asked] { return ++*asked < 0; });
    ++*calls;
}

TEST_F(TaskFixture, DestroyedOwnerIsNotAskedAboutAgainByAPredicateWait) {
    for (bool useWhile : {false, true}) {
        finished.clear();
        calls = 0;
        int asked = 0;
        auto* panel = Engine::GameObject::Create("panel");
        Task t(WaitsOnPredicate(useWhile, &asked, &calls), true, panel);
        Watch(t);
        world.Steps(2, kFrame);
        EXPECT_GT(asked, 0) << useWhile;
        Engine::Destroy(panel);
        world.Step(kFrame);  // the object goes at this frame's end
        // Read after that frame, since the predicate may still be asked in it before the object is
        // gone; from here on the number must stand still.
        int askedWhileAlive = asked;
        world.Steps(5, kFrame);
        EXPECT_EQ(asked, askedWhileAlive) << useWhile;
        EXPECT_EQ(calls, 0) << useWhile;
        EXPECT_FALSE(t.Running()) << useWhile;
        EXPECT_EQ(finished, (std::vector<bool>{true})) << useWhile;
    }
}

TEST_F(TaskFixture, TasksOutliveTheirHandlesAndSceneChanges) {
    Engine::SceneManager::Register("TaskNext", [] { Engine::GameObject::Create("next"); });
    TaskUtil::DelayCall(0.5f, [this] { ++calls; });  // handle dropped at once
    world.Step(kFrame);
    Engine::SceneManager::LoadScene("TaskNext");
    world.Steps(6, kFrame);
    EXPECT_EQ(Engine::SceneManager::activeScene(), "TaskNext");
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskFixture, HandleDroppedBeforeTheEndIsNotCalledBack) {
    {
        // Destroying the Task at the end of the block does not stop its routine: the action still
        // runs, but the listener goes with the handle.
        Task t(TaskUtil::WaitTime(0.1f, [this] { ++calls; }));
        Watch(t);
    }
    world.Steps(3, kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(finished.empty());
}

// The least a timer needs to be concrete. The elapsed setter places the gathered time directly, so
// remain() can be checked without advancing.
struct CountDown : Tavix::TimerBase {
    using TimerBase::TimerBase;
    void Reset() override { delayTimer = 0; }
    bool Advance(float dt) override {
        delayTimer += dt;
        return delayTimer >= delay;
    }
    void elapsed(float v) { delayTimer = v; }
};

TEST(TimerBase, RemainIsZeroWhenOverOrPastTheDelay) {
    struct Case {
        float elapsed;
        bool killed;
        float remain;
    };
    // With a delay of 2, 0.5 gathered leaves 1.5, 3.0 gathered gives 0 and not -1, and a killed
    // timer gives 0 although 1.5 was left.
    const Case cases[] = {{0.0f, false, 2.0f}, {0.5f, false, 1.5f}, {3.0f, false, 0.0f}, {0.5f, true, 0.0f}};
    for (const auto& c : cases) {
        CountDown t(2.0f);
        t.elapsed(c.elapsed);
        if (c.killed) t.Kill();
        EXPECT_FLOAT_EQ(t.remain(), c.remain) << c.elapsed << " killed=" << c.killed;
    }
    CountDown t(1.0f);
    EXPECT_FALSE(t.isOver());
    EXPECT_FALSE(t.isPause());
    t.Pause();
    EXPECT_TRUE(t.isPause());
    t.Resume();
    EXPECT_FALSE(t.isPause());
}

}  // namespace
