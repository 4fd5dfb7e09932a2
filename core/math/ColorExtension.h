#pragma once
#include "engine/core/Color.h"

namespace Tavix {

// Shading and alpha of a colour; channels stay on 0 to 1.
struct ColorExtension final {
    ColorExtension() = delete;
    static Engine::Color Darken(Engine::Color c, float rate);
    static Engine::Color Lighten(Engine::Color c, float rate);
    static Engine::Color WithA(Engine::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
};

}  // namespace Tavix
