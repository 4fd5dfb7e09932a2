/*
 * Checks how a world step turns the frame time it is given into clock readings and fixed updates,
 * with bad times counted as zero and no fixed step lost or doubled to rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

// Counts fixed updates and the frame it saw them in.
class FixedCounter : public Component {
public:
    int fixedUpdates = 0;
    void FixedUpdate() override { ++fixedUpdates; }
};

TEST(FrameClock, ANegativeOrNaNFrameTimeIsAFrameOfNoTime) {
    World world;
    // A real frame first, so that a clock reset to zero would differ from one that stood still.
    world.Step(0.5f);
    const float time = Time::time(), unscaled = Time::unscaledTime();
    const int frame = Time::frameCount();
    for (float dt : {-0.25f, -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        world.Step(dt);
        EXPECT_EQ(Time::deltaTime(), 0.0f) << dt;
        EXPECT_EQ(Time::unscaledDeltaTime(), 0.0f) << dt;
    }
    EXPECT_EQ(Time::time(), time);
    EXPECT_EQ(Time::unscaledTime(), unscaled);
    // Each of the three bad frames is still counted as a frame.
    EXPECT_EQ(Time::frameCount(), frame + 3);
}

TEST(FrameClock, ExactlyOneFixedUpdatePerFixedStep) {
    World world;
    Time::fixedDeltaTime(0.02f);
    auto* counter = GameObject::Create("fixed")->AddComponent<FixedCounter>();
    world.Step(0.0f);  // starts the component
    counter->fixedUpdates = 0;
    for (int i = 1; i <= 100; ++i) {
        world.Step(0.02f);
        // Checked on every frame, since a late step made up for by a double one would not show in
        // the total.
        ASSERT_EQ(counter->fixedUpdates, i) << "frame " << i;
    }
    counter->fixedUpdates = 0;
    world.Steps(10, 0.01f);  // two frames to a fixed step
    // Ten frames of 0.01 make 0.1 seconds, or five steps of 0.02.
    EXPECT_EQ(counter->fixedUpdates, 5);
    counter->fixedUpdates = 0;
    world.Step(0.06f);  // a long frame catches up step by step
    EXPECT_EQ(counter->fixedUpdates, 3);
}

}  // namespace
