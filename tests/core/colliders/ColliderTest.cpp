/*
 * Covers the helpers that change a collider's centre and the proxy that turns trigger contacts
 * into lists of delegates. The proxy tests move a ball through its transform and then step the
 * world, which is when the enter and exit lists run. GameObject::Create is given no world, so each
 * test declares its World first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/colliders/ColliderEventProxy.h"
#include "core/colliders/ColliderExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace Tavix;

TEST(ColliderExtension, CentreSettersAndAdders) {
    Engine::World world;
    auto* go = Engine::GameObject::Create("c");
    auto* sphere = go->AddComponent<Engine::SphereCollider>();
    auto* box = go->AddComponent<Engine::BoxCollider>();

    ColliderExtension::AddCenter(sphere, {1, 2, 3});
    EXPECT_EQ(sphere->center, Engine::Vector3(1, 2, 3));
    // From (1, 2, 3), x is set to 5, y becomes 2 - 2 = 0 and z is set to 0.5. The setters and
    // adders must leave the other axes alone.
    ColliderExtension::SetCenterX(sphere, 5);
    ColliderExtension::AddCenterY(sphere, -2);
    ColliderExtension::SetCenterZ(sphere, 0.5f);
    EXPECT_EQ(sphere->center, Engine::Vector3(5, 0, 0.5f));
    EXPECT_EQ(sphere->radius, 0.5f);  // only the centre changes

    box->center = {1, 1, 1};
    // (1, 1, 1) becomes (2, 3, 4), then x goes to 3, z to 0, and y is replaced by 9.
    ColliderExtension::AddCenter(box, {1, 2, 3});
    ColliderExtension::AddCenterX(box, 1);
    ColliderExtension::AddCenterZ(box, -4);
    ColliderExtension::SetCenterY(box, 9);
    EXPECT_EQ(box->center, Engine::Vector3(3, 9, 0));
    EXPECT_EQ(box->size, Engine::Vector3(1, 1, 1));
}

TEST(ColliderEventProxy, RunsTheEnterAndExitListsOfItsTrigger) {
    Engine::World world;
    auto* zone = Engine::GameObject::Create("zone");
    zone->AddComponent<Engine::BoxCollider>()->isTrigger = true;
    auto* proxy = zone->AddComponent<ColliderEventProxy>();
    std::vector<std::string> calls;
    Engine::EventDelegate::Add(proxy->onTriggerEnter, [&] { calls.push_back("enter 1"); });
    Engine::EventDelegate::Add(proxy->onTriggerEnter, [&] { calls.push_back("enter 2"); });
    Engine::EventDelegate::Add(proxy->onTriggerExit, [&] { calls.push_back("exit"); });

    auto* ball = Engine::GameObject::Create("ball");
    ball->AddComponent<Engine::SphereCollider>()->radius = 0.25f;
    ball->transform()->position({3, 0, 0});
    world.Steps(3, 0.02f);
    EXPECT_TRUE(calls.empty());
    // The box reaches to x = 0.5 and the ball, with radius 0.25, from 0.35 on, so they overlap. At
    // x = 3 they are well apart.
    ball->transform()->position({0.6f, 0, 0});
    world.Steps(3, 0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter 1", "enter 2"}));  // list order, once per contact
    ball->transform()->position({3, 0, 0});
    world.Steps(3, 0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter 1", "enter 2", "exit"}));
}

TEST(ColliderEventProxy, ADelegateWhoseTargetIsGoneDoesNothing) {
    Engine::World world;
    auto* zone = Engine::GameObject::Create("zone");
    zone->AddComponent<Engine::SphereCollider>()->isTrigger = true;
    auto* proxy = zone->AddComponent<ColliderEventProxy>();
    auto* listener = Engine::GameObject::Create("listener");
    // Bind ties the delegate to this component, so the list can tell when its target is gone. The
    // lambda added below has no such target and keeps running.
    struct Counter : Engine::Component {
        int hits = 0;
        void Hit() { ++hits; }
    };
    auto* counter = listener->AddComponent<Counter>();
    Engine::EventDelegate::Add(proxy->onTriggerEnter, Engine::EventDelegate::Bind(counter, "Hit", &Counter::Hit));
    int enters = 0;
    Engine::EventDelegate::Add(proxy->onTriggerEnter, [&] { ++enters; });
    auto* ball = Engine::GameObject::Create("ball");
    ball->AddComponent<Engine::SphereCollider>();
    // Both spheres sit at the origin, so the first contact needs no move.
    world.Steps(2, 0.02f);
    EXPECT_EQ(counter->hits, 1);
    // From here on counter points to a destroyed component and must not be read; only enters can
    // be checked.
    world.DestroyImmediate(listener);
    // The ball has to leave first, since staying in contact does not count as a second enter.
    ball->transform()->position({5, 0, 0});
    world.Steps(2, 0.02f);
    ball->transform()->position({0, 0, 0});
    world.Steps(2, 0.02f);  // enters again: the list runs, the delegate whose target is gone is skipped
    EXPECT_EQ(enters, 2);
}
