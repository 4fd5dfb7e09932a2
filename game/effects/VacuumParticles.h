#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/render/Particle.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

// Sucks the particles of its particle system into its own origin (placed on a target): they are
// born on a disc shapeZ in front of it (across from the source, when one is set), fly home at
// suctionVel with a wobble that dies out on the way, and each arrival is counted and reported.
class VacuumParticles : public Engine::Component {
public:
    bool autoPlay = true;
    float suctionVel = 5.0f;
    // Each coin flies up to this much faster than suctionVel (by its own seed), so the coins
    // arrive one after another over the flight rather than all in one frame.
    float speedSpread = 1.0f;
    float shapeZ = 10.0f;
    float shapeRad = 1.0f;
    float uDEccentricity = 2.0f;
    Engine::Vector2 sinFrequency{1, 1};
    Engine::Vector2 sinMultiplier{1, 1};
    Engine::Ref<Engine::Transform> targetPos;
    // Where the coins come from (the reward on a panel): their disc is centred across from it, so
    // that on a flat screen they fly from there to the target. None: around the target.
    Engine::Ref<Engine::Transform> source;
    bool isInited = false;
    Engine::Ref<Engine::ParticleSystem> ps;
    std::vector<Engine::Particle> particles;
    std::function<void(int)> onStep;
    std::function<void(float)> onProgress;
    std::function<void()> onFinish;
    int totalParticles = 0;
    int finishedParticles = 0;
    bool isFinished = false;

    bool isAutoPlay() const { return autoPlay; }
    // Speed factor of one coin, 1 .. 1 + speedSpread.
    float speedFactor(uint32_t seed) const {
        return 1.0f + std::max(0.0f, speedSpread) * static_cast<float>(seed % 1024u) / 1023.0f;
    }
    // Start lifetime of the coins: the time the slowest needs to arrive (shapeZ / suctionVel) and a
    // little more, so that none expires a frame short of the target and is never counted.
    float arrivalLifetime() const { return suctionVel > 0 ? shapeZ / suctionVel * 1.1f + 0.1f : 0.0f; }
    // Whether the per-frame suction step runs.
    bool isStepping() const { return stepping_; }

    void Init();
    void Play(std::function<void(int)> onStep_, std::function<void(float)> onProgress_, std::function<void()> onFinish_);
    void Stop() { stepping_ = false; }
    void Clear();
    void SetTarget(Engine::Transform* target);
    void SetBurstAmount(int amount);
    void SetCallbacks(std::function<void(int)> onStep_, std::function<void(float)> onProgress_,
                      std::function<void()> onFinish_);
    void SetOnStepCallback(std::function<void(int)> fn) { onStep = std::move(fn); }
    void SetOnProgressCallback(std::function<void(float)> fn) { onProgress = std::move(fn); }
    void SetOnFinishCallback(std::function<void()> fn) { onFinish = std::move(fn); }

    void Start() override;
    void LateUpdate() override;

private:
    void MoveToTarget();
    // Puts the birth disc shapeZ in front, across from the source.
    void PlaceShape();
    std::vector<Engine::Particle> scratch_;
    bool stepping_ = false;
};
