/*
 * Passes the ellipse outline to the line renderer once, in Awake, so later changes of radius,
 * rotation or position are not followed by this code.
 */
#include "core/waypoints/RandomWaypointRenderer.h"

#include "core/waypoints/RandomWaypoint.h"
#include "engine/render/LineRenderer.h"

namespace Tavix::Waypoints {

void RandomWaypointRenderer::Awake() {
    lineRenderer = GetComponent<Engine::LineRenderer>();
    randomWaypoint = GetComponent<RandomWaypoint>();
    auto* line = lineRenderer.get();
    auto* w = randomWaypoint.get();
    if (!line || !w) return;
    line->sortingOrder = 10;
    line->SetPositions(w->GetEllipsePoints());
}

}  // namespace Tavix::Waypoints
