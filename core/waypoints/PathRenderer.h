#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

namespace Engine {
class LineRenderer;
}

namespace Tavix::Waypoints {

class Path;

// Shows the path on its object with the line renderer there, as the path stands when created.
class PathRenderer : public Engine::Component {
public:
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    Engine::Ref<Path> path;
    std::vector<Engine::Vector3> points;

    void Awake() override;
};

}  // namespace Tavix::Waypoints
