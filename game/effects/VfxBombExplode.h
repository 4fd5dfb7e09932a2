#pragma once
#include "game/effects/VfxParticleBase.h"

namespace Tavix {
class AnimationEndListener;
}

// An explosion: an optional clip first, then its particles, ended by the countdown.
class VfxBombExplode : public VfxParticleBase {
public:
    Engine::Ref<Tavix::AnimationEndListener> anim;

    VfxParticleBase* Release(bool removeFromEnv) override;
    VfxParticleBase* DestroyAfter(float delay) override;
};
