#pragma once
#include "engine/core/Component.h"

// On a particle object of the bomb effect: a heavy vibration each time the particles start.
class VfxBombExplode_Particle : public Engine::Component {
public:
    void OnEnable() override;
};
