/*
 * Thins a polyline by keeping its two ends and, between them, just the points that stray far
 * enough from the line joining their neighbours in the split. The public entry collects indices in
 * keep, the recursion adds to it, and the points are copied out at the end. Working on indices
 * leaves the input untouched and lets the original order be restored.
 */
#include "core/colliders/ShapeOptimizationHelper.h"

#include <algorithm>
#include <cmath>

namespace Tavix {

using Engine::Vector2;

std::vector<Vector2> ShapeOptimizationHelper::DouglasPeuckerReduction(const std::vector<Vector2>& points,
                                                                      double tolerance) {
    if (points.size() < 3) return points;
    int first = 0;
    int last = static_cast<int>(points.size()) - 1;
    std::vector<int> keep{first, last};
    // An outline that ends where it starts is split at the last point distinct from the start.
    // Exact comparison on purpose: only a literal repeat of the start counts.
    auto same = [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; };
    while (last > 0 && same(points[static_cast<size_t>(first)], points[static_cast<size_t>(last)])) --last;
    // Every point equal to the first leaves nothing to split: just the ends.
    if (last > 0) DouglasPeuckerReductionRecursive(points, first, last, tolerance, keep);
    // The recursion adds a split point before those to its left, so the indices arrive out of
    // order.
    std::sort(keep.begin(), keep.end());
    std::vector<Vector2> out;
    for (int i : keep) out.push_back(points[static_cast<size_t>(i)]);
    return out;
}

// Finds the point farthest from the line first-last and, if it lies beyond the tolerance, keeps it
// and treats both halves alike. The split point lies strictly between the ends, so each half is
// shorter and the recursion ends.
void ShapeOptimizationHelper::DouglasPeuckerReductionRecursive(const std::vector<Vector2>& points, int first,
                                                               int last, double tolerance, std::vector<int>& keep) {
    if (last <= first) return;
    double maxDistance = 0;
    int farthest = 0;
    for (int i = first; i < last; ++i) {
        double d = PerpendicularDistance(points[static_cast<size_t>(first)], points[static_cast<size_t>(last)],
                                         points[static_cast<size_t>(i)]);
        // Strict, so of several equally distant points the first wins, and points on the line
        // leave farthest at 0.
        if (d > maxDistance) {
            maxDistance = d;
            farthest = i;
        }
    }
    // A point exactly at the tolerance is dropped. Here 0 means that no point was found, which
    // also stops the recursion for a negative tolerance.
    if (maxDistance > tolerance && farthest != 0) {
        keep.push_back(farthest);
        DouglasPeuckerReductionRecursive(points, first, farthest, tolerance, keep);
        DouglasPeuckerReductionRecursive(points, farthest, last, tolerance, keep);
    }
}

double ShapeOptimizationHelper::PerpendicularDistance(Vector2 p1, Vector2 p2, Vector2 p) {
    double area = std::fabs(0.5 * (static_cast<double>(p1.x) * p2.y + static_cast<double>(p2.x) * p.y +
                                   static_cast<double>(p.x) * p1.y - static_cast<double>(p2.x) * p1.y -
                                   static_cast<double>(p.x) * p2.y - static_cast<double>(p1.x) * p.y));
    double bottom = std::hypot(static_cast<double>(p1.x) - p2.x, static_cast<double>(p1.y) - p2.y);
    // For the line (0,0)-(4,0) and the point (1,3) the area is 6 and the base 4, so 6 / 4 * 2 = 3.
    // The two line points must differ, or the base is 0.
    return area / bottom * 2.0;
}

}  // namespace Tavix
