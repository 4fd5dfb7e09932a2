#pragma once
#include "engine/core/Random.h"

namespace Tavix {

// An authored float range; a draw is uniform between min and max from the engine's global
// random source.
struct FloatRange {
    float min = 0;
    float max = 0;

    float Get() const { return Engine::Random::Range(min, max); }
    operator float() const { return Get(); }  // NOLINT: reads as the value it stands for
};

}  // namespace Tavix
