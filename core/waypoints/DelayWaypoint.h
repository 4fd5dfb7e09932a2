#pragma once
#include "engine/core/Component.h"

namespace Tavix::Waypoints {

// Makes a mover wait on reaching this waypoint.
class DelayWaypoint : public Engine::Component {
public:
    float duration = 0.0f;
};

}  // namespace Tavix::Waypoints
