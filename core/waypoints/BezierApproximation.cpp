/*
 * Samples a cubic curve at even steps of its parameter and sums the straight pieces, so a length
 * approximates the curve's from below.
 */
#include "core/waypoints/BezierApproximation.h"

#include "engine/core/Mathf.h"

namespace Tavix::Waypoints {

using Engine::Vector3;

Vector3 BezierApproximation::GetPoint(Vector3 p1, Vector3 h1, Vector3 p2, Vector3 h2, float t) {
    float u = 1.0f - t;
    return p1 * (u * u * u) + h1 * (3 * u * u * t) + h2 * (3 * u * t * t) + p2 * (t * t * t);
}

std::vector<Vector3> BezierApproximation::GetLines(Vector3 p1, Vector3 h1, Vector3 p2, Vector3 h2, int count) {
    std::vector<Vector3> out{p1};
    // A count of 0 or less leaves just the straight line from p1 to p2.
    if (count > 0) {
        float step = 1.0f / static_cast<float>(count);
        // Stopping half a step early keeps rounding in d from adding a point next to p2: with
        // count 4, d takes 0.25, 0.5 and 0.75, and the limit is 0.875.
        float end = 1.0f - 0.5f / static_cast<float>(count);
        for (float d = step; d < end; d += step) out.push_back(GetPoint(p1, h1, p2, h2, Engine::Mathf::Clamp01(d)));
    }
    out.push_back(p2);
    return out;
}

float BezierApproximation::GetLength(const std::vector<Vector3>& lines) {
    float len = 0;
    for (size_t i = 1; i < lines.size(); ++i) len += Vector3::Distance(lines[i - 1], lines[i]);
    return len;
}

float BezierApproximation::GetLength(Vector3 p1, Vector3 h1, Vector3 p2, Vector3 h2, int linesCount) {
    return GetLength(GetLines(p1, h1, p2, h2, linesCount));
}

}  // namespace Tavix::Waypoints
