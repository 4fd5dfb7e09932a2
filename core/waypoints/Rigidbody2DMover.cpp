/*
 * Turns the points and angles the base class works out into linear and angular velocity, so the
 * physics body does the moving; without a body these calls do nothing.
 */
#include "core/waypoints/Rigidbody2DMover.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Tavix::Waypoints {

Rigidbody2DMover::Rigidbody2DMover() {
    loopType = LoopType::Loop;
    speed(INITIAL_SPEED);
}

void Rigidbody2DMover::Awake() {
    // Fetched before the base Awake, which may start the run at once and then needs rb.
    rb = GetComponent<Engine::Rigidbody2D>();
    WaypointsMover::Awake();
}

void Rigidbody2DMover::StartRunning() {
    isRunning = true;
    if (rb) rb->WakeUp();
}

void Rigidbody2DMover::StopRunning() {
    isRunning = false;
    if (rb) rb->Sleep();
}

void Rigidbody2DMover::OnPause() {
    if (rb) rb->Sleep();
}

void Rigidbody2DMover::OnResume() {
    if (rb) rb->WakeUp();
}

void Rigidbody2DMover::UpdatePoint(Vector3 point) {
    if (!rb) return;
    float step = Engine::Time::fixedDeltaTime();
    float dist = Vector3::Distance(tf->position(), point);
    // The speed that covers the gap in one step: 0.1 units at a step of 0.02 s give 5 units per
    // second.
    Vector3 v = direction * (step > 0 ? dist / step : 0.0f);
    rb->velocity = {v.x, v.y};
}

void Rigidbody2DMover::SetRotationAngle(float target) {
    if (!rb) return;
    float d = target - tf->localEulerAngles().z;
    // Takes the short way round: target -170 at angle 170 gives -340, which becomes 20.
    if (d <= -180.0f) d += 360.0f;
    rb->angularVelocity = std::fabs(d) < 0.1f ? 0.0f : d * rotationSpeed;
}

}  // namespace Tavix::Waypoints
