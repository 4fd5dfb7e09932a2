#pragma once
#include <optional>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    explicit operator bool() const { return collider != nullptr; }
};

// A 2D outline made of segments in the object's local space.
class Collider2D : public Component {
public:
    Vector2 offset;
    bool isTrigger = false;

    // World-space axis-aligned bounds of the outline.
    Bounds bounds() const;
    // The nearest crossing of the ray with this outline within distance.
    std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance) const;

protected:
    // Segments as pairs of local points.
    virtual std::vector<std::pair<Vector2, Vector2>> Segments() const = 0;
    Vector2 ToWorld(Vector2 local) const;
};

// An open polyline.
class EdgeCollider2D : public Collider2D {
public:
    std::vector<Vector2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    int pointCount() const { return static_cast<int>(points.size()); }

protected:
    std::vector<std::pair<Vector2, Vector2>> Segments() const override;
};

// One or more closed outlines.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();
    int pathCount() const { return static_cast<int>(paths_.size()); }
    void pathCount(int n) { paths_.resize(n < 0 ? 0 : static_cast<size_t>(n)); }
    std::vector<Vector2> GetPath(int i) const;
    void SetPath(int i, const std::vector<Vector2>& path);
    std::vector<Vector2> points() const { return GetPath(0); }
    void points(const std::vector<Vector2>& p) { SetPath(0, p); }
    // Whether a world point lies inside any outline.
    bool OverlapPoint(Vector2 world) const;

protected:
    std::vector<std::pair<Vector2, Vector2>> Segments() const override;

private:
    std::vector<std::vector<Vector2>> paths_;
};

// Queries over every active 2D collider.
struct Physics2D final {
    Physics2D() = delete;
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = 1e30f);
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e30f);
};

}  // namespace Engine
