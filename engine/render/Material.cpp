/*
 * Holds a shader and property values, and condenses the shader's settings and the main colour into
 * the RenderState for a draw.
 */
#include "engine/render/Material.h"

namespace Engine {

Material::Material(std::shared_ptr<Shader> shader, std::string name_) : name(std::move(name_)), shader_(std::move(shader)) {}

// The Asset base starts fresh instead of being copied. The property maps are duplicated, but the
// shader object is shared by both materials.
Material::Material(const Material& other, std::string name_)
    : Asset(), name(std::move(name_)), color(other.color), renderQueue(other.renderQueue), floats(other.floats),
      colors(other.colors), shader_(other.shader_) {}

void Material::shader(std::shared_ptr<Shader> s) { shader_ = std::move(s); }

float Material::GetFloat(const std::string& key, float fallback) const {
    auto it = floats.find(key);
    return it == floats.end() ? fallback : it->second;
}

Color Material::GetColor(const std::string& key, Color fallback) const {
    auto it = colors.find(key);
    return it == colors.end() ? fallback : it->second;
}

// Without a shader, blend and effect keep RenderState's defaults; the tint is still set.
RenderState Material::state() const {
    RenderState s;
    if (shader_) {
        s.blend = shader_->blend();
        s.effect = shader_->effect();
    }
    s.tint = color;
    return s;
}

}  // namespace Engine
