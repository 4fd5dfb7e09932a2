/*
 * Casts rays against 2D outlines and works out their bounds and whether a point is inside. Each
 * collider kind lists its outline as local segments, and the queries move these into world space
 * with the offset and the object's transform. The world-wide queries take at most one hit, the
 * nearest, from each collider and order them by distance.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

Vector2 Collider2D::ToWorld(Vector2 local) const { return transform()->TransformPoint(Vector3(local + offset)); }

Bounds Collider2D::bounds() const {
    auto segs = Segments();
    if (segs.empty()) return Bounds(transform()->position(), {});
    Vector3 a = ToWorld(segs[0].first);
    Bounds b(a, {});
    for (auto& [p, q] : segs) {
        b.Encapsulate(Vector3(ToWorld(p)));
        b.Encapsulate(Vector3(ToWorld(q)));
    }
    return b;
}

std::optional<RaycastHit2D> Collider2D::Raycast(Vector2 origin, Vector2 direction, float distance) const {
    Vector2 d = direction.normalized();
    if (d.sqrMagnitude() == 0) return std::nullopt;
    std::optional<RaycastHit2D> best;
    for (auto& [lp, lq] : Segments()) {
        Vector2 p = ToWorld(lp), q = ToWorld(lq);
        Vector2 e = q - p;
        float denom = d.x * e.y - d.y * e.x;
        // Near zero, the ray runs parallel to the segment or the segment has hardly any length,
        // and the divisions below would have no usable result.
        if (std::fabs(denom) < 1e-9f) continue;
        Vector2 w = p - origin;
        // From (0,0) along (1,0) to the segment (2,-1)-(2,1): e is (0,2), denom 2 and w (2,-1), so
        // t is 2 and s is 0.5, a hit halfway up.
        float t = (w.x * e.y - w.y * e.x) / denom;  // along the ray
        float s = (w.x * d.y - w.y * d.x) / denom;  // along the segment
        if (t < 0 || t > distance || s < 0 || s > 1) continue;
        if (best && best->distance <= t) continue;
        Vector2 n{-e.y, e.x};
        n = n.normalized();
        // Makes the normal face back along the ray, whichever way round the segment was listed.
        if (Vector2::Dot(n, d) > 0) n = -n;
        best = RaycastHit2D{const_cast<Collider2D*>(this), origin + d * t, n, t};
    }
    return best;
}

std::vector<std::pair<Vector2, Vector2>> EdgeCollider2D::Segments() const {
    std::vector<std::pair<Vector2, Vector2>> s;
    for (size_t i = 1; i < points.size(); ++i) s.emplace_back(points[i - 1], points[i]);
    return s;
}

PolygonCollider2D::PolygonCollider2D() {
    paths_.push_back({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
}

std::vector<Vector2> PolygonCollider2D::GetPath(int i) const {
    if (i < 0 || i >= pathCount()) throw std::out_of_range("polygon path index");
    return paths_[static_cast<size_t>(i)];
}

void PolygonCollider2D::SetPath(int i, const std::vector<Vector2>& path) {
    if (i < 0) throw std::out_of_range("polygon path index");
    // An index past the end grows the list and leaves the paths between empty: setting 3 when only
    // path 0 exists adds empty paths 1 and 2.
    if (i >= pathCount()) paths_.resize(static_cast<size_t>(i) + 1);
    paths_[static_cast<size_t>(i)] = path;
}

std::vector<std::pair<Vector2, Vector2>> PolygonCollider2D::Segments() const {
    std::vector<std::pair<Vector2, Vector2>> s;
    // The modulo joins the last point to the first; a path of a single point gives no segment.
    for (auto& path : paths_)
        for (size_t i = 0; i < path.size() && path.size() > 1; ++i) s.emplace_back(path[i], path[(i + 1) % path.size()]);
    return s;
}

bool PolygonCollider2D::OverlapPoint(Vector2 w) const {
    bool inside = false;
    // Each edge crossed to the right of the point flips the answer, over all paths together, so a
    // path nested in another acts as a hole. Comparing the two ends with the same strict test
    // counts a corner shared by two edges consistently and keeps level edges away from the
    // division.
    for (auto& [lp, lq] : Segments()) {
        Vector2 a = ToWorld(lp), b = ToWorld(lq);
        if ((a.y > w.y) != (b.y > w.y) && w.x < (b.x - a.x) * (w.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance) {
    std::vector<RaycastHit2D> hits;
    for (auto* c : World::Get().FindObjectsOfType<Collider2D>())
        if (auto h = c->Raycast(origin, direction, distance)) hits.push_back(*h);
    // Stable, so hits at equal distances keep the order in which the world listed their colliders.
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
    auto all = RaycastAll(origin, direction, distance);
    return all.empty() ? RaycastHit2D{} : all.front();
}

}  // namespace Engine
