#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderState.h"
#include "engine/render/Shader.h"

namespace Engine {

// A shader with a main colour and named properties. Copies are independent.
class Material : public Asset {
public:
    explicit Material(std::shared_ptr<Shader> shader = nullptr, std::string name = "Material");
    // A copy of another material (same shader, colour and properties), named as given.
    Material(const Material& other, std::string name);

    std::string name;
    Color color = Color::white();
    int renderQueue = 3000;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void shader(std::shared_ptr<Shader> s);

    float GetFloat(const std::string& key, float fallback = 0) const;
    void SetFloat(const std::string& key, float v) { floats[key] = v; }
    Color GetColor(const std::string& key, Color fallback = Color::white()) const;
    void SetColor(const std::string& key, Color c) { colors[key] = c; }

    // The state draws take: the shader's blend and effect, tinted by the main colour.
    RenderState state() const;

private:
    std::shared_ptr<Shader> shader_;
};

}  // namespace Engine
