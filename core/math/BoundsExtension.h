#pragma once
#include "engine/core/Bounds.h"

namespace Tavix {

// Note the screen-style naming: Top is the minimum y, Bottom the maximum.
struct BoundsExtension final {
    BoundsExtension() = delete;
    static float Top(const Engine::Bounds& b) { return b.min().y; }
    static float Bottom(const Engine::Bounds& b) { return b.max().y; }
    static float Left(const Engine::Bounds& b) { return b.min().x; }
    static float Right(const Engine::Bounds& b) { return b.max().x; }
};

}  // namespace Tavix
