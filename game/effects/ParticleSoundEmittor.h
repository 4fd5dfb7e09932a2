#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class ParticleSystem;
}

// Plays a sound when its particle system gains particles and another when it loses some.
class ParticleSoundEmittor : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleSystem> ps;
    std::string birthSound;
    std::string deathSound;
    int numberOfParticles = 0;
    int count = 0;

    void Start() override;
    void Update() override;
};
