#include "ui/effects/MaterialExtension.h"

#include "engine/render/Material.h"

namespace Tavix {

void MaterialExtension::SetBrightness(Engine::Material& material, float rate) {
    material.color = Engine::Color(rate, rate, rate, material.color.a);
}

void MaterialExtension::SetAlpha(Engine::Material& material, float alpha) {
    if (material.color.a != alpha) material.color.a = alpha;
}

void MaterialExtension::SetColor(Engine::Material& material, Engine::Color color) { material.color = color; }

}  // namespace Tavix
