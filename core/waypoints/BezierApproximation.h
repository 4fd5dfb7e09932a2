#pragma once
#include <vector>

#include "engine/core/Vector3.h"

namespace Tavix::Waypoints {

// Cubic Bezier curves approximated by polylines.
struct BezierApproximation final {
    BezierApproximation() = delete;
    using Vector3 = Engine::Vector3;
    static Vector3 GetPoint(Vector3 point1, Vector3 handle1, Vector3 point2, Vector3 handle2, float t);
    // count + 1 points: the ends and the curve at 1/count, 2/count, ...
    static std::vector<Vector3> GetLines(Vector3 point1, Vector3 handle1, Vector3 point2, Vector3 handle2, int count);
    static float GetLength(const std::vector<Vector3>& lines);
    static float GetLength(Vector3 point1, Vector3 handle1, Vector3 point2, Vector3 handle2, int linesCount);
};

}  // namespace Tavix::Waypoints
