/*
 * Checks that enqueued gizmo callbacks are held without being run, and that a cloud Load leaves
 * its callback uncalled over three world steps.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "runtime/storage/CloudService.h"
#include "runtime/diagnostics/GizmosDrawer.h"

using namespace Tavix;

TEST(StubsTest, GizmoQueueCollectsAndCloudLoadNeverAnswers) {
    Engine::World world;
    int ran = 0;
    GizmosDrawer::Enqueue([&] { ++ran; });
    GizmosDrawer::Enqueue([&] { ++ran; });
    EXPECT_EQ(GizmosDrawer::instance()->q.size(), 2u);
    // Enqueue only stores the callbacks; neither has run.
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(Engine::GameObject::Find("_GizmosDrawer"), GizmosDrawer::instance()->gameObject());
    bool called = false;
    CloudService::instance()->Load([&](const std::string&) { called = true; });
    world.Steps(3, 0.016f);
    EXPECT_FALSE(called);
}
