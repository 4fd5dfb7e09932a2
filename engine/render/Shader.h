#pragma once
#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/RenderState.h"

namespace Engine {

// A named way of drawing. There are no programmable shaders here: a shader is a render state
// (blend and colour effect) found by name. Registered in Resources under "Shaders/<name>".
class Shader : public Asset {
public:
    Shader(std::string name, BlendMode blend = BlendMode::Alpha, ColorEffect effect = ColorEffect::Normal)
        : name_(std::move(name)), blend_(blend), effect_(effect) {}

    const std::string& name() const { return name_; }
    BlendMode blend() const { return blend_; }
    ColorEffect effect() const { return effect_; }

    // Null when no shader has that name. The built-in "Default" (alpha, normal) always exists.
    static std::shared_ptr<Shader> Find(const std::string& name);
    static std::shared_ptr<Shader> Register(const std::string& name, BlendMode blend, ColorEffect effect);

private:
    std::string name_;
    BlendMode blend_;
    ColorEffect effect_;
};

}  // namespace Engine
