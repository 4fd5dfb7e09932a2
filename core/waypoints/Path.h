#pragma once
#include <map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Tavix::Waypoints {

class WaypointsMover;

// An ordered list of waypoint objects joined by straight lines or mirrored-handle Bezier curves.
// For each mover it keeps the positions the mover captured and the part it travels now.
class Path : public Engine::Component {
public:
    using Vector3 = Engine::Vector3;

    std::vector<Engine::Ref<Engine::Transform>> waypoints;
    std::vector<Vector3> bezierPoints;  // first handle of each waypoint, in its local space
    bool isCurved = false;
    bool isClosed = false;
    int linesCount = 25;
    Engine::Color color = Engine::Color::white();

    int waypointsCount() const { return static_cast<int>(waypoints.size()); }

    std::vector<Vector3> GetPoints() const;
    Vector3 GetHandle1(int index) const;
    Vector3 GetHandle2(int index) const;
    void SetHandle1(int index, Vector3 position);
    Vector3 GetHandle1(const WaypointsMover* mover, int index) const;
    Vector3 GetHandle2(const WaypointsMover* mover, int index) const;
    int GetIndex(const Engine::Transform* waypoint) const;
    bool HasDelay(int waypointIndex) const;
    float GetDelay(int waypointIndex) const;
    Vector3 CapturePosition(WaypointsMover* mover, int waypointIndex);
    void StartNextPart(WaypointsMover* mover, int fromIndex, int toIndex, bool isForwardDirection);
    float GetLength(const WaypointsMover* mover, int fromIndex, int toIndex, bool isForwardDirection) const;
    Vector3 GetPoint(const WaypointsMover* mover, float time) const;
    void ClearDestroyedMovers();

    const std::vector<Vector3>& moverPart(const WaypointsMover* mover) const;
    const std::map<int, Vector3>& capturedPositionsOf(const WaypointsMover* mover) const;

private:
    Engine::Transform* At(int index) const;
    Vector3 Captured(const WaypointsMover* mover, int index) const;
    std::vector<Vector3> MakePart(const WaypointsMover* mover, int from, Vector3 target, int to, bool forward) const;

    struct MoverEntry {
        Engine::Ref<WaypointsMover> mover;
        std::vector<Vector3> part;
        std::map<int, Vector3> captured;
        bool hasPart = false;
    };
    std::map<uint64_t, MoverEntry> movers_;  // by the mover's instance id
};

}  // namespace Tavix::Waypoints
