#pragma once
#include <cmath>
#include "engine/core/Ray.h"

namespace Engine {

// Plane with unit normal n and distance d: points p with dot(n, p) + d == 0.
struct Plane {
    Vector3 normal{0, 0, 1};
    float distance = 0.0f;
    Plane() = default;
    Plane(Vector3 n, Vector3 point) : normal(n.normalized()), distance(-Vector3::Dot(normal, point)) {}
    Plane(Vector3 n, float d) : normal(n.normalized()), distance(d) {}
    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0.0f; }
    Vector3 ClosestPointOnPlane(Vector3 p) const { return p - normal * GetDistanceToPoint(p); }
    // Distance along the ray to the plane; false when parallel or behind (enter then is negative or 0).
    bool Raycast(const Ray& ray, float& enter) const {
        float vd = Vector3::Dot(ray.direction, normal);
        float num = -Vector3::Dot(ray.origin, normal) - distance;
        if (std::fabs(vd) < 1e-6f) { enter = 0.0f; return false; }
        enter = num / vd;
        return enter > 0.0f;
    }
};

}  // namespace Engine
