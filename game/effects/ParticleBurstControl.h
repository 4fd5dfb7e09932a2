#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine
class VacuumParticles;

// One burst of particles (the reward coins), optionally sucked into a target by VacuumParticles.
class ParticleBurstControl : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleSystem> ps;
    Engine::Ref<VacuumParticles> vp;
    int burstAmountMin = 5;
    float burstAmountScale = 0.1f;
    int burstAmountAdd = 5;
    int burstAmount = -1;

    int amount() const { return burstAmount; }

    // Large requests shrink to scale x amount + add; small ones burst as asked.
    void Init(int amount_, bool play, std::function<void(int)> onStep = nullptr,
              std::function<void(float)> onProgress = nullptr, std::function<void()> onFinish = nullptr);
    void Play(int amount_, std::function<void(int)> onStep = nullptr, std::function<void(float)> onProgress = nullptr,
              std::function<void()> onFinish = nullptr);
    void SetVacuumTarget(Engine::Transform* target);
    void SetCallbacks(std::function<void(int)> onStep, std::function<void(float)> onProgress,
                      std::function<void()> onFinish);
    void SetOnStepCallback(std::function<void(int)> fn);
    void SetOnProgressCallback(std::function<void(float)> fn);
    void SetOnFinishCallback(std::function<void()> fn);
    void Stop();
};
