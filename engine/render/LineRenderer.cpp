/*
 * Turns a list of positions into a white coverage picture, keeps that picture as a texture and
 * draws it tinted with the line's colour. Draw maps the positions to pixels, expresses them
 * relative to the first point, and calls Rasterise only when this shape, the pixel width or the
 * closed flag differs from what cache_ holds. Shapes whose picture would be too large bypass the
 * cache and go out as one quad per segment. The cache is mutable because Draw is const, so drawing
 * changes the object's state.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {
// Larger pictures are not cached: the segments are drawn as rotated bars instead.
constexpr long long kMaxCachedPixels = 2048LL * 2048LL;
// Shapes are compared at quarter-pixel steps, so sub-pixel camera motion keeps the picture.
constexpr float kQuantum = 4.0f;

// Rounds to the nearest quarter: 1.3 becomes 5.2, then 5, then 1.25.
float Quantise(float v) { return std::round(v * kQuantum) / kQuantum; }

// Projects p onto the line through a and b and clamps the result to the segment. Past an end the
// distance is measured to the end point itself, which is what makes ends and joins round.
// Coinciding points give t = 0, so the segment becomes a dot instead of a division by zero.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = ab.x * ab.x + ab.y * ab.y;
    float t = len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
    Vector2 c{a.x + ab.x * t, a.y + ab.y * t};
    return Vector2::Distance(p, c);
}
}  // namespace

void LineRenderer::positionCount(int count) {
    count = std::max(count, 0);
    Vector3 fill = positions_.empty() ? Vector3::zero() : positions_.back();
    positions_.resize(static_cast<size_t>(count), fill);
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) throw std::out_of_range("LineRenderer position index out of range");
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) throw std::out_of_range("LineRenderer position index out of range");
    positions_[static_cast<size_t>(index)] = position;
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    for (const auto& p : positions_) out.push_back(transform()->TransformPoint(p));
    return out;
}

Bounds LineRenderer::bounds() const {
    auto pts = WorldPositions();
    if (pts.empty()) return Bounds(transform()->position(), Vector3::zero());
    Vector3 lo = pts.front(), hi = pts.front();
    for (const auto& p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // Half the width pads x and y only; z keeps the extent of the points. A negative width counts
    // as 0.
    float h = std::max(width, 0.0f) * 0.5f;
    lo = lo - Vector3(h, h, 0);
    hi = hi + Vector3(h, h, 0);
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

Image LineRenderer::Rasterise(const std::vector<Vector2>& points, bool closed, float widthPx, int width, int height) {
    Image out(width, height);
    if (out.empty() || points.size() < 2 || !(widthPx > 0)) return out;
    float half = widthPx * 0.5f;
    size_t n = points.size();
    // A closed line of 4 points has 4 segments, the last running from point 3 to (3 + 1) % 4 = 0.
    // With 2 points the closing segment would only retrace the first, so it is left out.
    size_t segments = closed && n > 2 ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        Vector2 a = points[i], b = points[(i + 1) % n];
        // Coverage ends half + 0.5 pixels from the segment, so a box padded by half + 1 holds
        // every pixel the segment can touch.
        int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - half - 1)));
        int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - half - 1)));
        int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + half + 1)));
        int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + half + 1)));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                float d = SegmentDistance({x + 0.5f, y + 0.5f}, a, b);
                // Coverage falls from 1 to 0 across one pixel centred on the edge. For a 2 pixel
                // wide line half is 1, so a pixel centre 1.25 away gets 0.25 and alpha 64.
                float cover = std::clamp(half + 0.5f - d, 0.0f, 1.0f);
                if (cover <= 0) continue;
                auto alpha = static_cast<uint8_t>(std::lround(cover * 255.0f));
                Color32 old = out.GetPixel(x, y);
                // Keeps the strongest coverage instead of adding, so segments overlapping at a
                // join leave no denser spot.
                if (alpha > old.a) out.SetPixel(x, y, Color32(255, 255, 255, alpha));
            }
        }
    }
    return out;
}

void LineRenderer::Draw(const DrawContext& ctx) const {
    auto world = WorldPositions();
    if (world.size() < 2) return;
    float widthPx = width * ctx.pixelsPerUnit();
    // Written as a negated test so that NaN is rejected along with zero and negative widths.
    if (!(widthPx > 0) || !std::isfinite(widthPx)) return;
    std::vector<Vector2> px;
    px.reserve(world.size());
    float inf = std::numeric_limits<float>::infinity();
    Vector2 lo{inf, inf}, hi{-inf, -inf};
    for (const auto& w : world) {
        Vector2 p = ctx.ToPixel(w);
        // One point without a finite pixel position drops the whole line, before it can reach the
        // size arithmetic or the cache.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        px.push_back(p);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    RenderState state = renderState();
    bool closed = loop && px.size() > 2;
    float pad = widthPx * 0.5f + 2.0f;
    // The picture depends only on the points relative to the first one; it is placed at the
    // first point rounded to a whole pixel (at most half a pixel off), so moving the view keeps it.
    Vector2 first = px.front();
    float ax = std::round(first.x), ay = std::round(first.y);
    float offX = std::floor(lo.x - first.x - pad), offY = std::floor(lo.y - first.y - pad);
    float ox = ax + offX, oy = ay + offY;
    double wd = std::ceil(hi.x - first.x + pad) - offX, hd = std::ceil(hi.y - first.y + pad) - offY;
    // The size stays in double until this test passes, because a far zoom could give a value that
    // does not fit an int.
    if (wd * hd > static_cast<double>(kMaxCachedPixels)) {
        // Too big to keep as a picture: each segment as a rotated bar.
        size_t segments = closed ? px.size() : px.size() - 1;
        for (size_t i = 0; i < segments; ++i) {
            Vector2 a = px[i], b = px[(i + 1) % px.size()];
            float len = Vector2::Distance(a, b);
            if (len <= 0) continue;
            Quad q;
            // The bar is laid out flat around the segment's midpoint; the angle below, in degrees,
            // gives it its direction.
            q.dst = Rect((a.x + b.x) * 0.5f - len * 0.5f, (a.y + b.y) * 0.5f - widthPx * 0.5f, len, widthPx);
            q.angle = std::atan2(b.y - a.y, b.x - a.x) * 57.29578f;
            q.color = color;
            ctx.backend.Draw(q, state);
        }
        return;
    }
    std::vector<Vector2> shape;
    shape.reserve(px.size());
    for (const auto& p : px) shape.push_back({Quantise(p.x - first.x - offX), Quantise(p.y - first.y - offY)});
    float qWidth = Quantise(widthPx);
    // The first point's entry is exactly -offX, -offY, so equal shapes also mean equal offsets and
    // a kept picture still fits its place. Colour is not compared because it is applied as a tint
    // at draw time.
    if (!cache_.texture || cache_.shape != shape || cache_.widthPx != qWidth || cache_.closed != closed) {
        int w = static_cast<int>(wd), h = static_cast<int>(hd);
        cache_.texture = std::make_shared<Texture>(Rasterise(shape, closed, qWidth, w, h));
        cache_.texture->filterMode = FilterMode::Point;
        cache_.shape = std::move(shape);
        cache_.widthPx = qWidth;
        cache_.closed = closed;
        ++rasterCount_;
    }
    Quad q;
    q.texture = cache_.texture.get();
    // Takes the size from the cached texture, not from wd and hd: these can differ by a pixel for
    // shapes that round to the same quarters, and the copy must stay unscaled.
    q.dst = Rect(ox, oy, static_cast<float>(cache_.texture->width()), static_cast<float>(cache_.texture->height()));
    q.color = color;
    ctx.backend.Draw(q, state);
}

}  // namespace Engine
