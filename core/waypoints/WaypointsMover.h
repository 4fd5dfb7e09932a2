/*
 * Declares a component that carries its object along a Path, heading for the waypoint at
 * targetIndex. A Go call names the path and where to start, and Pause and Resume act on the run.
 * Progress is kept in public fields, while the speed and the finish callbacks are reached through
 * methods. Virtual hooks let a subclass change how points, angles and run state are applied.
 */
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "core/waypoints/LoopType.h"
#include "core/waypoints/Path.h"
#include "core/waypoints/PathData.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Tavix::Waypoints {

// Carries its object along a path at a fixed speed: once, in a loop or back and forth.
class WaypointsMover : public Engine::Component {
public:
    using Vector3 = Engine::Vector3;
    static constexpr float INITIAL_SPEED = 0.139139f;

    PathData pathData{};
    Engine::Ref<Path> path;
    Engine::Ref<Engine::Transform> startWaypoint;
    LoopType loopType = LoopType::Loop;
    bool destroyWhenFinished = false;
    bool alignToDirection = false;
    float rotationOffset = 0.0f;
    bool useFlipX = false;
    bool useFlipY = false;
    Vector3 direction;

    float speed() const { return speed_; }
    void speed(float v);

    // onFinished subscribers get the mover as sender.
    int AddOnFinished(std::function<void(WaypointsMover*)> fn);
    void RemoveOnFinished(int id);

    void Go(Path* p, int startWaypointIndex);
    // The int 0 matches the index overload exactly, so this never picks the Transform one.
    void Go(Path* p) { Go(p, 0); }
    void Go(Path* p, Engine::Transform* start);
    void Run();
    void Pause();
    void Resume();
    bool IsPaused() const { return isPaused; }
    // Tests the index being tracked, not the object's position, so it is also true on a new mover,
    // whose targetIndex starts at 0.
    bool IsAtFirstWaypoint() const { return targetIndex == 0; }
    bool IsAtLastWaypoint() const;
    // A Once run ends on arriving here: the last waypoint, or back at the first of a closed path.
    bool IsOnceRunOver() const;
    void TakeNextWaypoint();
    void MoveTargetIndexToNext();
    void OnUpdate();
    void UpdateMovement();
    void UpdatePoint(float time);
    void AlignToDirection();
    void InitializeStartDirection();
    void UpdateFlips();
    void UpdateSpeed(float oldSpeed, float newSpeed);

    void Awake() override;
    void Start() override;
    void Update() override;
    // An override must call this or set isRunning itself, or the flag stays as it was. isPaused is
    // separate and is not touched here.
    virtual void StartRunning() { isRunning = true; }
    virtual void StopRunning() { isRunning = false; }
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void SetRotationAngle(float angle);
    virtual void UpdatePoint(Vector3 point);

    int previousTargetIndex = 0;
    int targetIndex = 0;
    bool isRunning = false;
    bool isForwardDirection = true;
    Engine::Vector2 startScale;
    int passedWaypointsCount = 0;
    float pathPartStartTime = 0.0f;
    float pathPartAllTime = 0.0f;
    float nextPartTime = 0.0f;
    bool isPaused = false;
    float pauseTime = 0.0f;

protected:
    Engine::Transform* tf = nullptr;

private:
    void StartReached();
    Engine::Routine WaypointReached();
    float speed_ = INITIAL_SPEED;
    bool ranOnce_ = false;
    int restartFrame_ = -1;
    int restartsThisFrame_ = 0;
    // Each callback is paired with an id because std::function objects cannot be compared with
    // each other for removal.
    std::vector<std::pair<int, std::function<void(WaypointsMover*)>>> onFinished_;
    int nextFinishedId_ = 1;
};

}  // namespace Tavix::Waypoints
