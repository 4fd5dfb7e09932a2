/*
 * Turns shape specs into white textures whose alpha holds the shape. Rasterise measures the signed
 * distance from a pixel's centre to the edge and converts it to coverage; Get runs it on the first
 * request for a spec and afterwards shares the stored texture.
 */
#include "engine/render/ShapeCache.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Image ShapeCache::Rasterise(const ShapeSpec& s) {
    Image out(s.width, s.height);
    if (out.empty()) return out;
    float hw = s.width * 0.5f, hh = s.height * 0.5f;
    float radius = std::clamp(s.kind == ShapeKind::RoundedRect ? s.radius : 0.0f, 0.0f, std::min(hw, hh));
    float stroke = std::max(0.0f, s.stroke);
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            float px = x + 0.5f - hw, py = y + 0.5f - hh;
            float d;  // signed distance to the edge, negative inside
            if (s.kind == ShapeKind::Ellipse) {
                float nx = px / hw, ny = py / hh;
                d = (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(hw, hh);
            } else {
                float qx = std::fabs(px) - (hw - radius), qy = std::fabs(py) - (hh - radius);
                float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
                d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
            }
            // Turns the fill into a band just inside the edge: with stroke 4, d = -2 stays -2
            // (covered) while d = -6 becomes 2 (clear).
            if (stroke > 0) d = std::fabs(d + stroke * 0.5f) - stroke * 0.5f;
            float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            out.SetPixel(x, y, Color32(255, 255, 255, static_cast<uint8_t>(std::lround(cover * 255.0f))));
        }
    }
    return out;
}

std::shared_ptr<Texture> ShapeCache::Get(const ShapeSpec& spec) {
    if (spec.width <= 0 || spec.height <= 0) return nullptr;
    // Indexing inserts an empty slot, so the size check must come first.
    auto& slot = shapes_[spec];
    if (!slot) slot = std::make_shared<Texture>(Rasterise(spec));
    return slot;
}

}  // namespace Engine
