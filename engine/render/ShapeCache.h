#pragma once
#include <map>
#include <memory>
#include <tuple>

#include "engine/render/Texture.h"

namespace Engine {

enum class ShapeKind { Rect, RoundedRect, Ellipse };

// A simple shape in pixels; stroke 0 fills it, otherwise only an outline of that width.
struct ShapeSpec {
    ShapeKind kind = ShapeKind::Rect;
    int width = 0, height = 0;
    float radius = 0;   // corner radius of RoundedRect
    float stroke = 0;
    auto key() const { return std::tuple(static_cast<int>(kind), width, height, radius, stroke); }
    bool operator<(const ShapeSpec& o) const { return key() < o.key(); }
};

// Shapes rasterised once on the CPU (anti-aliased, white on transparent; tint when drawing),
// because the software renderer is slow at raw geometry.
class ShapeCache {
public:
    // Null for an empty size.
    std::shared_ptr<Texture> Get(const ShapeSpec& spec);
    static Image Rasterise(const ShapeSpec& spec);
    size_t size() const { return shapes_.size(); }
    void Clear() { shapes_.clear(); }

private:
    std::map<ShapeSpec, std::shared_ptr<Texture>> shapes_;
};

}  // namespace Engine
