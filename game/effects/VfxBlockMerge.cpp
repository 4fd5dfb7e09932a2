/*
 * Shows the particle object of the chosen size after hiding all three, so a reused copy can't keep
 * its previous size visible.
 */
#include "game/effects/VfxBlockMerge.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

VfxParticleBase* VfxBlockMerge::SetSize(int size) {
    Engine::Ref<Engine::ParticleSystem>* sizes[] = {&ps_s, &ps_m, &ps_b};
    for (auto* r : sizes)
        if (auto* p = r->get()) p->gameObject()->SetActive(false);
    if (size >= 1 && size <= 3)
        if (auto* p = sizes[size - 1]->get()) p->gameObject()->SetActive(true);
    return this;
}
