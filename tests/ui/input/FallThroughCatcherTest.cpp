/*
 * Checks how the catcher turns touches that hit no widget into press, click, drag and pinch
 * events. Listeners on each event write a word into a shared log, and the tests compare that log's
 * order. Presses and releases go through the UI camera, while most drag steps are handed straight
 * to the catcher after finger positions have been set by hand. The catcher therefore sees exactly
 * the steps a test names, and a pinch ratio can be worked out from the positions alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIInputEvent.h"
#include "ui/input/FallThroughCatcher.h"

using namespace Tavix;
using Engine::UIInputEvent;

namespace {

class FallTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // Touch state is static in the camera, so it is cleared before the new camera is made.
        Engine::UICamera::ResetInput();
        Engine::GameObject::Create("UICamera")->AddComponent<Engine::UICamera>()->screenSize({1080, 1920});
        catcher = FallThroughCatcher::instance();
        auto put = [this](std::string e) { log.push_back(std::move(e)); };
        catcher->onPress.AddListener([put](bool p) { put(p ? "press" : "release"); });
        catcher->onPressStart.AddListener([put] { put("pressStart"); });
        catcher->onPressEnd.AddListener([put] { put("pressEnd"); });
        catcher->onClick.AddListener([put] { put("click"); });
        catcher->onDragStart.AddListener([put] { put("dragStart"); });
        catcher->onDragEnd.AddListener([put] { put("dragEnd"); });
        // Logs the whole part of x and drops y, so a step of {7, 0} reads "drag 7".
        catcher->onDrag.AddListener([put](Engine::Vector2 d) { put("drag " + std::to_string(static_cast<int>(d.x))); });
        catcher->onPinchStart.AddListener([put] { put("pinchStart"); });
        catcher->onPinchEnd.AddListener([put] { put("pinchEnd"); });
        catcher->onPinch.AddListener([this, put](float r) {
            ratios.push_back(r);
            put("pinch");
        });
    }
    // Some tests end with fingers still down. Without this reset, those touches would still be
    // held afterwards.
    void TearDown() override { Engine::UICamera::ResetInput(); }

    static void Down(int id, float x, float y) {
        Engine::UICamera::ProcessEvent(UIInputEvent::Down(UIInputEvent::Source::Touch, id, {x, y}));
    }
    // Puts a held finger somewhere without the camera's own drag reports, so that each test
    // decides which drag steps the catcher sees.
    static void Move(int id, float x, float y) { Engine::UICamera::GetTouch(id)->pos = {x, y}; }
    static void Up(int id, float x, float y) {
        Engine::UICamera::ProcessEvent(UIInputEvent::Up(UIInputEvent::Source::Touch, id, {x, y}));
    }
    // Returns the log and empties it, so the next check sees just the events that came after this
    // call.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    Engine::World world;
    FallThroughCatcher* catcher = nullptr;
    std::vector<std::string> log;
    std::vector<float> ratios;
};

TEST_F(FallTest, IsTheReceiverAndATapAnywhereIsAClick) {
    EXPECT_EQ(Engine::UICamera::fallThrough(), catcher->gameObject());
    EXPECT_EQ(catcher->gameObject()->name(), "_FallThroughCatcher");
    Down(0, 500, 500);
    EXPECT_TRUE(catcher->isPressing());
    Up(0, 500, 500);
    // The general press event comes before its start or end event, and the click follows the whole
    // release.
    EXPECT_EQ(Take(), (std::vector<std::string>{"press", "pressStart", "release", "pressEnd", "click"}));
    EXPECT_FALSE(catcher->isPressing());
}

TEST_F(FallTest, OneFingerDragDropsItsFirstStep) {
    catcher->OnDragStart();
    // This step is swallowed: the expected log has no "drag 5".
    catcher->OnDrag({5, 0});
    catcher->OnDrag({7, 0});
    catcher->OnDrag({9, 0});
    EXPECT_TRUE(catcher->isRunningDrag());
    catcher->OnDragEnd();
    EXPECT_FALSE(catcher->isRunningDrag());
    EXPECT_EQ(Take(), (std::vector<std::string>{"dragStart", "drag 7", "drag 9", "dragEnd"}));
}

TEST_F(FallTest, TwoFingersPinchByTheirDistance) {
    Down(0, 400, 1000);
    Down(1, 600, 1000);
    // Drops the events of the two presses, so that the emptiness check below covers the arming
    // step alone.
    Take();
    catcher->OnDrag({1, 0});  // arms
    EXPECT_TRUE(Take().empty());
    catcher->OnDrag({1, 0});
    EXPECT_EQ(Take(), (std::vector<std::string>{"pinchStart", "pinch"}));
    // The fingers go from 200 apart to 400 apart, so the ratio is 400 / 200 = 2. The {1, 0} passed
    // to OnDrag has no part in it.
    Move(0, 300, 1000);
    Move(1, 700, 1000);
    catcher->OnDrag({1, 0});
    ASSERT_EQ(ratios.size(), 2u);
    EXPECT_FLOAT_EQ(ratios[0], 1.0f);
    EXPECT_FLOAT_EQ(ratios[1], 2.0f);
    EXPECT_TRUE(catcher->isRunningPinch());

    catcher->OnDragEnd();  // a drag end does not end the pinch
    EXPECT_TRUE(catcher->isRunningPinch());
    Take();
    Up(1, 700, 1000);
    auto got = Take();
    // If fewer than three events came, resize pads with empty strings and the comparison still
    // fails.
    got.resize(3);  // the camera may add its click after the release
    EXPECT_EQ(got, (std::vector<std::string>{"release", "pressEnd", "pinchEnd"}));
    EXPECT_FALSE(catcher->isRunningPinch());
}

TEST_F(FallTest, ThreeFingersLiftingOneKeepsThePinch) {
    Down(0, 400, 1000);
    Down(1, 600, 1000);
    Down(2, 800, 1000);
    // Even steps of zero length count: the first arms and the second starts the pinch, at a
    // distance of 200.
    catcher->OnDrag({});
    catcher->OnDrag({});
    Up(2, 800, 1000);
    EXPECT_TRUE(catcher->isRunningPinch());
    Move(1, 800, 1000);
    // Fingers 0 and 1 now stand 400 apart, giving 400 / 200. Measuring the start again at this
    // step would give 1.
    catcher->OnDrag({});
    EXPECT_FLOAT_EQ(ratios.back(), 2.0f);  // the start distance is kept
}

// The start distance is 0, so no ratio can be formed. The pinch still starts and keeps running,
// but it stays silent even once the fingers are 100 apart.
TEST_F(FallTest, APinchFromOneSpotReportsNoRatio) {
    Down(0, 500, 1000);
    Down(1, 500, 1000);
    catcher->OnDrag({});
    catcher->OnDrag({});
    Move(1, 600, 1000);
    catcher->OnDrag({});
    EXPECT_TRUE(catcher->isRunningPinch());
    EXPECT_TRUE(ratios.empty());
    EXPECT_EQ(Take().back(), "pinchStart");
}

TEST_F(FallTest, RemovedListenersAreNotCalled) {
    int clicks = 0;
    // Kept in a variable because the same handler is passed to both AddListener and
    // RemoveListener.
    Tavix::Multicast<>::Handler h(&clicks, [&clicks] { ++clicks; });
    catcher->onClick.AddListener(h);
    catcher->OnClick();
    catcher->onClick.RemoveListener(h);
    catcher->OnClick();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
