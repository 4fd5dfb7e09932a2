#include "ui/effects/Outline3D.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/WorldRenderer.h"

namespace Tavix {
namespace {
constexpr auto kEvent = static_cast<Engine::CameraEvent>(Outline3D::CameraEventTarget);
}

bool Outline3D::AddRenderer(Engine::WorldRenderer* renderer) {
    Outline3D* o = instance();
    if (!o || !renderer) return false;
    if (std::find(o->targets.begin(), o->targets.end(), renderer) != o->targets.end()) return false;
    o->targets.emplace_back(renderer);
    o->isDirty = true;
    return true;
}

bool Outline3D::RemoveRenderer(Engine::WorldRenderer* renderer) {
    Outline3D* o = instance();
    if (!o || !renderer) return false;
    auto it = std::find(o->targets.begin(), o->targets.end(), renderer);
    if (it == o->targets.end()) return false;
    o->targets.erase(it);
    o->isDirty = true;
    return true;
}

bool Outline3D::ClearAll() {
    Outline3D* o = instance();
    if (!o || o->targets.empty()) return false;
    o->targets.clear();
    o->isDirty = true;
    return true;
}

bool Outline3D::Rebuild(bool force) {
    Outline3D* o = instance();
    if (!o || !(o->isDirty || force)) return false;
    o->isDirty = false;
    o->BuildCommandBuffer();
    return true;
}

void Outline3D::OnEnable() {
    if (!targetCamera) targetCamera = GetComponent<Engine::Camera>();
    instance_ = this;
    BuildCommandBuffer();
}

void Outline3D::OnDisable() {
    if (instance_ == this) instance_.reset();
    Release();
}

void Outline3D::Start() { textureId = kTextureId; }

void Outline3D::Release() {
    Engine::Camera* cam = targetCamera.get();
    if (cam && commandBuffer) cam->RemoveCommandBuffer(kEvent, commandBuffer.get());
    commandBuffer.reset();
}

void Outline3D::BuildCommandBuffer() {
    Engine::Camera* cam = targetCamera.get();
    if (!cam) return;
    if (!commandBuffer) {
        commandBuffer = std::make_shared<Engine::CommandBuffer>("Outline3D Render");
        cam->AddCommandBuffer(kEvent, commandBuffer);
    }
    Engine::CommandBuffer& cb = *commandBuffer;
    cb.Clear();
    if (!meshMaterial || !effectMaterial) return;
    // The id is taken at start; a build before that (on enable) uses the same fixed id.
    int id = textureId != 0 ? textureId : kTextureId;
    // Sized as the camera's target, so the silhouettes land where the renderers are drawn.
    cb.GetTemporaryRT(id, cam->targetWidth(), cam->targetHeight(), Engine::FilterMode::Point);
    cb.SetRenderTarget(id);
    cb.ClearRenderTarget(Engine::Color(0, 0, 0, 0));
    for (const auto& t : targets)
        if (auto* r = t.get()) cb.DrawRenderer(r, meshMaterial);
    cb.Blit(id, Engine::CommandBuffer::kCameraTarget, visualizeRenderTarget ? nullptr : effectMaterial);
    cb.ReleaseTemporaryRT(id);
}

}  // namespace Tavix
