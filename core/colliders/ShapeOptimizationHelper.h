#pragma once
#include <vector>

#include "engine/core/Vector2.h"

namespace Tavix {

// Ramer-Douglas-Peucker simplification of 2D polylines.
struct ShapeOptimizationHelper final {
    ShapeOptimizationHelper() = delete;
    using Vector2 = Engine::Vector2;
    static std::vector<Vector2> DouglasPeuckerReduction(const std::vector<Vector2>& points, double tolerance);
    static void DouglasPeuckerReductionRecursive(const std::vector<Vector2>& points, int firstPoint, int lastPoint,
                                                 double tolerance, std::vector<int>& pointIndexsToKeep);
    // Distance of point from the line through point1 and point2 (twice the triangle area over the base).
    static double PerpendicularDistance(Vector2 point1, Vector2 point2, Vector2 point);
};

}  // namespace Tavix
