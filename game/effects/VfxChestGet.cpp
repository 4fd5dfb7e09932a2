/*
 * Lets the clip decide the lifetime: SetScale starts it, and its end calls OnFinished, which
 * releases the effect.
 */
#include "game/effects/VfxChestGet.h"

#include "engine/anim/Animation.h"
#include "ui/animation/AnimationEndListener.h"

VfxParticleBase* VfxChestGet::Release(bool removeFromEnv) {
    if (IsLive())
        if (auto* a = anim.get()) a->Stop();
    return VfxParticleBase::Release(removeFromEnv);
}

// Has to be called even for scale 1, since nothing else here starts the clip.
VfxParticleBase* VfxChestGet::SetScale(float scale) {
    if (auto* a = anim.get()) {
        Engine::Ref<VfxParticleBase> self(this);
        a->Play([self] {
            if (VfxParticleBase* s = self.get()) s->OnFinished();
        });
    }
    return VfxParticleBase::SetScale(scale);
}

VfxParticleBase* VfxChestGet::DestroyAfter(float) {
    // Zero keeps the countdown in Update idle, whatever delay was passed.
    remain = 0.0f;
    return this;
}
