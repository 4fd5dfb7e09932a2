#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"

namespace Tavix {

// Outline paths of a polygon collider, kept as data.
class PolygonColliderOptimizer : public Engine::Component {
public:
    Engine::Ref<Engine::PolygonCollider2D> coll;
    std::vector<std::vector<Engine::Vector2>> paths;
    double tolerance = 0;
};

}  // namespace Tavix
