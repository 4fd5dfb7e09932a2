#pragma once
#include "core/waypoints/WaypointsMover.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tavix::Waypoints {

// A mover that drives a 2D rigid body by its velocity in the physics step.
class Rigidbody2DMover : public WaypointsMover {
public:
    float rotationSpeed = 10.0f;
    // A weak handle: the body may be removed while the mover lives on.
    Engine::Ref<Engine::Rigidbody2D> rb;

    Rigidbody2DMover();
    void Awake() override;
    void Update() override {}
    void FixedUpdate() override { OnUpdate(); }
    void StartRunning() override;
    void StopRunning() override;
    void OnPause() override;
    void OnResume() override;
    void UpdatePoint(Vector3 point) override;
    void SetRotationAngle(float target) override;
    using WaypointsMover::UpdatePoint;
};

}  // namespace Tavix::Waypoints
