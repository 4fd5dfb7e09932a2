#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"

namespace Tavix {

// Traces the surface of a polygon collider into an edge collider with a fan of parallel rays.
class EdgeColliderOptimizer : public Engine::Component {
public:
    Engine::Vector2 edgeNormalOpposite{0, -1};
    int rayBudget = 1000;
    double tolerance = 0;
    // Weak handles: either collider may be removed while the optimiser stays.
    Engine::Ref<Engine::EdgeCollider2D> coll;
    Engine::Ref<Engine::PolygonCollider2D> polygon;

    // Runs when the settings change while authoring.
    void OnValidate();
};

}  // namespace Tavix
