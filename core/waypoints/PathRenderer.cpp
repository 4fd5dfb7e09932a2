/*
 * Copies the path's points into the line renderer once, in Awake; if either component is absent,
 * it returns before touching the line.
 */
#include "core/waypoints/PathRenderer.h"

#include "core/waypoints/Path.h"
#include "engine/render/LineRenderer.h"

namespace Tavix::Waypoints {

void PathRenderer::Awake() {
    lineRenderer = GetComponent<Engine::LineRenderer>();
    path = GetComponent<Path>();
    auto* line = lineRenderer.get();
    auto* p = path.get();
    if (!line || !p) return;
    line->sortingOrder = 10;
    points = p->GetPoints();
    line->SetPositions(points);
}

}  // namespace Tavix::Waypoints
