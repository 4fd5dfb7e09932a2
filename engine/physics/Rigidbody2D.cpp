/*
 * Advances an awake body's transform by its speed times the fixed step, so 3 units a second over
 * 0.02 s adds 0.06; zero speeds leave the transform unwritten.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {

Vector2 Rigidbody2D::position() const { return transform()->position(); }
float Rigidbody2D::rotation() const { return transform()->eulerAngles().z; }

void Rigidbody2D::FixedUpdate() {
    if (sleeping_) return;
    float dt = Time::fixedDeltaTime();
    Transform* t = transform();
    if (velocity.sqrMagnitude() > 0) t->position(t->position() + Vector3(velocity * dt));
    if (angularVelocity != 0) t->Rotate({0, 0, angularVelocity * dt});
}

}  // namespace Engine
