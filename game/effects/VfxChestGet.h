#pragma once
#include "game/effects/VfxParticleBase.h"

namespace Tavix {
class AnimationEndListener;
}

// The opening of a collected chest: ends with its clip rather than a countdown.
class VfxChestGet : public VfxParticleBase {
public:
    Engine::Ref<Tavix::AnimationEndListener> anim;

    VfxParticleBase* Release(bool removeFromEnv) override;
    VfxParticleBase* SetScale(float scale) override;
    VfxParticleBase* DestroyAfter(float delay) override;
};
