/*
 * Turns a sprite's rectangle, texture coordinates and colour into quads. The setters mark the
 * widget as changed, OnFill later reads the stored settings and picks one of the fill routines,
 * and Draw submits the resulting geometry with the texture. Rectangles and texture coordinates are
 * both passed as left, bottom, right, top, and the fill routines cut the two in step.
 */
#include "engine/widgets/UIBasicSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/render/Texture.h"
#include "engine/widgets/UIDrawContext.h"

namespace Engine {

// Setting the current value again returns before MarkAsChanged, so only a real change is reported;
// the other setters follow the same pattern.
void UIBasicSprite::type(Type t) {
    if (t == type_) return;
    type_ = t;
    MarkAsChanged();
}
void UIBasicSprite::fillDirection(FillDirection d) {
    if (d == fillDirection_) return;
    fillDirection_ = d;
    MarkAsChanged();
}
void UIBasicSprite::fillAmount(float f) {
    // Clamped before the comparison, so setting 1.5 on a full sprite counts as no change.
    f = Mathf::Clamp01(f);
    if (f == fillAmount_) return;
    fillAmount_ = f;
    MarkAsChanged();
}
void UIBasicSprite::invert(bool on) {
    if (on == invert_) return;
    invert_ = on;
    MarkAsChanged();
}
void UIBasicSprite::flip(Flip f) {
    if (f == flip_) return;
    flip_ = f;
    MarkAsChanged();
}

void UIBasicSprite::OnFill(UIGeometry& geo) {
    Vector4 v = drawingDimensions();
    Vector4 u = drawingUVs();
    // A flip swaps texture coordinates and leaves the rectangle alone, so the picture mirrors in
    // place: u from 0 to 1 becomes 1 to 0.
    if (flip_ == Flip::Horizontally || flip_ == Flip::Both) std::swap(u.x, u.z);
    if (flip_ == Flip::Vertically || flip_ == Flip::Both) std::swap(u.y, u.w);
    Color32 c(drawingColor());
    switch (type_) {
        case Type::Sliced:
        case Type::Advanced: SlicedFill(geo, v, u, c); break;
        case Type::Filled: FilledFill(geo, v, u, c); break;
        case Type::Simple:
        case Type::Tiled: SimpleFill(geo, v, u, c); break;
    }
}

void UIBasicSprite::SimpleFill(UIGeometry& geo, Vector4 v, Vector4 u, Color32 c) const {
    geo.AddRect(v.x, v.y, v.z, v.w, u.x, u.y, u.z, u.w, c);
}

void UIBasicSprite::SlicedFill(UIGeometry& geo, Vector4 v, Vector4 u, Color32 c) const {
    Vector4 b = border();
    if (b == Vector4{}) {
        SimpleFill(geo, v, u, c);
        return;
    }
    float w = v.z - v.x, h = v.w - v.y;
    // Corners shrink together when the widget is smaller than its borders.
    float sx = (b.x + b.z) > w && (b.x + b.z) > 0 ? w / (b.x + b.z) : 1.0f;
    // Borders of 30 and 30 on a height of 40 give a scale of 2/3, so each outer row gets 20 and
    // the middle row has no height left. The test against 0 keeps the divisor positive.
    float sy = (b.y + b.w) > h && (b.y + b.w) > 0 ? h / (b.y + b.w) : 1.0f;
    float xs[4] = {v.x, v.x + b.x * sx, v.z - b.z * sx, v.z};
    float ys[4] = {v.y, v.y + b.y * sy, v.w - b.w * sy, v.w};
    // uv of the border lines: the border as a fraction of the picture's own size.
    float pw = pictureSize().x > 0 ? pictureSize().x : 1.0f, ph = pictureSize().y > 0 ? pictureSize().y : 1.0f;
    // These use the unscaled border, so a shrunken corner still shows its whole part of the
    // picture. A left border of 10 in a picture 100 wide ends at 0.1 of the u range.
    float us[4] = {u.x, u.x + (u.z - u.x) * (b.x / pw), u.z - (u.z - u.x) * (b.z / pw), u.z};
    float vs[4] = {u.y, u.y + (u.w - u.y) * (b.y / ph), u.w - (u.w - u.y) * (b.w / ph), u.w};
    for (int ix = 0; ix < 3; ++ix)
        for (int iy = 0; iy < 3; ++iy) {
            if (ix == 1 && iy == 1 && !fillCenter) continue;
            // Drops cells without area, such as the column of a zero border or a middle squeezed
            // out by the corners.
            if (xs[ix + 1] <= xs[ix] || ys[iy + 1] <= ys[iy]) continue;
            geo.AddRect(xs[ix], ys[iy], xs[ix + 1], ys[iy + 1], us[ix], vs[iy], us[ix + 1], vs[iy + 1], c);
        }
}

void UIBasicSprite::FilledFill(UIGeometry& geo, Vector4 v, Vector4 u, Color32 c) const {
    float f = fillAmount_;
    if (f <= 0.0f) return;
    if (fillDirection_ == FillDirection::Horizontal) {
        if (invert_) {
            // Inverted keeps the right edge and moves the left one. Position and u are cut by the
            // same fraction, so the picture is cropped, not squashed: 0 to 200 at 0.25 leaves 150
            // to 200.
            v.x = v.z - (v.z - v.x) * f;
            u.x = u.z - (u.z - u.x) * f;
        } else {
            v.z = v.x + (v.z - v.x) * f;
            u.z = u.x + (u.z - u.x) * f;
        }
        SimpleFill(geo, v, u, c);
        return;
    }
    if (fillDirection_ == FillDirection::Vertical) {
        if (invert_) {
            v.y = v.w - (v.w - v.y) * f;
            u.y = u.w - (u.w - u.y) * f;
        } else {
            v.w = v.y + (v.w - v.y) * f;
            u.w = u.y + (u.w - u.y) * f;
        }
        SimpleFill(geo, v, u, c);
        return;
    }
    // Radial fills: a fan of triangles (as degenerate quads) around the centre, clockwise from
    // the top. Radial90 sweeps from the bottom-left corner, Radial180 from the bottom centre.
    float cx = (v.x + v.z) * 0.5f, cy = (v.y + v.w) * 0.5f, cu = (u.x + u.z) * 0.5f, cv = (u.y + u.w) * 0.5f;
    float total = 360.0f, start = 90.0f;
    if (fillDirection_ == FillDirection::Radial90) {
        cx = v.x, cy = v.y, cu = u.x, cv = u.y, total = 90.0f, start = 90.0f;
    } else if (fillDirection_ == FillDirection::Radial180) {
        cy = v.y, cv = u.y, total = 180.0f, start = 180.0f;
    }
    float sweep = total * f;
    // Slices span at most 15 degrees: a full circle at 0.3 sweeps 108 degrees, giving 8 slices of
    // 13.5.
    int steps = std::max(1, static_cast<int>(std::ceil(sweep / 15.0f)));
    auto point = [&](float deg, float& px, float& py, float& pu, float& pv) {
        float r = deg * Mathf::Deg2Rad;
        float dx = std::cos(r), dy = std::sin(r);
        // Project the direction onto the rectangle's border.
        float t = 1e9f;
        // The nearer of the two edge distances along the ray wins, and a component close to zero
        // is left out to avoid dividing by it. With half sizes 50 and 20 at 45 degrees the
        // distances are 70.7 and 28.3, so the point lies 20 right and 20 up from the centre.
        if (std::fabs(dx) > 1e-6f) t = std::min(t, (dx > 0 ? v.z - cx : cx - v.x) / std::fabs(dx));
        if (std::fabs(dy) > 1e-6f) t = std::min(t, (dy > 0 ? v.w - cy : cy - v.y) / std::fabs(dy));
        px = cx + dx * t;
        py = cy + dy * t;
        float fx = (v.z - v.x) != 0 ? (px - v.x) / (v.z - v.x) : 0.0f;
        float fy = (v.w - v.y) != 0 ? (py - v.y) / (v.w - v.y) : 0.0f;
        pu = u.x + (u.z - u.x) * fx;
        pv = u.y + (u.w - u.y) * fy;
    };
    float sign = invert_ ? 1.0f : -1.0f;  // clockwise unless inverted
    for (int i = 0; i < steps; ++i) {
        // Both angles come from the slice index instead of a running sum, so the end of one slice
        // equals the start of the next and no gap opens.
        float a0 = start + sign * sweep * static_cast<float>(i) / static_cast<float>(steps);
        float a1 = start + sign * sweep * static_cast<float>(i + 1) / static_cast<float>(steps);
        float x0, y0, u0, v0, x1, y1, u1, v1;
        point(a0, x0, y0, u0, v0);
        point(a1, x1, y1, u1, v1);
        geo.AddQuad({cx, cy}, {x0, y0}, {x1, y1}, {cx, cy}, {cu, cv}, {u0, v0}, {u1, v1}, {cu, cv}, c);
    }
}

void UIBasicSprite::Draw(UIDrawContext& ctx) { ctx.DrawGeometry(*this, geometry(), mainTexture()); }

}  // namespace Engine
