#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine {

struct DrawContext;
class WorldRenderer;

// Points in a camera's drawing where command buffers run.
enum class CameraEvent {
    AfterTransparent = 17,  // after the camera's world renderers, before the UI drawers
};

// A recorded list of draw steps that a camera runs at an event: temporary targets, clears,
// renderers drawn with a chosen material and copies between targets. Steps are recorded once
// and replayed every frame until cleared.
class CommandBuffer {
public:
    static constexpr int kCameraTarget = -1;  // the camera's own target (window or texture)

    enum class StepKind { GetTemporary, ReleaseTemporary, SetTarget, ClearTarget, DrawRenderer, Blit };
    struct Step {
        StepKind kind = StepKind::SetTarget;
        int id = kCameraTarget;      // texture id (GetTemporary, ReleaseTemporary, SetTarget, Blit source)
        int dest = kCameraTarget;    // Blit destination
        int width = 0, height = 0;   // GetTemporary; 0 or less: the camera target's size
        FilterMode filter = FilterMode::Point;
        Color color = Color::black();
        Ref<WorldRenderer> renderer;
        std::shared_ptr<Material> material;
    };

    explicit CommandBuffer(std::string name = {}) : name(std::move(name)) {}

    std::string name;

    void Clear() { steps_.clear(); }
    void GetTemporaryRT(int id, int width, int height, FilterMode filter = FilterMode::Point);
    void ReleaseTemporaryRT(int id);
    void SetRenderTarget(int id);
    // Clears the whole current target (colour; there is no depth buffer to clear).
    void ClearRenderTarget(Color color);
    // Draws the renderer (when it still exists) with the material, or its own when none.
    void DrawRenderer(WorldRenderer* renderer, std::shared_ptr<Material> material);
    // Copies a texture over the whole destination: through the material's state, or replacing
    // the destination's pixels when there is no material.
    void Blit(int source, int dest, std::shared_ptr<Material> material = nullptr);

    const std::vector<Step>& steps() const { return steps_; }
    int sizeInSteps() const { return static_cast<int>(steps_.size()); }

    // Replays the steps for the camera being drawn; the camera's target and clip are restored.
    void Execute(const DrawContext& ctx) const;

private:
    std::vector<Step> steps_;
    // Temporary textures kept between frames so replaying does not make new ones each time.
    mutable std::map<int, std::shared_ptr<RenderTexture>> pool_;
};

}  // namespace Engine
