/*
 * Keeps a box as centre and half size and computes the two corners on demand; growing by a point
 * and the spatial tests work on those corners, and SetMinMax turns a changed pair back into the
 * stored form.
 */
#pragma once
#include "engine/core/Vector3.h"

namespace Engine {

// Axis-aligned box given by centre and extents (half size).
struct Bounds {
    Vector3 center, extents;
    constexpr Bounds() = default;
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    constexpr Vector3 size() const { return extents * 2.0f; }
    void size(Vector3 s) { extents = s * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    // Extents are computed first because the centre is derived from them: corners 2 and 6 give
    // extents 2 and centre 4.
    void SetMinMax(Vector3 mn, Vector3 mx) { extents = (mx - mn) * 0.5f; center = mn + extents; }
    void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    void Encapsulate(const Bounds& b) { Encapsulate(b.min()); Encapsulate(b.max()); }
    // The amount adds to the full size, so each face moves by half: Expand(2) turns a width of 4
    // into 6.
    void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
    bool Contains(Vector3 p) const {
        Vector3 a = min(), b = max();
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
    }
    bool Intersects(const Bounds& o) const {
        Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    Vector3 ClosestPoint(Vector3 p) const {
        Vector3 a = min(), b = max();
        auto cl = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
        return {cl(p.x, a.x, b.x), cl(p.y, a.y, b.y), cl(p.z, a.z, b.z)};
    }
    bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
};

}  // namespace Engine
