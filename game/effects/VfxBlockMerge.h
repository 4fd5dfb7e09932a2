#pragma once
#include "game/effects/VfxParticleBase.h"

// The burst of a merge, in three sizes that follow the turn's combo.
class VfxBlockMerge : public VfxParticleBase {
public:
    Engine::Ref<Engine::ParticleSystem> ps_s;
    Engine::Ref<Engine::ParticleSystem> ps_m;
    Engine::Ref<Engine::ParticleSystem> ps_b;

    // 1 small, 2 medium, 3 large; any other size shows none.
    VfxParticleBase* SetSize(int size) override;
};
