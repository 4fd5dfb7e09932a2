/*
 * Measures how long the loading panel's Init waits before it runs its callback, and which state
 * the panel is in afterwards. The fixture builds one panel in a world of its own, and time moves
 * only when a test steps that world, so delays are counted in frames rather than by the clock. The
 * callbacks raise counters, which tell a call that never came from one that came twice.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "screens/base/PanelGameLoading.h"

using Tavix::LoadingState;

namespace {

class PanelGameLoadingTest : public ::testing::Test {
protected:
    PanelGameLoadingTest() {
        Engine::Log::SetEcho(false);
        loading = Engine::GameObject::Create("Loading")->AddComponent<PanelGameLoading>();
    }
    // Frames of 1/60 s until the callback ran; -1 when it did not within `limit`.
    int FramesUntilCalled(int& calls, int limit = 120) {
        // The counter is read before the step, so 0 means the callback ran inside Init itself.
        for (int f = 0; f <= limit; ++f) {
            if (calls) return f;
            world.Step(1.0f / 60.0f);
        }
        return -1;
    }
    Engine::World world;
    PanelGameLoading* loading = nullptr;
};

TEST_F(PanelGameLoadingTest, ClosingWaitsWhatIsLeftOfTheClosingDelayAtLeastATenth) {
    struct Case {
        float procTime;
        // One second less procTime, with procTime held to 0..1 and the result to at least 0.1: 0.2
        // leaves 0.8, while 0.95 leaves 0.05 and is raised to 0.1.
        float seconds;
    } cases[] = {{0.95f, 0.1f}, {0.2f, 0.8f}, {-3.0f, 1.0f}, {5.0f, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.procTime);
        loading->SetProcessTime(c.procTime);
        int calls = 0;
        loading->Init(LoadingState::Closing, [&calls] { ++calls; });
        EXPECT_EQ(loading->state, LoadingState::Closing);
        int frames = FramesUntilCalled(calls);
        EXPECT_NEAR(frames / 60.0f, c.seconds, 1.5f / 60.0f);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(loading->state, LoadingState::Closed);
        world.Steps(90);
        EXPECT_EQ(calls, 1) << "called once";
    }
}

TEST_F(PanelGameLoadingTest, OpeningTakesItsDelayReachedStatesAnswerAtOnce) {
    int calls = 0;
    loading->Init(LoadingState::Opening, [&calls] { ++calls; });
    EXPECT_NEAR(FramesUntilCalled(calls) / 60.0f, 0.1f, 1.5f / 60.0f);
    EXPECT_EQ(loading->state, LoadingState::Opened);
    for (LoadingState s : {LoadingState::Opened, LoadingState::Closed}) {
        int now = 0;
        loading->Init(s, [&now] { ++now; });
        EXPECT_EQ(now, 1);
        EXPECT_EQ(loading->state, s);
    }
}

TEST_F(PanelGameLoadingTest, ANewInitDropsThePendingDelayWithoutCallingIt) {
    int first = 0, second = 0;
    loading->Init(LoadingState::Closing, [&first] { ++first; });
    // Ten frames are about 0.17 s, so the closing delay is still running when the second Init
    // replaces it.
    world.Steps(10);
    loading->Init(LoadingState::Opening, [&second] { ++second; });
    world.Steps(120);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(loading->state, LoadingState::Opened);
}

}  // namespace
