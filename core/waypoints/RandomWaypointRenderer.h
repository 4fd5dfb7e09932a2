#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class LineRenderer;
}

namespace Tavix::Waypoints {

class RandomWaypoint;

// Shows the random waypoint's ellipse on its object with the line renderer there.
class RandomWaypointRenderer : public Engine::Component {
public:
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    Engine::Ref<RandomWaypoint> randomWaypoint;

    void Awake() override;
};

}  // namespace Tavix::Waypoints
