#pragma once
#include "engine/core/Random.h"

namespace Tavix {

// An authored integer range; a draw is uniform from min included to max excluded, from the
// engine's global random source (min when the range is empty).
struct IntRange {
    int min = 0;
    int max = 0;

    int Get() const { return Engine::Random::Range(min, max); }
    operator int() const { return Get(); }  // NOLINT: reads as the value it stands for
};

}  // namespace Tavix
