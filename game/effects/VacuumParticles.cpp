/*
 * Steers live particles towards the local origin and reports each arrival. Play stores the
 * callbacks and turns stepping on; LateUpdate then reads the particles, sets their velocities or
 * ends them, and writes them back. SetBurstAmount must give the expected total beforehand, because
 * it limits how many particles are steered and decides when the finish callback runs.
 */
#include "game/effects/VacuumParticles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSettings.h"
#include "engine/render/ParticleSystem.h"

using Engine::Vector3;

void VacuumParticles::Start() {
    if (!isInited) Init();
    if (autoPlay) Play(onStep, onProgress, onFinish);
    else stepping_ = false;
}

void VacuumParticles::Init() {
    // The PlaceShape inside MoveToTarget does nothing while ps is unset, so the disc is placed
    // again below once ps has been looked up.
    if (targetPos) MoveToTarget();
    if (!ps) ps = Engine::Ref<Engine::ParticleSystem>(gameObject()->GetComponent<Engine::ParticleSystem>());
    // Local positions are what let LateUpdate read z as the distance left to the origin.
    if (auto* p = ps.get()) p->simulationSpace = Engine::ParticleSimulationSpace::Local;
    PlaceShape();
    isInited = true;
}

void VacuumParticles::Play(std::function<void(int)> onStep_, std::function<void(float)> onProgress_,
                           std::function<void()> onFinish_) {
    if (!isInited) Init();
    SetCallbacks(std::move(onStep_), std::move(onProgress_), std::move(onFinish_));
    isFinished = false;
    stepping_ = true;
}

void VacuumParticles::Clear() {
    stepping_ = false;
    if (auto* p = ps.get()) {
        p->Stop();
        p->Clear();
    }
}

void VacuumParticles::SetTarget(Engine::Transform* target) {
    targetPos = Engine::Ref<Engine::Transform>(target);
    MoveToTarget();
}

void VacuumParticles::MoveToTarget() {
    if (Engine::Transform* t = targetPos.get()) transform()->position(t->position());
    PlaceShape();
}

void VacuumParticles::PlaceShape() {
    Engine::ParticleSystem* p = ps.get();
    if (!p) return;
    Vector3 across;
    if (Engine::Transform* from = source.get()) {
        Vector3 local = transform()->InverseTransformPoint(from->position());
        // The source's depth is dropped, so the disc stays shapeZ away and the flight time doesn't
        // depend on where the source lies in z.
        across = {local.x, local.y, 0};
    }
    p->shape.position = Vector3(across.x, across.y, shapeZ);
    p->shape.radius = shapeRad;
}

void VacuumParticles::SetBurstAmount(int amount) {
    totalParticles = amount;
    // The size of this buffer caps the particles handled per frame; a negative amount gives an
    // empty one.
    particles.assign(static_cast<size_t>(std::max(0, amount)), Engine::Particle{});
}

void VacuumParticles::SetCallbacks(std::function<void(int)> onStep_, std::function<void(float)> onProgress_,
                                   std::function<void()> onFinish_) {
    onStep = std::move(onStep_);
    onProgress = std::move(onProgress_);
    onFinish = std::move(onFinish_);
}

void VacuumParticles::LateUpdate() {
    if (!stepping_ || isFinished) return;
    Engine::ParticleSystem* p = ps.get();
    if (!p) return;
    PlaceShape();
    // With the defaults this is 10 / 5 x 1.1 + 0.1 = 2.3 s, against 2 s for the slowest coin.
    p->startLifetime = arrivalLifetime();

    // All live particles are read and written back, so none beyond the counted ones is lost.
    scratch_.resize(static_cast<size_t>(p->particleCount()));
    int live = p->GetParticles(scratch_);
    // Particles beyond the buffer are written back unchanged, neither steered nor counted.
    int counted = std::min(live, static_cast<int>(particles.size()));
    float t = Engine::Time::time();
    for (int i = 0; i < counted; ++i) {
        Engine::Particle& q = scratch_[static_cast<size_t>(i)];
        Vector3 pos = q.position;
        if (pos.z <= 0.0f) {
            // Ending the particle on arrival keeps it from being counted again next frame.
            q.remainingLifetime = 0.0f;
            ++finishedParticles;
            if (onStep) onStep(finishedParticles);
            if (onProgress && totalParticles > 0)
                onProgress(static_cast<float>(finishedParticles) / static_cast<float>(totalParticles));
            continue;
        }
        float speed = suctionVel * speedFactor(q.randomSeed);
        // Scaling by speed / z makes x, y and z reach 0 together: from (2, 0, 10) at speed 5 the
        // velocity is (-1, 0, -5), home in 2 s.
        Vector3 v = pos * (-speed / pos.z);
        // The wobble weight falls from 1 at the disc to 0 at the target; halfway, with the default
        // exponent 2, it is 0.25. The test avoids dividing by a zero shapeZ.
        float e = shapeZ != 0.0f ? std::pow(pos.z / shapeZ, uDEccentricity) : 0.0f;
        v.x += e * sinMultiplier.x * std::sin(t * sinFrequency.x + pos.z) * speed;
        v.y += e * sinMultiplier.y * std::sin(t * sinFrequency.y + pos.z) * speed;
        q.velocity = v;
    }
    std::copy_n(scratch_.begin(), counted, particles.begin());
    p->SetParticles(std::span<const Engine::Particle>(scratch_.data(), static_cast<size_t>(live)));
    if (totalParticles > 0 && finishedParticles == totalParticles) {
        // Set before the callback, so a Play called from onFinish isn't undone here. A total of 0
        // never gets this far.
        isFinished = true;
        if (onFinish) onFinish();
    }
}
