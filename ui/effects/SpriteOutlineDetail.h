#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Material;
class SpriteRenderer;
}  // namespace Engine

namespace Tavix {

// Draws its sprite with the shared outline material; size and colour are set per renderer, so
// many sprites share the one material with their own outlines.
class SpriteOutlineDetail : public Engine::Component {
public:
    static constexpr const char* kMaterialPath = "Materials/SpriteOutlineDetail";

    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;  // the one on this object when not set
    float outlineSize = 1.0f;
    Engine::Color color = Engine::Color::white();
    std::shared_ptr<Engine::Material> mat;  // the renderer's own shared material while the outline is on

    // The outline material, loaded again whenever the cached one is gone.
    static std::shared_ptr<Engine::Material> DEFAULT_MATERIAL();
    void UpdateOutline(float size);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::weak_ptr<Engine::Material> _defaultMaterial;
};

}  // namespace Tavix
