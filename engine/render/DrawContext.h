#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/render/RenderBackend.h"

namespace Engine {

class Camera;
class Display;

// What a drawer gets for one camera: the backend already targeted, cleared and clipped to the
// camera's viewport, and the conversions from world space to drawing pixels (y down).
struct DrawContext {
    RenderBackend& backend;
    const Camera& camera;
    Display* display = nullptr;   // caches (text, shapes); null when drawing without a display
    RectInt viewport;             // camera viewport in target pixels, y down

    Vector2 ToPixel(Vector3 world) const;
    // Pixel rectangle (y down) spanned by two world corners.
    Rect ToPixelRect(Vector2 worldMin, Vector2 worldMax) const;
    float pixelsPerUnit() const;
};

}  // namespace Engine
