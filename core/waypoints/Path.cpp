/*
 * Turns waypoints into geometry and keeps, per mover, the positions that mover was given. The
 * points of the whole path come straight from the waypoints, while a mover's travel works on
 * captured positions, so a random waypoint stays put once drawn. A mover first has its start
 * captured with CapturePosition, then calls StartNextPart for a leg, after which GetLength and
 * GetPoint answer for it. Without those steps they throw std::out_of_range.
 */
#include "core/waypoints/Path.h"

#include <stdexcept>

#include "core/text/Culture.h"
#include "core/errors/Exceptions.h"
#include "core/waypoints/BezierApproximation.h"
#include "core/waypoints/DelayWaypoint.h"
#include "core/waypoints/RandomWaypoint.h"
#include "core/waypoints/WaypointsMover.h"

namespace Tavix::Waypoints {

using Engine::Transform;
using Engine::Vector3;

Transform* Path::At(int index) const {
    if (index < 0 || index >= waypointsCount()) throw std::out_of_range("waypoint index " + std::to_string(index));
    Transform* t = waypoints[static_cast<size_t>(index)].get();
    if (!t) throw Exception("waypoint " + std::to_string(index) + " is missing");
    return t;
}

std::vector<Vector3> Path::GetPoints() const {
    std::vector<Vector3> pts;
    int n = waypointsCount();
    if (!isCurved) {
        for (int i = 0; i < n; ++i) pts.push_back(At(i)->position());
        if (isClosed && n > 0) pts.push_back(At(0)->position());
        return pts;
    }
    // An open path has one part fewer than waypoints; a closed one adds the part from the last
    // back to 0.
    int last = isClosed ? n : n - 1;
    for (int i = 0; i < last; ++i) {
        int j = (i + 1) % n;
        auto part = BezierApproximation::GetLines(At(i)->position(), GetHandle1(i), At(j)->position(), GetHandle2(j),
                                                  linesCount);
        // Each part begins on the point the previous one ended with, so that point is dropped:
        // three open waypoints at 25 lines give 26 + 25 = 51 points.
        if (!pts.empty()) pts.pop_back();
        pts.insert(pts.end(), part.begin(), part.end());
    }
    if (pts.empty() && n == 1) pts.push_back(At(0)->position());
    return pts;
}

Vector3 Path::GetHandle1(int index) const {
    Transform* t = At(index);
    if (index >= static_cast<int>(bezierPoints.size())) throw std::out_of_range("bezier handle " + std::to_string(index));
    return t->TransformPoint(bezierPoints[static_cast<size_t>(index)]);
}

// The second handle is the first mirrored through the waypoint, so the curve passes it without a
// kink: position (2, 0) and first handle (3, 1) give (1, -1).
Vector3 Path::GetHandle2(int index) const { return At(index)->position() * 2.0f - GetHandle1(index); }

void Path::SetHandle1(int index, Vector3 position) {
    Transform* t = At(index);
    if (index >= static_cast<int>(bezierPoints.size())) bezierPoints.resize(static_cast<size_t>(index) + 1);
    bezierPoints[static_cast<size_t>(index)] = t->InverseTransformPoint(position);
}

Vector3 Path::Captured(const WaypointsMover* mover, int index) const {
    auto it = movers_.find(mover->instanceId());
    if (it == movers_.end()) throw std::out_of_range("mover has no captured positions");
    auto c = it->second.captured.find(index);
    if (c == it->second.captured.end()) throw std::out_of_range("mover has not captured waypoint " + std::to_string(index));
    return c->second;
}

// Shifts the handle by as much as the captured position lies off the waypoint, which keeps the
// curve's tangent there when a random point was drawn.
Vector3 Path::GetHandle1(const WaypointsMover* mover, int index) const {
    return GetHandle1(index) + (Captured(mover, index) - At(index)->position());
}

Vector3 Path::GetHandle2(const WaypointsMover* mover, int index) const {
    return GetHandle2(index) + (Captured(mover, index) - At(index)->position());
}

// Null or a transform not on the path gives 0, so a mover without a start waypoint begins at the
// first one.
int Path::GetIndex(const Transform* waypoint) const {
    for (int i = 0; i < waypointsCount(); ++i)
        if (waypoints[static_cast<size_t>(i)].get() == waypoint && waypoint) return i;
    return 0;
}

bool Path::HasDelay(int i) const { return At(i)->GetComponent<DelayWaypoint>() != nullptr; }

float Path::GetDelay(int i) const {
    auto* d = At(i)->GetComponent<DelayWaypoint>();
    if (!d) throw Exception("waypoint " + std::to_string(i) + " has no delay");
    return d->duration;
}

Vector3 Path::CapturePosition(WaypointsMover* mover, int i) {
    Transform* t = At(i);
    auto* rnd = t->GetComponent<RandomWaypoint>();
    Vector3 p = rnd ? rnd->GenerateRandomPoint() : t->position();
    // Creates the mover's entry on first use; a later capture of the same waypoint overwrites the
    // earlier one.
    auto& e = movers_[mover->instanceId()];
    e.mover = mover;
    e.captured[i] = p;
    return p;
}

std::vector<Vector3> Path::MakePart(const WaypointsMover* mover, int from, Vector3 target, int to, bool forward) const {
    Vector3 start = Captured(mover, from);
    if (!isCurved) return {start, target};
    // Going backward, the same curve is walked from its far end, so the two handles swap roles.
    Vector3 h1 = forward ? GetHandle1(mover, from) : GetHandle2(mover, from);
    Vector3 h2 = forward ? GetHandle2(mover, to) : GetHandle1(mover, to);
    return BezierApproximation::GetLines(start, h1, target, h2, linesCount);
}

// Needs the position of from captured already, normally as the previous target. The new target is
// captured before MakePart because the arriving handle is placed relative to it.
void Path::StartNextPart(WaypointsMover* mover, int from, int to, bool forward) {
    Vector3 target = CapturePosition(mover, to);
    auto part = MakePart(mover, from, target, to, forward);
    auto& e = movers_[mover->instanceId()];
    e.part = std::move(part);
    e.hasPart = true;
    ClearDestroyedMovers();
}

// Reads the captured target instead of drawing again, so the length belongs to the very part
// StartNextPart built.
float Path::GetLength(const WaypointsMover* mover, int from, int to, bool forward) const {
    if (!isCurved) return Vector3::Distance(Captured(mover, from), Captured(mover, to));
    return BezierApproximation::GetLength(MakePart(mover, from, Captured(mover, to), to, forward));
}

const std::vector<Vector3>& Path::moverPart(const WaypointsMover* mover) const {
    auto it = movers_.find(mover->instanceId());
    if (it == movers_.end() || !it->second.hasPart) throw std::out_of_range("mover has no current part");
    return it->second.part;
}

const std::map<int, Vector3>& Path::capturedPositionsOf(const WaypointsMover* mover) const {
    auto it = movers_.find(mover->instanceId());
    if (it == movers_.end()) throw std::out_of_range("mover has no captured positions");
    return it->second.captured;
}

Vector3 Path::GetPoint(const WaypointsMover* mover, float time) const {
    const auto& part = moverPart(mover);
    if (part.size() < 2) throw std::out_of_range("mover part has fewer than two points");
    if (!isCurved) {
        Vector3 p0 = part[0], p1 = part[1];
        return p0 + (p1 - p0).normalized() * ((p1 - p0).magnitude() * time);
    }
    float L = BezierApproximation::GetLength(part);
    // Aiming slightly short keeps time 1 inside the last segment despite rounding: for a length of
    // 10 it looks for 9.99. Time 0 gives -0.01, a touch behind the first point, and a time clearly
    // above 1.001 runs off the end and throws.
    float remaining = (time - 0.001f) * L;
    for (size_t i = 1; i < part.size(); ++i) {
        Vector3 a = part[i - 1], b = part[i];
        float seg = Vector3::Distance(a, b);
        if (seg < remaining) {
            remaining -= seg;
            continue;
        }
        return a + (b - a).normalized() * remaining;
    }
    throw Exception("Get point error for time:" + Culture::FormatFloat(time) +
                    ", remainedLength: " + Culture::FormatFloat(remaining));
}

void Path::ClearDestroyedMovers() {
    for (auto it = movers_.begin(); it != movers_.end();) {
        if (!it->second.mover) it = movers_.erase(it);
        else ++it;
    }
}

}  // namespace Tavix::Waypoints
