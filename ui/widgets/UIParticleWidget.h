#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/widgets/UIWidget.h"

namespace Engine {
class Material;
class WorldRenderer;
}  // namespace Engine

namespace Tavix {

// Lets the renderer on its object (a particle system, as a rule) draw in the widget toolkit's
// depth order: the widget takes an invisible place among its panel's widgets and draws the
// renderer there, and the camera's world pass leaves the renderer alone while it does.
class UIParticleWidget : public Engine::UIWidget {
public:
    Engine::Ref<Engine::WorldRenderer> r;
    std::shared_ptr<Engine::Material> m;

    const std::shared_ptr<Engine::Material>& material() const { return m; }
    void material(std::shared_ptr<Engine::Material> value);
    // Takes the renderer of this object and makes its own material the widget's.
    void Init();

    void OnEnable() override;
    void OnDisable() override;
    void OnFill(Engine::UIGeometry& geo) override;
    void Draw(Engine::UIDrawContext& ctx) override;
};

}  // namespace Tavix
