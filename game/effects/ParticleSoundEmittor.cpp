/*
 * Compares the live particle count with that of the previous frame and plays at most one sound per
 * frame, however many particles came or went.
 */
#include "game/effects/ParticleSoundEmittor.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

void ParticleSoundEmittor::Start() {
    if (!ps) ps = Engine::Ref<Engine::ParticleSystem>(gameObject()->GetComponent<Engine::ParticleSystem>());
}

void ParticleSoundEmittor::Update() {
    Engine::ParticleSystem* p = ps.get();
    if (!p) return;
    count = p->particleCount();
    auto play = [](const std::string& name) {
        if (!name.empty()) Engine::AudioSystem::Get().Play(name);
    };
    // Only the net change counts: three deaths and three births in one frame stay silent.
    if (count < numberOfParticles) play(deathSound);
    else if (count > numberOfParticles) play(birthSound);
    numberOfParticles = count;
}
