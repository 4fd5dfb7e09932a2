/*
 * Emits one burst from a particle system and hands its size and callbacks to an optional
 * VacuumParticles, which counts the arrivals and calls back. Init works out the amount and may go
 * straight on to Play, which sets up the emitter first and the vacuum second. Either reference may
 * be empty, and its half of the work is then skipped.
 */
#include "game/effects/ParticleBurstControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/effects/VacuumParticles.h"

void ParticleBurstControl::Init(int amount_, bool play, std::function<void(int)> onStep,
                                std::function<void(float)> onProgress, std::function<void()> onFinish) {
    // With the default fields 5 stays 5, while 100 becomes 10 + 5 = 15. A minimum below 1 scales
    // every amount, and the clamp keeps the cast to int in range.
    if (burstAmountMin < 1 || burstAmountMin < amount_) {
        double scaled = std::nearbyint(static_cast<double>(burstAmountScale) * amount_);  // halves to even
        amount_ = static_cast<int>(std::clamp(scaled + burstAmountAdd, -2147483648.0, 2147483647.0));
    }
    burstAmount = amount_;
    if (play) Play(amount_, std::move(onStep), std::move(onProgress), std::move(onFinish));
}

void ParticleBurstControl::Play(int amount_, std::function<void(int)> onStep, std::function<void(float)> onProgress,
                                std::function<void()> onFinish) {
    if (amount_ <= 0) amount_ = burstAmountMin;
    gameObject()->SetActive(true);
    Engine::ParticleSystem* p = ps.get();
    if (p) {
        p->emission.enabled = true;
        p->emission.rateOverTime = 0.0f;
        p->emission.bursts = {Engine::ParticleBurst{0.0f, amount_}};
        p->Play();
    }
    if (VacuumParticles* v = vp.get()) {
        // The vacuum finishes only when its arrivals equal this total, so a total above
        // maxParticles, which the system can't hold at once, might never be reached.
        v->SetBurstAmount(p ? std::min(amount_, p->maxParticles) : amount_);
        // An auto-playing vacuum passes its stored callbacks to its own Play in Start, so here
        // they are only stored.
        if (v->isAutoPlay()) v->SetCallbacks(std::move(onStep), std::move(onProgress), std::move(onFinish));
        else v->Play(std::move(onStep), std::move(onProgress), std::move(onFinish));
    }
}

void ParticleBurstControl::SetVacuumTarget(Engine::Transform* target) {
    if (VacuumParticles* v = vp.get()) v->SetTarget(target);
}

void ParticleBurstControl::SetCallbacks(std::function<void(int)> onStep, std::function<void(float)> onProgress,
                                        std::function<void()> onFinish) {
    if (VacuumParticles* v = vp.get()) v->SetCallbacks(std::move(onStep), std::move(onProgress), std::move(onFinish));
}

void ParticleBurstControl::SetOnStepCallback(std::function<void(int)> fn) {
    if (VacuumParticles* v = vp.get()) v->SetOnStepCallback(std::move(fn));
}

void ParticleBurstControl::SetOnProgressCallback(std::function<void(float)> fn) {
    if (VacuumParticles* v = vp.get()) v->SetOnProgressCallback(std::move(fn));
}

void ParticleBurstControl::SetOnFinishCallback(std::function<void()> fn) {
    if (VacuumParticles* v = vp.get()) v->SetOnFinishCallback(std::move(fn));
}

void ParticleBurstControl::Stop() {
    Engine::ParticleSystem* p = ps.get();
    if (p) p->Stop();
    if (VacuumParticles* v = vp.get()) v->Clear();
    if (p) p->Clear();
}
