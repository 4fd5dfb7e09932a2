#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace Engine {

// A value picked uniformly between min and max for each new particle.
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;
    constexpr ParticleRange() = default;
    constexpr ParticleRange(float v) : min(v), max(v) {}
    constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

enum class ParticleSimulationSpace {
    Local,  // particles move with the system's object
    World,  // particles stay where they were born
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// count particles once the system's time within a cycle reaches time.
struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};

struct ParticleEmission {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles a second
    std::vector<ParticleBurst> bursts;
};

// Particles are born inside a disc in the object's xy plane, centred on position, and fly
// outward from its centre (in a random direction when born on the centre).
struct ParticleShape {
    bool enabled = true;
    Vector3 position;
    float radius = 1.0f;
};

// Colour and size multipliers that go linearly from white and 1 at birth to these at death.
struct ParticleOverLifetime {
    bool enabled = false;
    Color endColor{1, 1, 1, 0};
    float endSize = 1.0f;
};

}  // namespace Engine
