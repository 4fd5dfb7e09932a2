/*
 * Changes the centre of a collider in place, with the same set of helpers overloaded for spheres
 * and boxes. The setters replace one axis and leave the other two alone; the adders are relative,
 * so calling one twice moves the centre twice. The pointer is used without a check and must not be
 * null.
 */
#pragma once
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"

namespace Tavix {

// Per-axis setters and adders of a sphere or box collider's centre.
struct ColliderExtension final {
    ColliderExtension() = delete;

    static void SetCenterX(Engine::SphereCollider* c, float v) { c->center.x = v; }
    static void SetCenterY(Engine::SphereCollider* c, float v) { c->center.y = v; }
    static void SetCenterZ(Engine::SphereCollider* c, float v) { c->center.z = v; }
    static void AddCenterX(Engine::SphereCollider* c, float v) { c->center.x += v; }
    static void AddCenterY(Engine::SphereCollider* c, float v) { c->center.y += v; }
    static void AddCenterZ(Engine::SphereCollider* c, float v) { c->center.z += v; }
    // Moves all three axes with one assignment to center, where three single-axis adders would
    // write it in steps.
    static void AddCenter(Engine::SphereCollider* c, Engine::Vector3 v) { c->center = c->center + v; }

    static void SetCenterX(Engine::BoxCollider* c, float v) { c->center.x = v; }
    static void SetCenterY(Engine::BoxCollider* c, float v) { c->center.y = v; }
    static void SetCenterZ(Engine::BoxCollider* c, float v) { c->center.z = v; }
    static void AddCenterX(Engine::BoxCollider* c, float v) { c->center.x += v; }
    static void AddCenterY(Engine::BoxCollider* c, float v) { c->center.y += v; }
    static void AddCenterZ(Engine::BoxCollider* c, float v) { c->center.z += v; }
    static void AddCenter(Engine::BoxCollider* c, Engine::Vector3 v) { c->center = c->center + v; }
};

}  // namespace Tavix
