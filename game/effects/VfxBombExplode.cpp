/*
 * Runs the countdown of the base class alongside an optional clip whose end switches the particles
 * on.
 */
#include "game/effects/VfxBombExplode.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "ui/animation/AnimationEndListener.h"

VfxParticleBase* VfxBombExplode::Release(bool removeFromEnv) {
    // The particles are hidden again for the next use, but only with a clip, as nothing here would
    // switch them back on without one.
    if (anim && IsLive())
        if (auto* p = ps.get()) p->gameObject()->SetActive(false);
    return VfxParticleBase::Release(removeFromEnv);
}

VfxParticleBase* VfxBombExplode::DestroyAfter(float delay) {
    // The countdown starts with the clip, not after it, so the delay has to cover both clip and
    // particles.
    VfxParticleBase::DestroyAfter(delay);
    if (auto* a = anim.get()) {
        Engine::Ref<VfxBombExplode> self(this);
        a->Play([self] {
            if (VfxBombExplode* s = self.get())
                if (auto* p = s->ps.get()) p->gameObject()->SetActive(true);
        });
    }
    return this;
}
