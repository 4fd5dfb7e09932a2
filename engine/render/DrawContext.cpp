/*
 * Turns world positions and extents into y-down target pixels by asking the context's camera, so
 * every conversion here follows that camera's mapping.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"

namespace Engine {

Vector2 DrawContext::ToPixel(Vector3 world) const { return camera.WorldToTargetPixel(world); }

Rect DrawContext::ToPixelRect(Vector2 worldMin, Vector2 worldMax) const {
    auto toPixel = camera.pixelMapping();
    Vector2 a = toPixel(worldMin), b = toPixel(worldMax);
    // The y flip swaps top and bottom, so the corners are sorted again on each axis.
    return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

float DrawContext::pixelsPerUnit() const { return camera.pixelsPerUnit(); }

}  // namespace Engine
