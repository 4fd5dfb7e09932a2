#pragma once
#include "game/effects/VfxParticleBase.h"

// The sparkle of a collected coin.
class VfxCoinGet : public VfxParticleBase {};
