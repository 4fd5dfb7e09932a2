/*
 * Checks that renderer components copy the points of a path or an ellipse into a line renderer
 * when they wake. Objects are assembled while inactive and then activated, because the copy
 * happens once and needs the source data and the line in place. Later changes to the source must
 * not reach the line. When a needed component is missing, the line keeps its defaults.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/waypoints/Path.h"
#include "core/waypoints/PathRenderer.h"
#include "core/waypoints/RandomWaypoint.h"
#include "core/waypoints/RandomWaypointRenderer.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"

using namespace Tavix::Waypoints;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// The path's waypoints are set while its object is inactive, so the renderer sees them when it wakes.
TEST(PathRendererTest, LineGetsThePathPointsOnceAtCreation) {
    struct Row {
        bool curved, closed;
        size_t count;
    };
    // A straight path gives one point per waypoint, and closing it repeats the first. Curved paths
    // use 25 steps a part: two parts give 2 * 25 + 1 = 51 points, three give 76.
    for (Row row : {Row{false, false, 3}, Row{false, true, 4}, Row{true, false, 51}, Row{true, true, 76}}) {
        SCOPED_TRACE(std::to_string(row.curved) + std::to_string(row.closed));
        // A new world for each row keeps the objects of earlier rows out of the step below.
        Engine::World world;
        auto* go = GameObject::Create("path");
        go->SetActive(false);
        auto* path = go->AddComponent<Path>();
        auto* line = go->AddComponent<Engine::LineRenderer>();
        auto* renderer = go->AddComponent<PathRenderer>();
        const Vector3 pts[] = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}};
        for (const auto& p : pts) {
            auto* w = GameObject::Create("wp");
            w->transform()->position(p);
            path->waypoints.emplace_back(w->transform());
            path->bezierPoints.push_back({0.5f, 0.5f, 0});
        }
        path->isCurved = row.curved;
        path->isClosed = row.closed;
        go->SetActive(true);

        EXPECT_EQ(line->sortingOrder, 10);
        EXPECT_EQ(renderer->points.size(), row.count);
        EXPECT_EQ(line->GetPositions(), renderer->points);
        EXPECT_EQ(line->GetPositions(), path->GetPoints());
        path->waypoints[1]->position({9, 9, 0});  // later moves are not followed
        world.Step(0.016f);
        EXPECT_EQ(line->GetPosition(1), renderer->points[1]);
        // GetPoints reads the waypoints where they are now, so it differs from the stored copy
        // after the move. This shows that the check above compares against a real change.
        EXPECT_NE(line->GetPositions(), path->GetPoints());
    }
}

TEST(RandomWaypointRendererTest, LineGetsTheEllipse) {
    Engine::World world;
    auto* go = GameObject::Create("wp");
    // Adding the renderer to an active object would wake it at once; inactive, it waits until the
    // position, the radii and the line are ready.
    go->SetActive(false);
    go->transform()->position({1, 2, 0});
    auto* wp = go->AddComponent<RandomWaypoint>();
    wp->radiusX = 2;
    wp->radiusY = 1;
    auto* line = go->AddComponent<Engine::LineRenderer>();
    go->AddComponent<RandomWaypointRenderer>();
    go->SetActive(true);
    EXPECT_EQ(line->sortingOrder, 10);
    // An ellipse is 25 steps plus the repeated starting point, which closes the line.
    ASSERT_EQ(line->positionCount(), 26);
    // The first point lies one X radius to the right of the centre: 1 + 2 = 3, at height 2.
    EXPECT_EQ(line->GetPosition(0), Vector3(3, 2, 0));
    EXPECT_NEAR(line->GetPosition(25).x, 3.0f, 1e-5f);
    EXPECT_EQ(line->GetPositions(), wp->GetEllipsePoints());
}

TEST(PathRendererTest, MissingPartsLeaveTheLineAlone) {
    Engine::World world;
    auto* go = GameObject::Create("lonely");
    auto* line = go->AddComponent<Engine::LineRenderer>();
    // The object is active and has no Path, so the renderer wakes here and finds nothing to draw.
    // The sorting order stays 0, not the 10 that a successful setup assigns.
    auto* renderer = go->AddComponent<PathRenderer>();
    EXPECT_TRUE(renderer->points.empty());
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_EQ(line->sortingOrder, 0);
    // This object lacks both the waypoint and the line, and waking must still not throw.
    EXPECT_NO_THROW(GameObject::Create("alone")->AddComponent<RandomWaypointRenderer>());
}

}  // namespace
