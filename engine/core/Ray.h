/*
 * Pairs an origin with a direction that the constructors normalize, so GetPoint measures in plain
 * length units.
 */
#pragma once
#include "engine/core/Vector3.h"

namespace Engine {

struct Ray {
    // Assigning direction afterwards skips the normalizing, and GetPoint then scales with its
    // length.
    Vector3 origin, direction;
    Ray() = default;
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Ray2D {
    Vector2 origin, direction;
    Ray2D() = default;
    Ray2D(Vector2 o, Vector2 d) : origin(o), direction(d.normalized()) {}
    Vector2 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
