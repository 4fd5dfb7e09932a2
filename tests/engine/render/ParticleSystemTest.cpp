/*
 * Drives ParticleSystem through whole frames of a world, or directly through Simulate and Emit,
 * and checks how many particles live and where. Make gives each test a quiet system, so the counts
 * follow from the few settings the test changes. Within a step, live particles age and move before
 * new ones are born, which several expected values depend on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ParticleTest : public ::testing::Test {
protected:
    // A system that only does what each test switches on: no rate, long lives, no motion.
    ParticleSystem* Make(const char* name = "fx") {
        // The system is already playing when this returns, yet nothing is emitted before a step,
        // so tests can still change settings.
        GameObject* go = GameObject::Create(name);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->emission.rateOverTime = 0;
        ps->startLifetime = 100.0f;
        ps->startSpeed = 0.0f;
        // A fixed seed makes the random birth places and directions repeat from run to run.
        ps->randomSeed = 42;
        return ps;
    }
    World world;
};

TEST_F(ParticleTest, BurstsFireOncePerCycleUpToTheMaximum) {
    ParticleSystem* ps = Make();
    ps->duration = 1.0f;
    // Each burst is a time within the cycle and a count.
    ps->emission.bursts = {{0.0f, 30}, {0.5f, 5}};
    EXPECT_TRUE(ps->isPlaying());  // plays on awake
    world.Step(kFrame);
    EXPECT_EQ(ps->particleCount(), 30);
    world.Steps(29, kFrame);  // t = 0.5
    EXPECT_EQ(ps->particleCount(), 35);
    world.Steps(29, kFrame);
    EXPECT_EQ(ps->particleCount(), 35);
    // 61 steps pass the one-second end of the cycle. Only the burst at 0 has come round again by
    // then: 35 + 30 = 65.
    world.Steps(2, kFrame);  // the loop's second cycle fires both again over time
    EXPECT_EQ(ps->particleCount(), 65);

    ParticleSystem* small = Make("small");
    small->maxParticles = 8;
    small->emission.bursts = {{0.0f, 10}};
    world.Step(kFrame);
    EXPECT_EQ(small->particleCount(), 8);
}

TEST_F(ParticleTest, RateOverTimeEmitsEvenlyAndLifetimeCapsTheCount) {
    ParticleSystem* ps = Make();
    ps->emission.rateOverTime = 10.0f;
    // Each frame owes a sixth of a particle, so the fraction has to carry over between steps to
    // reach 10 after one second.
    world.Steps(60, kFrame);
    EXPECT_EQ(ps->particleCount(), 10);
    world.Steps(30, kFrame);
    EXPECT_EQ(ps->particleCount(), 15);

    ParticleSystem* shortLived = Make("short");
    shortLived->emission.rateOverTime = 20.0f;
    shortLived->startLifetime = 0.5f;
    world.Steps(180, kFrame);  // steady state: 20 a second living half a second
    // 20 x 0.5 gives 10; one fewer is allowed because a death and the next birth need not fall in
    // the same step.
    EXPECT_GE(shortLived->particleCount(), 9);
    EXPECT_LE(shortLived->particleCount(), 10);

    // One long step emits what the rate owes for it.
    ParticleSystem* big = Make("big");
    big->emission.rateOverTime = 100.0f;
    big->Simulate(0.25f);
    EXPECT_EQ(big->particleCount(), 25);
}

TEST_F(ParticleTest, SingleCycleStopsEmittingAndEndsWithItsLastParticle) {
    ParticleSystem* ps = Make();
    ps->loop = false;
    ps->duration = 0.5f;
    ps->startLifetime = 0.25f;
    ps->emission.rateOverTime = 10.0f;
    // 31 frames are just past the half-second cycle. The 16 after that reach 0.78 s, beyond 0.5 +
    // 0.25, when the last possible particle has died.
    world.Steps(31, kFrame);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // its particles still live
    world.Steps(16, kFrame);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();  // a new cycle from the start
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
}

TEST_F(ParticleTest, StopClearAndEmit) {
    ParticleSystem* ps = Make();
    ps->emission.bursts = {{0.0f, 10}};
    world.Step(kFrame);
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 10);  // stopping lets the particles live out
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    ps->Emit(4);  // also while stopped; they age and die
    // Lifetime is fixed at birth: the first four keep 100 seconds, and only the next three die
    // within the ten frames (0.17 s).
    ps->startLifetime = 0.1f;
    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 7);
    world.Steps(10, kFrame);
    EXPECT_EQ(ps->particleCount(), 4);

    ps->Play();
    ps->Stop(ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    // With emission off the system can play, but even the burst at 0 gives nothing.
    ps->emission.enabled = false;
    ps->Play();
    world.Steps(5, kFrame);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, ShapeAndSimulationSpace) {
    ParticleSystem* local = Make("local");
    local->shape.position = {2, 0, 10};
    local->shape.radius = 1.0f;
    local->startSpeed = 3.0f;
    local->emission.bursts = {{0.0f, 50}};
    world.Step(kFrame);
    std::vector<Particle> buf(100);
    // Returns how many entries were filled; those past n are not particles of this system.
    int n = local->GetParticles(buf);
    ASSERT_EQ(n, 50);
    for (int i = 0; i < n; ++i) {
        const Particle& p = buf[static_cast<size_t>(i)];
        Vector3 off = p.position - Vector3(2, 0, 10);
        // The particles have just been born and have not moved yet, so they still lie within the
        // disc despite their speed.
        EXPECT_LE(Vector2(off.x, off.y).magnitude(), 1.0001f);
        EXPECT_FLOAT_EQ(p.position.z, 10.0f);
        EXPECT_NEAR(p.velocity.magnitude(), 3.0f, 1e-4f);
        // Outward from the centre of the disc.
        EXPECT_GE(off.x * p.velocity.x + off.y * p.velocity.y, -1e-5f);
    }

    ParticleSystem* world_ = Make("world");
    world_->simulationSpace = ParticleSimulationSpace::World;
    // Without a shape the particle is born exactly at the transform, in world coordinates here.
    world_->shape.enabled = false;
    world_->transform()->position({5, 5, 0});
    world_->emission.bursts = {{0.0f, 1}};
    world.Step(kFrame);
    world_->transform()->position({-5, 0, 0});  // particles stay where they were born
    world.Step(kFrame);
    ASSERT_EQ(world_->GetParticles(buf), 1);
    EXPECT_EQ(buf[0].position, Vector3(5, 5, 0));
}

TEST_F(ParticleTest, LiveParticlesCanBeReadAndWritten) {
    ParticleSystem* ps = Make();
    ps->maxParticles = 6;
    ps->emission.bursts = {{0.0f, 6}};
    world.Step(kFrame);
    std::vector<Particle> buf(4);  // reads at most its length
    ASSERT_EQ(ps->GetParticles(buf), 4);
    std::vector<Particle> all(ps->particles());
    // Setting the lifetime to 0 does not remove the particle at once, so the count is still 6
    // after SetParticles.
    all[0].remainingLifetime = 0;  // gone at the next step
    // One frame at -60 a second moves it by -1, from z = 1 to 0. Once the particle before it is
    // removed, it is found at index 0.
    all[1].velocity = {0, 0, -60};
    all[1].position = {0, 0, 1};
    ps->SetParticles(all);
    EXPECT_EQ(ps->particleCount(), 6);
    world.Step(kFrame);
    ASSERT_EQ(ps->particleCount(), 5);
    EXPECT_NEAR(ps->particles()[0].position.z, 0.0f, 1e-5f);
    EXPECT_NEAR(ps->particles()[0].remainingLifetime, 100.0f - kFrame, 1e-3f);  // born after the first step's ageing

    std::vector<Particle> many(20);
    for (auto& p : many) p.remainingLifetime = 1;
    // 50 asked for, 20 given, 6 allowed: 6 are kept. A negative count below empties the system.
    ps->SetParticles(many, 50);  // count clamped to what is given and to the maximum
    EXPECT_EQ(ps->particleCount(), 6);
    ps->SetParticles(many, -3);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, RunsOnScaledTimeUnlessTold) {
    ParticleSystem* scaled = Make("scaled");
    ParticleSystem* unscaled = Make("unscaled");
    unscaled->useUnscaledTime = true;
    for (auto* ps : {scaled, unscaled}) {
        ps->emission.rateOverTime = 60.0f;
        ps->startSpeed = 1.0f;
    }
    // The time scale is shared by both systems. At 0 the scaled one gets no time, while the other
    // emits 60 a second for half a second.
    Time::timeScale(0.0f);
    world.Steps(30, kFrame);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_EQ(unscaled->particleCount(), 30);
    // Being static, the scale would carry over into later tests. The EXPECT checks above do not
    // leave the test early, so this line is reached.
    Time::timeScale(1.0f);
}

TEST_F(ParticleTest, DeactivationClearsAndActivationPlaysAgain) {
    ParticleSystem* ps = Make();
    ps->emission.bursts = {{0.0f, 3}};
    world.Step(kFrame);
    ps->gameObject()->SetActive(false);
    // Clearing happens within SetActive itself, with no step needed.
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    // Activation starts a new cycle, so the burst at 0 fires again and gives 3 fresh particles.
    ps->gameObject()->SetActive(true);
    world.Step(kFrame);
    EXPECT_EQ(ps->particleCount(), 3);

    ParticleSystem* manual = Make("manual");
    // The system began playing when it was added; switching the object off stops it, and with this
    // flag off nothing starts it again.
    manual->playOnAwake = false;
    manual->gameObject()->SetActive(false);
    manual->gameObject()->SetActive(true);
    EXPECT_TRUE(manual->isStopped());
}

TEST_F(ParticleTest, DegenerateSettingsStaySafe) {
    ParticleSystem* ps = Make();
    ps->duration = 0.0f;  // a looping cycle of no length must not spin forever
    ps->emission.rateOverTime = -5.0f;
    ps->emission.bursts = {{0.0f, 2}, {3.0f, 7}};  // the second lies past the cycle
    // A negative maximum acts as zero, so even the burst at 0 adds nothing.
    ps->maxParticles = -1;
    world.Steps(3, kFrame);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->maxParticles = 100;
    // A huge step over a cycle of no length has to return, with the count still held to the
    // maximum.
    ps->Simulate(1e6f);
    EXPECT_LE(ps->particleCount(), 100);
    // Negative time and a negative count are accepted without an exception.
    ps->Simulate(-1.0f);
    ps->Emit(-4);
    EXPECT_LE(ps->particleCount(), 100);
}

}  // namespace
