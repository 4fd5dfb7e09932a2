/*
 * Moves an object along a path by elapsed time, not by fixed steps per frame. Run captures the
 * start waypoint and starts the arrival routine, which sits out a delay, picks the next waypoint,
 * has the path build the part and sets its start time and duration. Updates then turn the elapsed
 * share of that duration into a point, and once the share passes 1 the arrival routine starts
 * again. Time overrun on one part is credited to the next.
 */
#include "core/waypoints/WaypointsMover.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Tavix::Waypoints {

using Engine::Time;
using Engine::Vector3;

void WaypointsMover::Awake() {
    tf = transform();
    startScale = {tf->localScale().x, tf->localScale().y};
    isForwardDirection = true;
    if (path) Run();
    else isRunning = false;
}

void WaypointsMover::Start() {
    // Objects built in code set the path after creation; start then, once.
    if (path && !ranOnce_) Run();
}

void WaypointsMover::Update() { OnUpdate(); }

void WaypointsMover::speed(float v) {
    UpdateSpeed(speed_, v);
    if (v > 0) speed_ = v;  // a refused speed would make the next part's time endless or negative
}

int WaypointsMover::AddOnFinished(std::function<void(WaypointsMover*)> fn) {
    int id = nextFinishedId_++;
    onFinished_.emplace_back(id, std::move(fn));
    return id;
}

void WaypointsMover::RemoveOnFinished(int id) {
    std::erase_if(onFinished_, [id](auto& e) { return e.first == id; });
}

void WaypointsMover::Go(Path* p, int index) {
    path = p;
    // A bad index leaves no start waypoint, for which GetIndex answers 0.
    startWaypoint = p && index >= 0 && index < p->waypointsCount() ? p->waypoints[static_cast<size_t>(index)] : nullptr;
    Run();
}

void WaypointsMover::Go(Path* p, Engine::Transform* start) { Go(p, p ? p->GetIndex(start) : 0); }

void WaypointsMover::Run() {
    if (!path) return;
    ranOnce_ = true;
    StartRunning();
    targetIndex = path->GetIndex(startWaypoint.get());
    UpdatePoint(path->CapturePosition(this, targetIndex));
    StartReached();
}

void WaypointsMover::StartReached() {
    // A path whose parts all have no length (one waypoint, or coincident ones) would otherwise
    // arrive again and again within one frame.
    int frame = Time::frameCount();
    if (frame != restartFrame_) {
        restartFrame_ = frame;
        restartsThisFrame_ = 0;
    }
    // With three waypoints, five arrivals may start in one frame; a sixth is dropped.
    if (++restartsThisFrame_ > (path ? path->waypointsCount() : 0) + 2) return;
    StartRoutine(WaypointReached());
}

Engine::Routine WaypointsMover::WaypointReached() {
    if (path->HasDelay(targetIndex)) {
        StopRunning();
        co_await Engine::WaitSeconds(path->GetDelay(targetIndex));
        StartRunning();
    }
    if (!path) co_return;
    // Both are read before TakeNextWaypoint moves targetIndex on: on an open path of three, index
    // 2 ends a Once run, but targetIndex is 0 afterwards.
    const int reached = targetIndex;
    const bool finishing = IsOnceRunOver();
    TakeNextWaypoint();
    // The finish callbacks may have destroyed the mover or taken away its path.
    if (isDestroyed() || !path) co_return;
    if (finishing) {
        // The run rests on the waypoint it ended at instead of starting into a part it never travels.
        const auto& captured = path->capturedPositionsOf(this);
        if (auto it = captured.find(reached); it != captured.end()) UpdatePoint(it->second);
        nextPartTime = 0;
        co_return;
    }
    if (!path->isClosed && loopType == LoopType::Loop && targetIndex == 0 && path->waypointsCount() > 1) {
        // The wrap to the first waypoint is a jump, not a part: the overrun goes on into 0 -> 1.
        path->CapturePosition(this, targetIndex);
        StartReached();
        co_return;
    }
    path->StartNextPart(this, previousTargetIndex, targetIndex, isForwardDirection);
    pathPartAllTime = path->GetLength(this, previousTargetIndex, targetIndex, isForwardDirection) / speed_;
    // Backdating by the overrun keeps the pace even: 0.02 s too long on the last part puts the
    // mover 0.02 s into this one.
    pathPartStartTime = Time::time() - nextPartTime;
    nextPartTime = 0;
    UpdateMovement();
    InitializeStartDirection();
}

bool WaypointsMover::IsAtLastWaypoint() const {
    if (!path || path->isClosed) return false;
    return targetIndex == path->waypointsCount() - 1;
}

bool WaypointsMover::IsOnceRunOver() const {
    if (loopType != LoopType::Once || !path) return false;
    // On a closed path index 0 is both the start and the end of a round; the passed count tells
    // them apart.
    return (path->isClosed && targetIndex == 0 && passedWaypointsCount > 0) || IsAtLastWaypoint();
}

void WaypointsMover::TakeNextWaypoint() {
    switch (loopType) {
        case LoopType::Once:
            if (IsOnceRunOver()) {
                StopRunning();
                // Looping over a copy lets a callback add or remove callbacks without upsetting
                // the loop.
                auto subs = onFinished_;
                for (auto& [id, fn] : subs)
                    if (fn) fn(this);
                if (destroyWhenFinished) Engine::Destroy(gameObject());
            }
            break;
        case LoopType::Loop:
            if (IsAtLastWaypoint()) UpdatePoint(path->waypoints[0]->position());
            break;
        case LoopType::PingPong:
            if (targetIndex != 0) {
                if (IsAtLastWaypoint() && isForwardDirection) isForwardDirection = false;
            } else if (!isForwardDirection) {
                isForwardDirection = true;
            } else if (passedWaypointsCount > 0 || IsAtLastWaypoint()) {
                // Taken when a closed path has come round to 0, or on an open path of one: three
                // closed waypoints run 0, 1, 2, 0, 2, 1, 0, 1.
                isForwardDirection = false;
            }
            break;
    }
    MoveTargetIndexToNext();
}

void WaypointsMover::MoveTargetIndexToNext() {
    int n = path->waypointsCount();
    if (n <= 0) return;
    previousTargetIndex = targetIndex;
    // Adding n keeps the backward case from going negative: from 0 of 4 it gives 3.
    targetIndex = isForwardDirection ? (targetIndex + n + 1) % n : (targetIndex + n - 1) % n;
    ++passedWaypointsCount;
}

void WaypointsMover::Pause() {
    if (isPaused) return;
    pauseTime = Time::time();
    isPaused = true;
    OnPause();
}

void WaypointsMover::Resume() {
    if (!isPaused) return;
    isPaused = false;
    // Moves the start by the length of the pause, so a part paused from 10 to 13 s goes on from
    // the same spot.
    pathPartStartTime += Time::time() - pauseTime;
    OnResume();
}

void WaypointsMover::OnUpdate() {
    if (!isRunning || isPaused || !path) return;
    UpdateMovement();
    AlignToDirection();
    UpdateFlips();
}

void WaypointsMover::UpdateMovement() {
    // A part that takes no time counts as just over, which avoids dividing by zero.
    float t = pathPartAllTime > 0 ? (Time::time() - pathPartStartTime) / pathPartAllTime : 1.0f + 1e-6f;
    if (t > 1.0f) {
        UpdatePoint(1.0f);
        // Converts the surplus share back to seconds: t 1.1 on a 2 s part leaves 0.2.
        nextPartTime = pathPartAllTime > 0 ? (t - 1.0f) * pathPartAllTime : 0.0f;
        StartReached();
    } else {
        UpdatePoint(t);
    }
}

void WaypointsMover::UpdatePoint(float time) {
    Vector3 p = path->GetPoint(this, time);
    // Has to be taken before the move, since afterwards no gap is left to give a direction.
    direction = (p - tf->position()).normalized();
    UpdatePoint(p);
}

void WaypointsMover::UpdatePoint(Vector3 point) { tf->position(point); }

void WaypointsMover::AlignToDirection() {
    if (!alignToDirection || direction.sqrMagnitude() == 0) return;
    Engine::Vector2 d{direction.x, direction.y};
    float angle = Vector3::Angle({1, 0, 0}, {d.x, d.y, 0});
    // The angle comes unsigned, so its sign is taken from y: straight down gives 90, then -90.
    if (!(d.y > 0)) angle = -angle;
    SetRotationAngle(angle + rotationOffset);
}

void WaypointsMover::SetRotationAngle(float angle) {
    tf->rotation(Engine::Quaternion::AngleAxis(angle, Vector3::forward()));
}

void WaypointsMover::InitializeStartDirection() {
    // Acts on the first part alone, turning the object towards a point 1% along it without waiting
    // for the next update.
    if (passedWaypointsCount != 1 || !alignToDirection) return;
    direction = (path->GetPoint(this, 0.01f) - tf->position()).normalized();
    AlignToDirection();
}

void WaypointsMover::UpdateFlips() {
    auto sign = [](float v) { return v >= 0 ? 1.0f : -1.0f; };
    Vector3 s = tf->localScale();
    // Negative when the object faces against its motion: start scale 1, scale 1 and direction -1
    // give -1. The flipped scale makes the product positive, so it does not flip back next frame.
    if (useFlipX && s.x * direction.x * sign(startScale.x) < 0) {
        s = {-s.x, s.y, 0};
        tf->localScale(s);
    }
    if (useFlipY && s.y * direction.y * sign(startScale.y) < 0) tf->localScale({s.x, -s.y, 0});
}

void WaypointsMover::UpdateSpeed(float oldSpeed, float newSpeed) {
    if (!(newSpeed > 0)) {  // not-a-number is refused too
        Engine::Log::Error("[TAVIX::WaypointsMover] UpdateSpeed:: speed must be positive");
        return;
    }
    // Duration and elapsed time are scaled alike, so the share travelled stays: going from speed 2
    // to 4 turns 4 of 10 s into 2 of 5.
    float k = oldSpeed / newSpeed;
    float now = Time::time();
    pathPartAllTime *= k;
    pathPartStartTime = now - (now - pathPartStartTime) * k;
}

}  // namespace Tavix::Waypoints
