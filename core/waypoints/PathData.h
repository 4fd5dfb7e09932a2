#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace Tavix::Waypoints {

// A snapshot of a path for the editor view of a mover.
struct PathData {
    std::vector<Engine::Vector3> waypoints;
    std::vector<float> delayPoints;
    std::vector<bool> randomPoints;
    bool isClosed;
    bool isCurved;
    int linesCount;
    std::vector<Engine::Vector3> bezierPoints;
    Engine::Color color;
    std::vector<Engine::Vector3> drawPoints;
};

}  // namespace Tavix::Waypoints
