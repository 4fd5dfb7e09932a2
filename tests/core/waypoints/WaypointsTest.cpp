/*
 * Tests paths, the points sampled from them, and the movers that travel along them. Each fixture
 * test owns a world; helpers build a path from plain coordinates and a mover with a given speed,
 * Go starts the run, and stepping the world advances it. Most mover tests use parts of simple
 * length, so that speed times elapsed time gives the expected position directly. Steps that
 * overrun a waypoint get special attention, because the leftover time must carry into the next
 * part or be dropped at the end of a run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/waypoints/BezierApproximation.h"
#include "core/waypoints/DelayWaypoint.h"
#include "core/waypoints/Path.h"
#include "core/waypoints/RandomWaypoint.h"
#include "core/waypoints/Rigidbody2DMover.h"
#include "core/waypoints/WaypointsMover.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace Tavix::Waypoints;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// Owns the world in which the helpers create their objects, so paths and movers last for one test.
struct WaypointsTest : ::testing::Test {
    Engine::World world;
    // Makes one child object per point and gives each waypoint a Bezier handle offset of (0.5,
    // 0.5, 0). The two lists must stay the same length, as a handle belongs to the waypoint with
    // the same index.
    Path* MakePath(std::vector<Vector3> pts, bool curved = false, bool closed = false) {
        auto* go = GameObject::Create("path");
        auto* p = go->AddComponent<Path>();
        for (size_t i = 0; i < pts.size(); ++i) {
            auto* w = GameObject::Create("wp" + std::to_string(i), go->transform());
            w->transform()->position(pts[i]);
            p->waypoints.emplace_back(w->transform());
            p->bezierPoints.push_back({0.5f, 0.5f, 0});
        }
        p->isCurved = curved;
        p->isClosed = closed;
        return p;
    }
    WaypointsMover* MakeMover(float speed) {
        auto* m = GameObject::Create("mover")->AddComponent<WaypointsMover>();
        m->speed(speed);
        return m;
    }
};

}  // namespace

TEST_F(WaypointsTest, PointCountsOfStraightAndCurvedPaths) {
    // Open, three waypoints make two parts; closed, they make three. A curved part adds 25 points
    // to the single starting point, hence 51 and 76.
    const struct {
        bool curved, closed;
        size_t count;
    } cases[] = {{false, false, 3}, {false, true, 4}, {true, false, 51}, {true, true, 76}};
    for (auto c : cases) {
        auto* p = MakePath({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, c.curved, c.closed);
        auto pts = p->GetPoints();
        EXPECT_EQ(pts.size(), c.count) << c.curved << c.closed;
        if (c.closed) {
            EXPECT_EQ(pts.back(), pts.front());
        }
    }
    // The last argument is the number of steps, so the result holds one point more. With two steps
    // the middle point is the curve at t = 0.5.
    EXPECT_EQ(BezierApproximation::GetLines({0, 0, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}, 1).size(), 2u);
    auto two = BezierApproximation::GetLines({0, 0, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}, 2);
    ASSERT_EQ(two.size(), 3u);
    EXPECT_EQ(two[1], BezierApproximation::GetPoint({0, 0, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}, 0.5f));
}

TEST_F(WaypointsTest, HandlesMirrorAndUnknownWaypointsIndexZero) {
    auto* p = MakePath({{1, 0, 0}, {5, 0, 0}});
    p->SetHandle1(0, {2, 1, 0});
    EXPECT_EQ(p->GetHandle1(0), Vector3(2, 1, 0));
    // The second handle mirrors the first through the waypoint: the first lies (1, 1, 0) away from
    // (1, 0, 0), so the second lies (-1, -1, 0) away, at (0, -1, 0).
    EXPECT_EQ(p->GetHandle2(0), Vector3(0, -1, 0));
    auto* stranger = GameObject::Create("stranger");
    // A transform that is not on the path gives 0, the same answer as the first waypoint, so the
    // result alone does not prove membership.
    EXPECT_EQ(p->GetIndex(stranger->transform()), 0);
    EXPECT_THROW(p->GetHandle1(7), std::out_of_range);
}

TEST_F(WaypointsTest, RandomWaypointsCapturePerMoverAndEllipseCloses) {
    auto* p = MakePath({{0, 0, 0}, {4, 0, 0}});
    auto* rw = p->waypoints[1]->gameObject()->AddComponent<RandomWaypoint>();
    rw->radiusX = 2;
    rw->radiusY = 1;
    auto* a = MakeMover(1);
    auto* b = MakeMover(1);
    Vector3 first = p->CapturePosition(a, 1);
    // Captures are stored by mover and waypoint index. A second capture for the same pair replaces
    // the first, and another mover keeps its own entry.
    Vector3 second = p->CapturePosition(a, 1);
    Vector3 other = p->CapturePosition(b, 1);
    EXPECT_EQ(p->capturedPositionsOf(a).size(), 1u);
    EXPECT_EQ(p->capturedPositionsOf(a).at(1), second);
    EXPECT_EQ(p->capturedPositionsOf(b).at(1), other);
    EXPECT_TRUE(first != second || first != other);  // fresh draws

    // Centring the ellipse on the origin lets the loop below use the magnitude as the distance
    // from the centre, which cannot exceed the larger radius.
    rw->transform()->position({0, 0, 0});
    auto e = rw->GetEllipsePoints();
    ASSERT_EQ(e.size(), 26u);
    EXPECT_EQ(e.front(), Vector3(2, 0, 0));
    EXPECT_EQ(e.back(), Vector3(2, 0, 0));
    for (auto& q : e) EXPECT_LE(q.magnitude(), 2.0f + 1e-5f);
    // Ten slots cannot hold the 26 points; the call must throw and not write past the end.
    std::vector<Vector3> small(10);
    EXPECT_THROW(rw->UpdateEllipsePoints(small), std::out_of_range);
}

TEST_F(WaypointsTest, OnceRunStopsAtTheLastWaypointAndReportsOnce) {
    auto* p = MakePath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    auto* m = MakeMover(1);
    int finished = 0;
    m->AddOnFinished([&](WaypointsMover* s) {
        EXPECT_EQ(s, m);
        ++finished;
    });
    m->loopType = LoopType::Once;
    m->Go(p);
    // 150 steps are 2.5 s, while the path of length 2 takes 2 s at speed 1. The spare half second
    // would reveal a second report or movement beyond the end.
    world.Steps(150, 1.0f / 60);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(m->isRunning);
    EXPECT_EQ(m->transform()->position(), Vector3(2, 0, 0));  // exactly on the end, whatever the overrun
}

TEST_F(WaypointsTest, FinishedOnceRunsRestOnTheirEndWaypoint) {
    // Parts of 3, 5 and (closed) 4 s; the last step overruns the end by 0.5 s.
    const struct {
        // Open, the steps add up to 8.5 s against 8 s of path; closed, 12.5 s against 12 s, and
        // the run ends back at the first waypoint. The early steps also overrun their parts by 0.2
        // s, so that carry is part of the sum.
        bool closed;
        std::vector<float> steps;
        Vector3 end;
    } cases[] = {{false, {3.2f, 5.3f}, {0, 4, 0}}, {true, {3.2f, 5.0f, 4.3f}, {0, 0, 0}}};
    for (const auto& c : cases) {
        auto* p = MakePath({{0, 0, 0}, {3, 0, 0}, {0, 4, 0}}, false, c.closed);
        auto* m = MakeMover(1);
        m->loopType = LoopType::Once;
        m->Go(p);
        for (float dt : c.steps) world.Step(dt);
        EXPECT_FALSE(m->isRunning) << c.closed;
        EXPECT_EQ(m->transform()->position(), c.end) << c.closed;
        // A further step must leave a finished mover where it rests.
        world.Step(1.0f);
        EXPECT_EQ(m->transform()->position(), c.end) << c.closed;
    }
}

TEST_F(WaypointsTest, RefusedSpeedsAreNotApplied) {
    auto* p = MakePath({{0, 0, 0}, {10, 0, 0}});
    auto* m = MakeMover(2);
    m->loopType = LoopType::Once;
    m->Go(p);
    world.Step(1.0f);
    // NaN needs its own case because comparisons such as bad <= 0 are false for it, so a plain
    // test for non-positive speeds lets it through.
    for (float bad : {0.0f, -1.0f, std::nanf("")}) {
        m->speed(bad);
        EXPECT_EQ(m->speed(), 2.0f) << bad;
    }
    world.Step(1.0f);  // still 2 units a second
    EXPECT_NEAR(m->transform()->position().x, 4.0f, 1e-4);
}

TEST_F(WaypointsTest, LoopWrapCarriesTheOverrunIntoTheFirstPart) {
    auto* p = MakePath({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    auto* m = MakeMover(1);  // 10 s a part
    m->loopType = LoopType::Loop;
    m->Go(p);
    world.Step(10.0f);
    world.Step(10.5f);  // reaches 2 with 0.5 s over: jumps to 0 and travels 0.5 towards 1
    EXPECT_EQ(m->targetIndex, 1);
    EXPECT_NEAR(m->transform()->position().x, 0.5f, 1e-3);
}

TEST_F(WaypointsTest, PingPongAndLoopVisitOrders) {
    // Records the waypoint just left whenever the target changes. The list is seeded with the
    // start, and the limit of 60 frames ends the loop even if the mover stalls; six changes at 0.1
    // s each need about 0.6 s.
    auto visits = [&](LoopType type) {
        auto* p = MakePath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
        auto* m = MakeMover(10);  // 0.1 s a part
        m->loopType = type;
        m->Go(p);
        std::vector<int> order{m->previousTargetIndex};
        for (int i = 0; i < 60 && order.size() < 7; ++i) {
            int before = m->targetIndex;
            world.Step(1.0f / 60);
            if (m->targetIndex != before) order.push_back(m->previousTargetIndex);
        }
        return order;
    };
    EXPECT_EQ(visits(LoopType::PingPong), (std::vector<int>{0, 1, 2, 1, 0, 1, 2}));
    // Loop: at 2 the mover jumps to 0 and goes on towards 1 in the same frame.
    auto loop = visits(LoopType::Loop);
    // Waypoint 2 never appears as the one left behind, since the jump from 2 to 0 and the new
    // target fall in one frame.
    EXPECT_EQ(std::vector<int>(loop.begin(), loop.begin() + 4), (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(WaypointsTest, OverrunPauseAndSpeedChangeKeepTiming) {
    auto* p = MakePath({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    auto* m = MakeMover(1);  // 10 s a part
    m->loopType = LoopType::Once;
    m->Go(p);
    world.Step(10.2f);  // overruns the first part by 0.2 s
    EXPECT_NEAR(m->transform()->position().x, 10.2f, 1e-3);
    // The paused 3 s must not count. The 0.2 s already spent in the second part stay, so 4.8 s
    // more make 5 s and place the mover at x = 15.
    m->Pause();
    world.Step(3.0f);
    EXPECT_NEAR(m->transform()->position().x, 10.2f, 1e-3);
    m->Resume();
    world.Step(4.8f);  // 5 s into the second part
    EXPECT_NEAR(m->transform()->position().x, 15.0f, 1e-2);
    // Changing speed keeps the position: 5 units remain, which take 2.5 s at speed 2. After 2.4 s
    // the run is still going, and after 2.6 s it is over.
    m->speed(2);  // the other half now takes 2.5 s
    world.Step(2.4f);
    EXPECT_TRUE(m->isRunning);  // the second part (1 -> 2) is still running
    world.Step(0.2f);
    EXPECT_FALSE(m->isRunning);
}

TEST_F(WaypointsTest, FacingAngleAndSinglePointLoopDoesNotSpin) {
    auto* p = MakePath({{0, 10, 0}, {0, 0, 0}});
    auto* m = MakeMover(1);
    m->alignToDirection = true;
    m->rotationOffset = 15;
    m->Go(p);
    world.Step(0.5f);
    // The path leads straight down, which is -90 degrees. Adding the offset of 15 gives -75, read
    // back as 285.
    EXPECT_NEAR(m->transform()->eulerAngles().z, 360 - 90 + 15, 1e-2);

    auto* single = MakePath({{3, 3, 0}});
    auto* s = MakeMover(1);
    s->Go(single);  // would arrive at its only waypoint again and again within the frame
    world.Steps(3, 1.0f / 60);
    EXPECT_EQ(s->transform()->position(), Vector3(3, 3, 0));
}

TEST_F(WaypointsTest, RigidbodyMoverTurnsByTheShortCorrection) {
    auto* go = GameObject::Create("body");
    go->AddComponent<Engine::Rigidbody2D>();
    auto* m = go->AddComponent<Rigidbody2DMover>();
    // The angular velocity is ten times the correction in degrees. From 250 to 50 the difference
    // of -200 becomes +160, while +200 is used as it stands. A gap of 0.05 degrees counts as
    // reached and gives no turn.
    const struct {
        float current, target, expected;
    } cases[] = {{250, 50, 160 * 10}, {0, 200, 200 * 10}, {30, 30.05f, 0}};
    for (auto c : cases) {
        go->transform()->localEulerAngles({0, 0, c.current});
        m->SetRotationAngle(c.target);
        EXPECT_NEAR(m->rb->angularVelocity, c.expected, 1e-2) << c.current << " -> " << c.target;
    }
}

TEST_F(WaypointsTest, RigidbodyMoverOutlivesItsRemovedBody) {
    auto* p = MakePath({{0, 0, 0}, {10, 0, 0}});
    auto* go = GameObject::Create("body");
    auto* body = go->AddComponent<Engine::Rigidbody2D>();
    auto* m = go->AddComponent<Rigidbody2DMover>();
    m->speed(1);
    m->Go(p);
    world.Steps(3, 1.0f / 60);
    // This mover drives the body through its velocity, so a positive x shows that it was running
    // before the body is removed.
    EXPECT_GT(body->velocity.x, 0.0f);
    world.DestroyImmediate(body);
    // The reference held by the mover tests false once the body is destroyed, which is what lets
    // the calls below skip it.
    EXPECT_FALSE(m->rb);
    // Stopping, pausing, moving and turning without the body touch nothing.
    m->Pause();
    m->Resume();
    m->SetRotationAngle(90);
    m->StopRunning();
    world.Steps(3, 1.0f / 60);
    EXPECT_FALSE(m->isRunning);
}
