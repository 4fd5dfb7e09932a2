/*
 * Drives a shake detector through simulated frames of 1/60 second and checks when it reports. A
 * test changes `reading`, which the fake accelerometer hands out whenever it is asked, then steps
 * the world and looks at `shakes` or at the detector's own fields. The fixture takes one step at
 * rest beforehand, so the filter has settled on gravity before a test moves the device.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/Accelerometer.h"
#include "runtime/device/ShakeDetector.h"

using Engine::Vector3;
using Tavix::ShakeDetector;

namespace {

// A world with a fake accelerometer that reads `reading` and a listener that counts shakes.
class ShakeDetectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Accelerometer::SetSource([this] { return reading; });
        detector = ShakeDetector::instance();
        ShakeDetector::onShakeDetected.AddListener(Tavix::Delegate<void()>(this, [this] { ++shakes; }));
        world.Step(dt);  // Start
    }
    // Time scale and source outlive a test: a scale left at zero would freeze the next one, and
    // the source lambda holds this fixture's address.
    void TearDown() override {
        Engine::Time::timeScale(1.0f);
        Engine::Accelerometer::SetSource(nullptr);
    }

    const float dt = 1.0f / 60.0f;
    Engine::World world;
    Vector3 reading{0.0f, -1.0f, 0.0f};
    ShakeDetector* detector = nullptr;
    int shakes = 0;
};

TEST_F(ShakeDetectorTest, InstanceIsMadeOnceOnANamedObject) {
    EXPECT_EQ(detector->gameObject()->name(), "_ShakeDetector");
    EXPECT_EQ(ShakeDetector::instance(), detector);
    EXPECT_EQ(detector->lowPassValue.y, -1.0f);
    EXPECT_FLOAT_EQ(detector->lowPassFilterFactor, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(detector->detectionThreshold, 4.0f);
}

TEST_F(ShakeDetectorTest, SteadyOrSlowlyTurningDeviceReportsNothing) {
    world.Steps(120, dt);
    // Tilt from flat to upright over two seconds.
    for (int i = 0; i <= 120; ++i) {
        float t = i / 120.0f;
        // The whole tilt moves the vector by (0, 1, -1), a squared length of 2, which stays below
        // the threshold of 4.0.
        reading = {0.0f, -1.0f + t, -t};
        world.Step(dt);
    }
    world.Steps(120, dt);
    EXPECT_EQ(shakes, 0);
}

TEST_F(ShakeDetectorTest, ShakeIsReportedOnceThenHeldForTheRepeatDelay) {
    // The jump is 3.0 long, under 4.0, but 9.0 squared, so the expected report fits a threshold
    // held as a squared length.
    reading = {3.0f, -1.0f, 0.0f};
    world.Step(dt);
    EXPECT_EQ(shakes, 1);
    EXPECT_FLOAT_EQ(detector->fired, 1.4f);

    // Keep shaking hard, flipping direction each frame: nothing while the delay runs.
    for (int i = 0; i < 80; ++i) {
        reading = {(i % 2) ? 4.0f : -4.0f, -1.0f, 0.0f};
        world.Step(dt);
    }
    EXPECT_EQ(shakes, 1);
    // The 80 frames above last 1.33 s, short of the 1.4 s delay; ten more make 1.5 s, room for
    // exactly one further report.
    for (int i = 0; i < 10; ++i) {
        reading = {(i % 2) ? 4.0f : -4.0f, -1.0f, 0.0f};
        world.Step(dt);
    }
    EXPECT_EQ(shakes, 2);
}

TEST_F(ShakeDetectorTest, FrozenTimeHoldsTheDelay) {
    reading = {3.0f, -1.0f, 0.0f};
    world.Step(dt);
    ASSERT_EQ(shakes, 1);
    Engine::Time::timeScale(0.0f);
    // At normal speed these 300 frames would be 5 s and outlast the delay several times.
    for (int i = 0; i < 300; ++i) {
        reading = {(i % 2) ? 4.0f : -4.0f, -1.0f, 0.0f};
        world.Step(dt);
    }
    EXPECT_EQ(shakes, 1);
    EXPECT_FLOAT_EQ(detector->fired, 1.4f);
}

TEST_F(ShakeDetectorTest, DestroyClearsInstanceAndListeners) {
    world.DestroyImmediate(detector->gameObject());
    EXPECT_TRUE(ShakeDetector::onShakeDetected.empty());
    ShakeDetector* again = ShakeDetector::instance();
    EXPECT_NE(again, nullptr);
    world.Step(dt);
    reading = {3.0f, -1.0f, 0.0f};
    world.Step(dt);
    EXPECT_EQ(shakes, 0);
}

TEST_F(ShakeDetectorTest, TextShowsBothVectors) {
    reading = {0.5f, -1.0f, 0.0f};
    world.Step(dt);
    EXPECT_EQ(detector->ToString(),
              "[ShakeDetector]\n  lowPassValue=(0.0, -1.0, 0.0)\n  deltaAcceleration=(0.5, 0.0, 0.0)");
}

}  // namespace
