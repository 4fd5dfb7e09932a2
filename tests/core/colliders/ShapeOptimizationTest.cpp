/*
 * Checks the reduction of a line of points, the component that lays an edge collider over the top
 * of a polygon by casting rays, and the defaults of the inspector attributes. The component tests
 * call OnValidate by hand after each change, because that call looks up the colliders and rebuilds
 * the edge.
 */
#include <gtest/gtest.h>

#include "core/reflection/InspectorAttributes.h"
#include "core/colliders/EdgeColliderOptimizer.h"
#include "core/colliders/ShapeOptimizationHelper.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace Tavix;
using Engine::Vector2;
using V = std::vector<Vector2>;

TEST(ShapeOptimizationTest, DouglasPeuckerCases) {
    // The first two cases share their points: the middle one lies 0.1 off the straight line, so a
    // tolerance of 0.5 drops it and 0.05 keeps it. Two points are returned as they are, however
    // large the tolerance.
    const struct {
        V in;
        double tolerance;
        V out;
    } cases[] = {
        {{{0, 0}, {1, 0.1f}, {2, 0}}, 0.5, {{0, 0}, {2, 0}}},
        {{{0, 0}, {1, 0.1f}, {2, 0}}, 0.05, {{0, 0}, {1, 0.1f}, {2, 0}}},
        {{{0, 0}, {5, 5}}, 100, {{0, 0}, {5, 5}}},
        // A closed square splits at (0, 1), which itself is not kept; the final repeat of the start is.
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 0.1, {{0, 0}, {1, 0}, {1, 1}, {0, 0}}},
        // All points equal: only the ends, no negative index.
        {{{2, 2}, {2, 2}, {2, 2}}, 0.1, {{2, 2}, {2, 2}}},
    };
    for (auto& c : cases) EXPECT_EQ(ShapeOptimizationHelper::DouglasPeuckerReduction(c.in, c.tolerance), c.out);
    // The first two arguments span the line and the last is the point: (2, 3) lies 3 above the x
    // axis.
    EXPECT_NEAR(ShapeOptimizationHelper::PerpendicularDistance({0, 0}, {4, 0}, {2, 3}), 3.0, 1e-9);
}

TEST(ShapeOptimizationTest, EdgeOptimizerTracesThePolygonTop) {
    Engine::World world;
    auto* go = Engine::GameObject::Create("shape");
    auto* poly = go->AddComponent<Engine::PolygonCollider2D>();
    poly->points({{-1, 0}, {1, 0}, {0, 1}});  // a roof
    auto* edge = go->AddComponent<Engine::EdgeCollider2D>();
    auto* opt = go->AddComponent<EdgeColliderOptimizer>();
    opt->rayBudget = 20;
    opt->OnValidate();
    // Until a tolerance is set, each ray leaves one point.
    ASSERT_EQ(edge->points.size(), 20u);
    // Twenty rays over a width of 2 stand about 0.1 apart, and the roof has a slope of 1, so the
    // ray nearest the ridge may hit about 0.1 too low. The margin of 0.11 allows for that.
    EXPECT_NEAR(edge->points[10].y, 1.0f, 0.11f);  // the middle ray meets the ridge
    EXPECT_NEAR(edge->points[0].y, 0.0f, 0.11f);
    opt->tolerance = 0.05;
    opt->OnValidate();
    EXPECT_LT(edge->points.size(), 6u);  // two straight slopes need few points
}

TEST(InspectorAttributesTest, DefaultsOfTheMarkers) {
    ReorderableAttribute r;
    EXPECT_EQ(r.header, "");
    EXPECT_TRUE(r.isZeroIndex);
    EXPECT_FALSE(r.isSingleLine);
    EXPECT_FALSE(EnumFlagAttribute().displayName.has_value());
    ExposeMethodInEditorAttribute e("Bake", ExposeMethodInEditorAttribute::Spacing::After);
    EXPECT_EQ(e.mode, ExposeMethodInEditorAttribute::Mode::AlwaysEnabled);
    // Pins the number behind After, so reordering the Spacing values fails here.
    EXPECT_EQ(static_cast<int>(e.spacing), 2);
}

TEST(ShapeOptimizationTest, EdgeOptimizerForgetsARemovedCollider) {
    Engine::World world;
    auto* go = Engine::GameObject::Create("shape");
    auto* poly = go->AddComponent<Engine::PolygonCollider2D>();
    auto* edge = go->AddComponent<Engine::EdgeCollider2D>();
    auto* opt = go->AddComponent<EdgeColliderOptimizer>();
    opt->rayBudget = 4;
    opt->OnValidate();
    ASSERT_EQ(opt->polygon.get(), poly);
    // The optimizer keeps references to both colliders between calls. The one to the edge must
    // turn empty when that collider is destroyed, or the next OnValidate would write to a dead
    // component.
    world.DestroyImmediate(edge);
    opt->OnValidate();  // no edge collider left to write: nothing happens
    EXPECT_FALSE(opt->coll);
    auto* fresh = go->AddComponent<Engine::EdgeCollider2D>();
    opt->OnValidate();  // a new one is picked up again
    EXPECT_EQ(opt->coll.get(), fresh);
    EXPECT_EQ(fresh->points.size(), 4u);
}
