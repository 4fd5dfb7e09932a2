/*
 * Tracks sizes, the current target and draw counts without touching any pixels.
 */
#include "engine/render/NullBackend.h"

#include <algorithm>

namespace Engine {

NullBackend::NullBackend(int width, int height) : width_(std::max(0, width)), height_(std::max(0, height)) {}

void NullBackend::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
}

void NullBackend::SetTarget(RenderTexture* target) {
    // Setting the target that is already current does not count as a switch.
    if (target != target_) ++stats_.targetSwitches;
    target_ = target;
}

void NullBackend::Draw(const Quad&, const RenderState&) { ++stats_.draws; }

void NullBackend::DrawGeometry(const Texture*, std::span<const Vertex>, std::span<const int>, const RenderState&) {
    ++stats_.draws;
}

Image NullBackend::ReadPixels(const RectInt& rect) {
    // Clipping to the current target gives the result its size; the pixels come from Image's
    // transparent default fill.
    RectInt r = RectInt::Intersect(rect, {0, 0, targetWidth(), targetHeight()});
    return Image(r.width, r.height);
}

}  // namespace Engine
