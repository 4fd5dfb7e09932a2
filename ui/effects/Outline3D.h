#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Camera;
class CommandBuffer;
class Material;
class WorldRenderer;
}  // namespace Engine

namespace Tavix {

// An outline around chosen renderers: a command buffer on the camera draws their silhouettes
// into a temporary texture and lays it over the picture through the effect material.
class Outline3D : public Engine::Component {
public:
    static constexpr int CameraEventTarget = 17;  // after the camera's world renderers
    static constexpr int kTextureId = 1;         // the temporary texture's id in the buffer

    static Outline3D* instance() { return instance_.get(); }

    bool visualizeRenderTarget = false;  // the raw silhouettes instead of the outline
    Engine::Ref<Engine::Camera> targetCamera;
    std::shared_ptr<Engine::Material> effectMaterial;
    std::shared_ptr<Engine::Material> meshMaterial;
    std::vector<Engine::Ref<Engine::WorldRenderer>> targets;
    std::shared_ptr<Engine::CommandBuffer> commandBuffer;
    bool isDirty = false;
    int textureId = 0;

    // Each works on the enabled component and is false when there is none or nothing changed.
    static bool AddRenderer(Engine::WorldRenderer* renderer);
    static bool RemoveRenderer(Engine::WorldRenderer* renderer);
    static bool ClearAll();
    static bool Rebuild(bool force);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Release();
    void BuildCommandBuffer();

    static inline Engine::Ref<Outline3D> instance_;
};

}  // namespace Tavix
