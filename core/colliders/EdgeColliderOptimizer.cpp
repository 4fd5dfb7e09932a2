/*
 * Samples a polygon collider with rays started along the top edge of its bounds, turns the hits
 * into local points and stores them, optionally simplified, as the edge collider's points.
 */
#include "core/colliders/EdgeColliderOptimizer.h"

#include "core/colliders/ShapeOptimizationHelper.h"
#include "engine/core/Transform.h"

namespace Tavix {

using Engine::Vector2;

void EdgeColliderOptimizer::OnValidate() {
    if (!coll) coll = GetComponent<Engine::EdgeCollider2D>();
    if (!polygon) polygon = GetComponent<Engine::PolygonCollider2D>();
    // Leaving here keeps the edge collider's existing points.
    if (!coll || !polygon || rayBudget <= 0) return;
    Engine::Bounds b = polygon->bounds();
    Vector2 topLeft{b.min().x, b.max().y};
    Vector2 topRight{b.max().x, b.max().y};
    float height = b.size().y;
    std::vector<Vector2> outline;
    for (int i = 0; i < rayBudget; ++i) {
        // The fraction stays below 1: a budget of 4 samples at 0, 0.25, 0.5 and 0.75.
        Vector2 origin = Vector2::Lerp(topLeft, topRight, static_cast<float>(i) / static_cast<float>(rayBudget));
        for (auto& hit : Engine::Physics2D::RaycastAll(origin, edgeNormalOpposite, height)) {
            // Other colliders along the ray are passed over; the first hit on the polygon ends
            // this ray.
            if (hit.collider != polygon.get()) continue;
            outline.push_back(transform()->InverseTransformPoint(Engine::Vector3(hit.point)));
            break;
        }
    }
    if (tolerance > 0) outline = ShapeOptimizationHelper::DouglasPeuckerReduction(outline, tolerance);
    coll->points = outline;
}

}  // namespace Tavix
