#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RectInt.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class CameraClearFlags { SolidColor, Nothing };

// An orthographic camera looking down +z from its object's position (rotation is ignored).
// Viewport points are 0..1 over the camera's rect with y upward; screen points are pixels of
// its target (window or target texture) from the bottom-left corner, y upward.
class Camera : public Component {
public:
    // Width of the virtual UI canvas: UI cameras set fitWidth to it.
    static constexpr float kUiWidth = 1080.0f;

    float orthographicSize = 5.0f;   // half the visible height in world units
    // When positive, the visible width in world units is fixed to this and the height follows the
    // aspect (UI cameras: one world unit is one canvas unit whatever the window size).
    float fitWidth = 0.0f;
    Rect rect{0, 0, 1, 1};           // normalised viewport rectangle, y from the bottom
    float depth = 0.0f;              // cameras draw in ascending depth
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n set: draws objects of layer n
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    std::shared_ptr<RenderTexture> targetTexture;  // null: the window

    // The enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* main();
    // Enabled cameras in drawing order (depth, then creation order).
    static std::vector<Camera*> allCameras();

    // Size of the target in pixels (window or target texture).
    int targetWidth() const;
    int targetHeight() const;
    // The viewport in target pixels, y from the bottom (as screen points).
    Rect pixelRect() const;
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }
    float aspect() const;
    // Half the visible height in world units (orthographicSize, or derived from fitWidth).
    float halfHeight() const;
    float halfWidth() const { return halfHeight() * aspect(); }
    // Pixels per world unit.
    float pixelsPerUnit() const;
    // Visible world rectangle.
    Rect worldRect() const;
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    Vector3 WorldToViewportPoint(Vector3 p) const;
    Vector3 ViewportToWorldPoint(Vector3 v) const;   // v.z: distance in front of the camera
    Vector3 WorldToScreenPoint(Vector3 p) const;
    Vector3 ScreenToWorldPoint(Vector3 s) const;
    Vector3 ScreenToViewportPoint(Vector3 s) const;
    Vector3 ViewportToScreenPoint(Vector3 v) const;
    Ray ScreenPointToRay(Vector3 s) const;

    // Drawing coordinates: target pixels with y downward.
    Vector2 WorldToTargetPixel(Vector3 p) const;
    // WorldToTargetPixel with what depends on the camera worked out once, for converting many
    // points in a row (gives the same results while the camera, its object and target stay put).
    struct PixelMapping {
        Vector3 eye;
        float halfWidth = 0, halfHeight = 0;
        Rect px;
        float targetHeight = 0;
        Vector2 operator()(Vector3 p) const;
    };
    PixelMapping pixelMapping() const;
    Vector3 TargetPixelToWorld(Vector2 px) const;
    RectInt viewportPixels() const;  // pixelRect in drawing coordinates, rounded

    // Renders this camera now into its target (needs a display); used for captures.
    void Render();

    // Command buffers run at an event of this camera's drawing, in the order added.
    void AddCommandBuffer(CameraEvent evt, std::shared_ptr<CommandBuffer> buffer);
    void RemoveCommandBuffer(CameraEvent evt, const CommandBuffer* buffer);
    std::vector<std::shared_ptr<CommandBuffer>> GetCommandBuffers(CameraEvent evt) const;
    int commandBufferCount() const { return static_cast<int>(commandBuffers_.size()); }
    bool LookFollowsTransform() const override { return true; }

private:
    std::vector<std::pair<CameraEvent, std::shared_ptr<CommandBuffer>>> commandBuffers_;
};

}  // namespace Engine
