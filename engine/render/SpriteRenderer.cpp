#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

namespace {
// Drawn size in world units before rotation, and the pivot (0..1 from bottom-left).
Vector2 DrawnSize(const SpriteRenderer& r) {
    Vector3 s = r.transform()->lossyScale();
    Vector2 base = r.drawMode == SpriteDrawMode::Sliced ? r.size : r.sprite->worldSize();
    return {base.x * std::fabs(s.x), base.y * std::fabs(s.y)};
}
}  // namespace

Bounds SpriteRenderer::bounds() const {
    Vector3 p = transform()->position();
    if (!sprite) return Bounds(p, Vector3::zero());
    Vector2 size = DrawnSize(*this);
    Vector2 pv = sprite->pivot;
    Vector3 c{p.x + (0.5f - pv.x) * size.x, p.y + (0.5f - pv.y) * size.y, p.z};
    float angle = transform()->eulerAngles().z;
    if (std::fmod(std::fabs(angle), 360.0f) > 1e-3f) {
        // Rotated: a box around the circle the sprite can sweep, enough for culling.
        float r = Vector2::Distance(Vector2(c.x, c.y), Vector2(p.x, p.y)) + size.magnitude() * 0.5f;
        return Bounds(p, Vector3(2 * r, 2 * r, 0));
    }
    return Bounds(c, Vector3(size.x, size.y, 0));
}

void SpriteRenderer::Draw(const DrawContext& ctx) const {
    if (!sprite || !sprite->texture) return;
    Vector3 p = transform()->position();
    Vector3 scale = transform()->lossyScale();
    Vector2 size = DrawnSize(*this);
    if (size.x <= 0 || size.y <= 0) return;
    Vector2 pv = sprite->pivot;
    Vector2 bl{p.x - pv.x * size.x, p.y - pv.y * size.y};
    Rect dst = ctx.ToPixelRect(bl, bl + size);
    RenderState state = renderState();
    if (drawMode == SpriteDrawMode::Sliced && !sprite->border.isZero()) {
        float borderScale = sprite->pixelsPerUnit > 0 ? ctx.pixelsPerUnit() / sprite->pixelsPerUnit : 1.0f;
        const auto& b = sprite->border;
        ctx.backend.DrawSliced(sprite->texture.get(), sprite->rect, b.left, b.top, b.right, b.bottom, dst, borderScale,
                               color, state);
        return;
    }
    Quad q;
    q.texture = sprite->texture.get();
    q.src = sprite->rect;
    q.dst = dst;
    q.color = color;
    q.angle = -transform()->eulerAngles().z;
    q.pivot = {pv.x, 1.0f - pv.y};
    q.flipX = flipX != (scale.x < 0);
    q.flipY = flipY != (scale.y < 0);
    ctx.backend.Draw(q, state);
}

}  // namespace Engine
