/*
 * Places a sprite in the world and sends it to the backend in up to three layers: outline copies,
 * the sprite, then a flash. Culling bounds and drawing take their size from the same helper, so
 * they agree on scale and pivot. The look hash gathers the fields and sprite data that shape the
 * picture.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Display.h"

namespace Engine {

namespace {
// Drawn size in world units before rotation, and the pivot (0..1 from bottom-left).
Vector2 DrawnSize(const SpriteRenderer& r) {
    // Callers check the sprite first, since its world size is read here. The sign of the scale is
    // dropped; Draw turns it into a flip.
    Vector3 s = r.transform()->lossyScale();
    Vector2 base = r.drawMode == SpriteDrawMode::Sliced ? r.size : r.sprite->worldSize();
    return {base.x * std::fabs(s.x), base.y * std::fabs(s.y)};
}
}  // namespace

uint64_t SpriteRenderer::LookHash() const {
    LookMix m;
    AddBaseLook(m);
    m.Add(color);
    m.Add(flipX);
    m.Add(flipY);
    m.Add(drawMode);
    m.Add(size);
    const Sprite* s = sprite.get();
    m.Add(s);
    if (s) {
        const Texture* t = s->texture.get();
        m.Add(t);
        if (t) {
            // The version lets changed contents alter the hash even when the texture pointer stays
            // the same.
            m.Add(t->version());
            m.Add(t->width());
            m.Add(t->height());
        }
        m.Add(s->rect);
        m.Add(s->border);
        m.Add(s->pivot);
        m.Add(s->pixelsPerUnit);
        m.Add(s->pixelScale);
    }
    return m.value();
}

Bounds SpriteRenderer::bounds() const {
    Vector3 p = transform()->position();
    if (!sprite) return Bounds(p, Vector3::zero());
    Vector2 size = DrawnSize(*this);
    Vector2 pv = sprite->pivot;
    // Moves from the pivot to the centre: pivot x 0 and width 4 put it 2 to the right.
    Vector3 c{p.x + (0.5f - pv.x) * size.x, p.y + (0.5f - pv.y) * size.y, p.z};
    float angle = transform()->eulerAngles().z;
    if (std::fmod(std::fabs(angle), 360.0f) > 1e-3f) {
        // Rotated: a box around the circle the sprite can sweep, enough for culling.
        float r = Vector2::Distance(Vector2(c.x, c.y), Vector2(p.x, p.y)) + size.magnitude() * 0.5f;
        // Centred on the pivot, which the sprite turns about. A 3 by 4 sprite with a central pivot
        // has radius 2.5 and gets a 5 by 5 box.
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
    bool sliced = drawMode == SpriteDrawMode::Sliced && !sprite->border.isZero();
    // Screen pixels per texture pixel, before the object's scale: 100 on screen against 200 in the
    // sprite gives 0.5.
    float borderScale = sprite->pixelsPerUnit > 0 ? ctx.pixelsPerUnit() / sprite->pixelsPerUnit : 1.0f;

    auto emit = [&](Vector2 offset, const RenderState& st, Color c) {
        Rect d(dst.x + offset.x, dst.y + offset.y, dst.width, dst.height);
        if (sliced) {
            const auto& b = sprite->border;
            ctx.backend.DrawSliced(sprite->texture.get(), sprite->rect, b.left, b.top, b.right, b.bottom, d,
                                   borderScale, c, st);
            return;
        }
        Quad q;
        q.texture = sprite->texture.get();
        q.src = sprite->rect;
        q.dst = d;
        q.color = c;
        q.angle = -transform()->eulerAngles().z;
        // The sprite's pivot counts up from the bottom and the quad's down from the top, so 0.25
        // becomes 0.75.
        q.pivot = {pv.x, 1.0f - pv.y};
        // A negative scale mirrors the sprite, so together with the flip flag it cancels out.
        q.flipX = flipX != (scale.x < 0);
        q.flipY = flipY != (scale.y < 0);
        if (ctx.display && q.angle == 0.0f && st.effect == ColorEffect::Normal &&
            d.width * d.height >= SolidAreas::kFillFromPixels) {
            // A stretched one-colour area (a dimming cover) is a filled rectangle: far cheaper to blend.
            RectInt area = RectInt::FromEdges(q.src.x, q.src.y, q.src.xMax(), q.src.yMax());
            if (auto one = ctx.display->solidAreas().Find(*q.texture, area)) {
                q.texture = nullptr;
                // Multiplying by the area's colour keeps the sprite's tint on the plain fill.
                q.color = c * Color(*one);
            }
        }
        ctx.backend.Draw(q, st);
    };

    // Outline materials: the silhouette in the outline colour, shifted around the sprite by the
    // outline size (sprite pixels), under the sprite itself.
    if (auto outline = DrawFloat("_OutlineSize"); outline && *outline > 0) {
        RenderState st = state;
        st.effect = ColorEffect::White;
        Color oc = DrawColor("_OutlineColor").value_or(Color::white());
        // An outline of 2 at borderScale 0.5 and scale 3 shifts by 3 screen pixels; the 0.7071
        // entries keep the diagonal copies at the same distance.
        float px = *outline * borderScale * std::fabs(scale.x);
        static constexpr float kDirs[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                              {0.7071f, 0.7071f}, {-0.7071f, 0.7071f}, {0.7071f, -0.7071f}, {-0.7071f, -0.7071f}};
        for (const auto& d : kDirs) emit({d[0] * px, d[1] * px}, st, Color(oc.r, oc.g, oc.b, oc.a * color.a));
    }
    emit({0, 0}, state, color);
    // Flash materials: the flash colour over the sprite's shape, as strong as the flash amount.
    if (auto amount = DrawFloat("_FlashAmount"); amount && *amount > 0) {
        RenderState st = state;
        st.effect = ColorEffect::White;
        st.tint = Color::white();
        Color fc = DrawColor("_FlashColor").value_or(Color::white());
        // The tint was reset to white so it cannot stain the flash, but its alpha still counts:
        // amount 0.5, sprite alpha 0.8 and tint alpha 0.5 leave 0.2 of the flash colour's alpha.
        fc.a *= std::min(*amount, 1.0f) * color.a * state.tint.a;
        emit({0, 0}, st, fc);
    }
}

}  // namespace Engine
