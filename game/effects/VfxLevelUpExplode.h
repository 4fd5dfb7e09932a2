#pragma once
#include "game/effects/VfxBombExplode.h"

// The burst of a level-up piece: the explosion's clip-then-particles life.
class VfxLevelUpExplode : public VfxBombExplode {};
