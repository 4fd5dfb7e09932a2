/*
 * Checks 2D ray casts and body motion, then 3D trigger callbacks, by placing objects in a fresh
 * World and comparing results with values worked out by hand. World is declared first in each
 * test, before the GameObject::Create calls, which are not passed it. Where time matters,
 * Steps(count, seconds) advances it, so results do not depend on the real clock.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace Engine;

TEST(Physics2DTest, RaysReportHitsInDistanceOrderWithPoints) {
    World world;
    auto* near = GameObject::Create("near")->AddComponent<EdgeCollider2D>();
    near->points = {{-1, 0}, {1, 0}};
    near->transform()->position({0, 5, 0});
    auto* box = GameObject::Create("box")->AddComponent<PolygonCollider2D>();
    box->transform()->position({0, 1, 0});  // unit square from y 0.5 to 1.5
    // Cast down from y 10: the edge at y 5 is hit at distance 5, the square's top at y 1.5 at
    // distance 8.5.
    auto hits = Physics2D::RaycastAll({0, 10}, {0, -1}, 20);
    ASSERT_EQ(hits.size(), 2u);  // one hit per collider: the edge, then the square's top
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_NEAR(hits[0].distance, 5, 1e-4);
    EXPECT_EQ(hits[1].collider, box);
    EXPECT_NEAR(hits[1].point.y, 1.5f, 1e-4);
    EXPECT_TRUE(box->OverlapPoint({0.2f, 1.2f}));
    EXPECT_FALSE(box->OverlapPoint({0.2f, 2.2f}));
    // At x 5 the ray passes beside both shapes, which end at x 1 and x 0.5.
    EXPECT_FALSE(Physics2D::Raycast({5, 10}, {0, -1}, 20));
}

TEST(Physics2DTest, BodyMovesByVelocityInTheFixedStepUnlessAsleep) {
    World world;
    auto* rb = GameObject::Create("body")->AddComponent<Rigidbody2D>();
    rb->velocity = {1, 0};
    rb->angularVelocity = 90;
    // 50 steps of 0.02 s make one second: 1 unit of travel and 90 degrees of turn.
    world.Steps(50, 0.02f);  // one fixed step per frame
    EXPECT_NEAR(rb->position().x, 1.0f, 1e-3);
    EXPECT_NEAR(rb->rotation(), 90.0f, 1e-2);
    rb->Sleep();
    world.Steps(10, 0.02f);
    // Awake, ten more steps at velocity 1 would have brought x to 1.2.
    EXPECT_NEAR(rb->position().x, 1.0f, 1e-3);
}

namespace {
// Counts callbacks, so a repeated one shows up as a number above 1.
struct Listener : Component, ITriggerHandler {
    int enters = 0, exits = 0;
    void OnTriggerEnter(Collider*) override { ++enters; }
    void OnTriggerExit(Collider*) override { ++exits; }
};
}  // namespace

TEST(PhysicsTest, TriggerEnterAndExitFireOncePerContact) {
    World world;
    auto* zone = GameObject::Create("zone");
    auto* trigger = zone->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    auto* l = zone->AddComponent<Listener>();
    auto* ball = GameObject::Create("ball");
    ball->AddComponent<SphereCollider>()->radius = 0.25f;
    ball->transform()->position({3, 0, 0});
    world.Steps(3, 0.02f);
    EXPECT_EQ(l->enters, 0);
    // With radius 0.25 the sphere now spans x 0.35 to 0.85; at x 3 it began at 2.75.
    ball->transform()->position({0.6f, 0, 0});  // sphere reaches into the box
    world.Steps(3, 0.02f);
    // Contact lasted through three steps, yet enter is counted once.
    EXPECT_EQ(l->enters, 1);
    ball->transform()->position({3, 0, 0});
    world.Steps(3, 0.02f);
    EXPECT_EQ(l->exits, 1);
    EXPECT_EQ(l->enters, 1);
}
