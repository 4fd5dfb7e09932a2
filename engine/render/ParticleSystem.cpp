/*
 * Emits, ages and moves particles, with Update driving Simulate by the frame time. Two flags carry
 * the state: emitting_ means new particles are due, while playing_ stays set after emission ends
 * until the last particle is gone. Simulate handles existing particles first and then walks the
 * elapsed time through one or more cycles, calling Emit for bursts and for the steady rate. Random
 * choices during emission come from rng_, so the order of draws is part of what a fixed seed
 * reproduces.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {
namespace {
constexpr float kTwoPi = 6.28318530718f;
constexpr int kMaxCyclesPerStep = 1000;  // a huge step on a tiny looping cycle must still end
}  // namespace

// An xorshift generator: state 1 yields 270369. A zero state would yield 0 forever, which is why
// seeding falls back to a number with its lowest bit set.
uint32_t ParticleSystem::Next() {
    uint32_t x = rng_;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    rng_ = x;
    return x;
}

float ParticleSystem::Pick(const ParticleRange& r) {
    if (r.max == r.min) return r.min;
    // The top 24 bits fit a float exactly and give u from 0 up to but not including 1. A range of
    // 2 to 4 with u = 0.5 gives 3.
    float u = static_cast<float>(Next() >> 8) / 16777216.0f;
    return r.min + (r.max - r.min) * u;
}

// Resets the clock, the burst flags and the generator, but leaves live particles alone.
void ParticleSystem::Restart() {
    time_ = 0.0f;
    rateDebt_ = 0.0;
    burstFired_.assign(emission.bursts.size(), false);
    rng_ = randomSeed ? randomSeed : (Random::NextUInt() | 1u);
}

void ParticleSystem::Play() {
    // Does nothing while emitting. After a Stop that left particles alive, it starts a new run
    // alongside them.
    if (playing_ && emitting_) return;
    Restart();
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
    emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
    if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
    if (!emitting_) playing_ = false;
}

void ParticleSystem::Emit(int count) {
    // Negative when maxParticles was lowered below the live count; the check below then emits
    // nothing.
    int room = std::max(0, maxParticles) - static_cast<int>(particles_.size());
    count = std::min(count, room);
    if (count <= 0) return;
    // Covers a call to Emit before Play has seeded the generator.
    if (rng_ == 0) rng_ = randomSeed ? randomSeed : (Random::NextUInt() | 1u);
    Transform* t = transform();
    bool world = simulationSpace == ParticleSimulationSpace::World && t;
    particles_.reserve(particles_.size() + static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Particle p;
        float angle = kTwoPi * Pick({0.0f, 1.0f});
        Vector3 dir{std::cos(angle), std::sin(angle), 0.0f};
        Vector3 point;
        if (shape.enabled) {
            // A draw of 0.25 lands at half the radius, so a quarter of the particles fall in the
            // inner half, which is a quarter of the disc's area.
            float r = std::max(0.0f, shape.radius) * std::sqrt(Pick({0.0f, 1.0f}));  // uniform over the disc
            point = shape.position + dir * r;
        }
        Vector3 velocity = dir * Pick(startSpeed);
        if (world) {
            point = t->TransformPoint(point);
            velocity = t->TransformDirection(velocity);
        }
        p.position = point;
        p.velocity = velocity;
        p.startLifetime = std::max(0.0f, Pick(startLifetime));
        p.remainingLifetime = p.startLifetime;
        p.startSize = std::max(0.0f, Pick(startSize));
        p.startColor = startColor;
        p.randomSeed = Next();
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    // Negative and NaN steps become 0. A zero step still runs the emission part, so bursts at time
    // 0 can fire.
    if (!(dt > 0)) dt = 0.0f;
    // Ageing and moving come before emission, so a particle born in this step keeps its full
    // lifetime and its birth position until the next one.
    for (auto& p : particles_) p.remainingLifetime -= dt;
    std::erase_if(particles_, [](const Particle& p) { return !(p.remainingLifetime > 0); });
    for (auto& p : particles_) {
        // Velocity is updated first and the new value moves the particle: from rest, gravity -10
        // and dt 0.1 give velocity -1 and a move of -0.1.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }

    if (playing_ && emitting_) {
        // A looping cycle needs a length; a single cycle may be 0 long (bursts at 0 only).
        float cycle = std::max(0.0f, duration);
        if (loop) cycle = std::max(cycle, 0.01f);
        // Bursts added during play start as not yet fired.
        if (burstFired_.size() != emission.bursts.size()) burstFired_.resize(emission.bursts.size(), false);
        float from = time_;
        time_ += dt;
        // Each pass covers one cycle's share of the step. With a looping duration of 1, time 0.9
        // and dt 0.3, the first pass emits for 0.1 s up to the end and the second for 0.2 s of the
        // next cycle.
        for (int guard = 0; guard < kMaxCyclesPerStep; ++guard) {
            float to = std::min(time_, cycle);
            if (emission.enabled) {
                for (size_t i = 0; i < emission.bursts.size(); ++i) {
                    const auto& b = emission.bursts[i];
                    if (!burstFired_[i] && b.time <= to && b.time <= cycle) {
                        burstFired_[i] = true;
                        Emit(b.count);
                    }
                }
                float rate = emission.rateOverTime > 0 ? emission.rateOverTime : 0.0f;
                rateDebt_ += static_cast<double>(rate) * static_cast<double>(to - from);
                // The small allowance keeps 60 steps of 1/60 s at 10 a second from giving 9.
                double whole = std::floor(rateDebt_ + 1e-6);
                if (whole > 0) {
                    // The allowance can make whole slightly larger than the debt, hence the floor
                    // at 0. The fraction carries over to later steps, but particles refused for
                    // lack of room are not owed again.
                    rateDebt_ = std::max(0.0, rateDebt_ - whole);
                    Emit(static_cast<int>(std::min(whole, 1e6)));
                }
            }
            if (time_ < cycle) break;
            // A single cycle ends with its clock held at the end; playing_ is cleared below once
            // the particles have died.
            if (!loop) {
                time_ = cycle;
                emitting_ = false;
                break;
            }
            time_ -= cycle;
            from = 0.0f;
            std::fill(burstFired_.begin(), burstFired_.end(), false);
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

// Replaces all particles with at most count, maxParticles or in.size() of the given ones,
// whichever is least.
void ParticleSystem::SetParticles(std::span<const Particle> in, int count) {
    size_t n = static_cast<size_t>(std::clamp(count, 0, std::max(0, maxParticles)));
    n = std::min(n, in.size());
    particles_.assign(in.begin(), in.begin() + static_cast<long>(n));
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) {
        // Clears both flags first, as Play would otherwise return early without restarting.
        playing_ = emitting_ = false;
        Play();
    }
}

void ParticleSystem::OnDisable() { Stop(ParticleStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Update() {
    if (!playing_ && particles_.empty()) return;
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    if (playing_ || !particles_.empty()) World::Get().KeepAwake();
}

}  // namespace Engine
