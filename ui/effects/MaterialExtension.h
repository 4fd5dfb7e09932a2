#pragma once
#include "engine/core/Color.h"

namespace Engine {
class Material;
}

namespace Tavix {

// Main-colour helpers for materials.
struct MaterialExtension final {
    MaterialExtension() = delete;
    // (rate, rate, rate), alpha kept.
    static void SetBrightness(Engine::Material& material, float rate);
    static void SetAlpha(Engine::Material& material, float alpha);
    static void SetColor(Engine::Material& material, Engine::Color color);
};

}  // namespace Tavix
