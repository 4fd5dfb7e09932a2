#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "runtime/singletons/SingletonMB.h"

namespace Engine {
class GameObject;
class Material;
class WorldRenderer;
}  // namespace Engine

namespace Tavix {

// Swaps the materials of an object's renderers (the object's and its active descendants') for a
// clone with another shader, and puts the origin material back. Targets are keyed by their
// stable instance id, so a new object can never take over the entry of a destroyed one.
class MaterialCacheManager : public SingletonMB<MaterialCacheManager> {
public:
    static constexpr const char* SHADER_GRAY_ALPHA = "TAVIX/MobileGrayAlpha";
    static constexpr const char* SHADER_GRAY_SCALE_VERT = "TAVIX/MobileGrayscaleVert";
    static constexpr const char* SHADER_WHITE = "TAVIX/MobileWhite";
    static constexpr const char* SHADER_UNLIT_ALPHA = "TAVIX/UnlitAlpha";
    static constexpr const char* SHADER_TINT = "TAVIX/UnlitTint";

    using RendererList = std::vector<Engine::Ref<Engine::WorldRenderer>>;
    std::map<uint64_t, std::shared_ptr<Engine::Material>> originMaterials;
    std::map<uint64_t, std::shared_ptr<Engine::Material>> clonedMaterials;
    std::map<uint64_t, RendererList> renderers;

    void SetGray(Engine::GameObject* target);
    void SetBrightness(Engine::GameObject* target, float rate);
    void SetWhite(Engine::GameObject* target, float alpha);
    void SetTint(Engine::GameObject* target, Engine::Color color);
    void SetAlpha(Engine::GameObject* target, float alpha);
    // False when the target keeps its present clone of that shader, has no renderer, or no
    // shader of that name exists.
    bool RegisterMaterial(Engine::GameObject* target, const std::string& shaderName);
    void SetMaterial(Engine::GameObject* target, const std::shared_ptr<Engine::Material>& material);
    void RevertMaterial(Engine::GameObject* target);

    bool IsRegistered(const Engine::GameObject* target) const;
    // The clone shown for a registered target, else null.
    std::shared_ptr<Engine::Material> CloneOf(const Engine::GameObject* target) const;

    void Awake() override;

private:
    // Registers with the shader and shows the clone, when the target has a renderer.
    std::shared_ptr<Engine::Material> ShowClone(Engine::GameObject* target, const char* shaderName);
};

}  // namespace Tavix
