#pragma once
#include "game/effects/VfxParticleBase.h"

// The dust of a landing crate.
class VfxBlockDrop : public VfxParticleBase {};
