/*
 * Finds and stores shaders in Resources under a common prefix, making Default when a lookup misses
 * it.
 */
#include "engine/render/Shader.h"

namespace Engine {

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    if (auto s = Resources::Load<Shader>("Shaders/" + name)) return s;
    // Reached after the load found nothing, so a Default registered earlier wins.
    if (name == "Default") return Register("Default", BlendMode::Alpha, ColorEffect::Normal);
    return nullptr;
}

std::shared_ptr<Shader> Shader::Register(const std::string& name, BlendMode blend, ColorEffect effect) {
    auto s = std::make_shared<Shader>(name, blend, effect);
    Resources::Register("Shaders/" + name, s);
    return s;
}

}  // namespace Engine
