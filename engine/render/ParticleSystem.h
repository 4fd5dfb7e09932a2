#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleSettings.h"

namespace Engine {

// Emits and moves particles each frame (scaled time unless told otherwise). A cycle lasts
// duration seconds: bursts fire at their times within it and the rate emits throughout; a looping
// system starts the next cycle, another stops emitting and ends once its last particle dies.
// Drawn by a ParticleRenderer on the same object.
class ParticleSystem : public Component {
public:
    // Main settings.
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;    // plays each time the object becomes active
    ParticleRange startLifetime{5.0f};
    ParticleRange startSpeed{5.0f};
    ParticleRange startSize{1.0f};
    Color startColor = Color::white();
    Vector3 gravity;            // world units per second squared, in simulation space
    int maxParticles = 1000;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    bool useUnscaledTime = false;
    uint32_t randomSeed = 0;    // 0: a new seed from the engine's random source at each Play

    ParticleEmission emission;
    ParticleShape shape;
    ParticleOverLifetime overLifetime;

    void Play();
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear();
    // Emits count particles now (also while stopped), up to maxParticles.
    void Emit(int count);
    // Advances the system by dt seconds (the frame update calls this).
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }

    // Copies up to out.size() live particles into out; returns how many.
    int GetParticles(std::span<Particle> out) const;
    // Replaces the live particles by the first count of in (count clamped to in and maxParticles).
    void SetParticles(std::span<const Particle> in, int count);
    void SetParticles(std::span<const Particle> in) { SetParticles(in, static_cast<int>(in.size())); }
    // The live particles, for drawing and reading without a copy.
    const std::vector<Particle>& particles() const { return particles_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float Pick(const ParticleRange& r);
    uint32_t Next();
    void Restart();

    std::vector<Particle> particles_;
    std::vector<bool> burstFired_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    double rateDebt_ = 0.0;  // fractional particles owed by the rate
    uint32_t rng_ = 1;
};

}  // namespace Engine
