#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {

// A kinematic-style 2D body: the fixed step moves its object by its velocity and turns it by its
// angular velocity (degrees a second). There is no gravity or collision response; nothing needs them.
class Rigidbody2D : public Component {
public:
    Vector2 velocity;
    float angularVelocity = 0.0f;

    bool IsSleeping() const { return sleeping_; }
    void Sleep() { sleeping_ = true; velocity = {}; angularVelocity = 0; }
    void WakeUp() { sleeping_ = false; }
    Vector2 position() const;
    float rotation() const;

    void FixedUpdate() override;

private:
    bool sleeping_ = false;
};

}  // namespace Engine
