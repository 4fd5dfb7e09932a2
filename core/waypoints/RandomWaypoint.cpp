/*
 * Works in the ellipse's own flat frame first, then rotates about the forward axis and adds the
 * transform's position. The random point and the outline share this order, so the outline shows
 * where points can fall.
 */
#include "core/waypoints/RandomWaypoint.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Tavix::Waypoints {

using Engine::Quaternion;
using Engine::Vector3;

Vector3 RandomWaypoint::GenerateRandomPoint() const {
    auto c = Engine::Random::insideUnitCircle();
    Vector3 p{c.x * radiusX, c.y * radiusY, 0};
    // The rotation must come before the shift, or the point would swing about the world origin.
    return Quaternion::AngleAxis(rotation, Vector3::forward()) * p + transform()->position();
}

std::vector<Vector3> RandomWaypoint::GetEllipsePoints() const {
    std::vector<Vector3> pts(ELLIPSE_RESOLUTION + 1);
    UpdateEllipsePoints(pts);
    return pts;
}

void RandomWaypoint::UpdateEllipsePoints(std::vector<Vector3>& points) const {
    // The 25 steps of 14.4 degrees need 26 points; further entries of a longer vector stay as they
    // were.
    if (points.size() < ELLIPSE_RESOLUTION + 1) throw std::out_of_range("ellipse needs 26 points");
    Quaternion q = Quaternion::AngleAxis(rotation, Vector3::forward());
    Vector3 origin = transform()->position();
    for (int i = 0; i <= ELLIPSE_RESOLUTION; ++i) {
        // The last point repeats the first exactly so the outline closes.
        float a = i == ELLIPSE_RESOLUTION ? 0.0f : static_cast<float>(i) / ELLIPSE_RESOLUTION * 2.0f * Engine::Mathf::PI;
        points[static_cast<size_t>(i)] = q * Vector3{std::cos(a) * radiusX, std::sin(a) * radiusY, 0} + origin;
    }
}

}  // namespace Tavix::Waypoints
