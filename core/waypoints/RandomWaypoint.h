#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Tavix::Waypoints {

// A waypoint that stands for a random point inside an ellipse, drawn anew whenever a mover aims at it.
class RandomWaypoint : public Engine::Component {
public:
    static constexpr int ELLIPSE_RESOLUTION = 25;
    float radiusX = 1.0f;
    float radiusY = 1.0f;
    float rotation = 0.0f;  // degrees about the forward axis

    Engine::Vector3 GenerateRandomPoint() const;
    std::vector<Engine::Vector3> GetEllipsePoints() const;
    // Needs at least 26 points; throws std::out_of_range otherwise.
    void UpdateEllipsePoints(std::vector<Engine::Vector3>& points) const;
};

}  // namespace Tavix::Waypoints
