/*
 * Holds the parts of a backend that do not depend on the renderer: resetting a frame, measuring
 * the current target, and cutting a bordered picture into up to nine quads. DrawSliced ends in
 * calls of the virtual Draw, so clipping, blending and counting stay with the derived class.
 */
#include "engine/render/RenderBackend.h"

#include <algorithm>

namespace Engine {

void RenderBackend::BeginFrame() {
    stats_ = {};
    SetTarget(nullptr);
    SetClip(std::nullopt);
}

int RenderBackend::targetWidth() const { return target_ ? target_->width() : width(); }
int RenderBackend::targetHeight() const { return target_ ? target_->height() : height(); }

void RenderBackend::DrawSliced(const Texture* texture, const Rect& srcIn, float left, float top, float right,
                               float bottom, const Rect& dst, float borderScale, Color color,
                               const RenderState& state, bool fillCenter) {
    if (dst.width <= 0 || dst.height <= 0) return;
    Rect src = srcIn;
    if ((src.width <= 0 || src.height <= 0) && texture)
        src = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    left = std::max(0.0f, left);
    right = std::max(0.0f, right);
    top = std::max(0.0f, top);
    bottom = std::max(0.0f, bottom);
    // Source borders cannot exceed the source area.
    if (left + right > src.width && left + right > 0) {
        // Both borders shrink by one factor: 6 and 10 on an 8-pixel source become 3 and 5.
        float k = src.width / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > src.height && top + bottom > 0) {
        float k = src.height / (top + bottom);
        top *= k;
        bottom *= k;
    }
    float s = borderScale > 0 ? borderScale : 1.0f;
    float dl = left * s, dr = right * s, dt = top * s, db = bottom * s;
    // A destination smaller than its corners shrinks them evenly rather than overlapping them.
    if (dl + dr > dst.width) {
        float k = dst.width / (dl + dr);
        dl *= k;
        dr *= k;
    }
    if (dt + db > dst.height) {
        float k = dst.height / (dt + db);
        dt *= k;
        db *= k;
    }
    // Four cut lines per axis bound three columns and three rows. With dst 100 wide at x 0 and
    // both borders 10, dx is 0, 10, 90, 100.
    const float sx[4] = {src.x, src.x + left, src.xMax() - right, src.xMax()};
    const float sy[4] = {src.y, src.y + top, src.yMax() - bottom, src.yMax()};
    const float dx[4] = {dst.x, dst.x + dl, dst.xMax() - dr, dst.xMax()};
    const float dy[4] = {dst.y, dst.y + dt, dst.yMax() - db, dst.yMax()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            Quad q;
            q.texture = texture;
            q.src = {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            q.dst = {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // A textured cell without source area has to be dropped here, since Quad takes an
            // empty src as the whole texture. A solid quad needs no source, so only its dst
            // counts.
            if (q.dst.width <= 0 || q.dst.height <= 0 || (texture && (q.src.width <= 0 || q.src.height <= 0)))
                continue;
            q.color = color;
            Draw(q, state);
        }
    }
}

}  // namespace Engine
