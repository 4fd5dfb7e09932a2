#pragma once
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace Engine {

// One live particle. Position and velocity are in the system's simulation space: the system's
// own local space, or world space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0.0f;  // seconds left; 0 or less removes it at the next step
    float startLifetime = 0.0f;
    float startSize = 0.1f;          // world units (scaled by the system's scale)
    Color startColor = Color::white();
    uint32_t randomSeed = 0;         // per particle, for effects that vary by particle

    // 0 at birth, 1 at the end of its life.
    float age01() const {
        return startLifetime > 0 ? 1.0f - remainingLifetime / startLifetime : 1.0f;
    }
};

}  // namespace Engine
