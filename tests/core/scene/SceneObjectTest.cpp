/*
 * Tests the helpers that switch scene objects on and off, find components in the hierarchy, and
 * set layers, positions and rotations. The fixture replaces the shared SetActiveCall hook with one
 * that counts each call and then passes it to the engine, so a test can tell a real switch from a
 * skipped one. Calling SetActive on an object directly goes past the hook and is not counted.
 */
#include <gtest/gtest.h>

#include "core/scene/SceneObjectExtension.h"
#include "core/scene/TransformExtension.h"
#include "engine/core/World.h"

using namespace Tavix;
using Engine::GameObject;

namespace {
struct Marker : Engine::Component {};
struct Other : Engine::Component {};

struct SceneFixture : ::testing::Test {
    Engine::World world;
    int engineCalls = 0;
    std::function<void(GameObject*, bool)> saved;
    void SetUp() override {
        // The hook is shared beyond this fixture and the new one captures this. TearDown has to
        // restore the old one, or later calls would reach a destroyed fixture.
        saved = SceneObjectExtension::SetActiveCall();
        SceneObjectExtension::SetActiveCall() = [this](GameObject* go, bool on) {
            ++engineCalls;
            go->SetActive(on);
        };
    }
    void TearDown() override { SceneObjectExtension::SetActiveCall() = saved; }
    GameObject* Make(const char* name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent ? parent->transform() : nullptr);
    }
};
}  // namespace

TEST_F(SceneFixture, ToggleActiveCallsTheEngineOnlyOnAChange) {
    GameObject* go = Make("a");
    SceneObjectExtension::ToggleActive(go, true);
    EXPECT_EQ(engineCalls, 0);
    // Without a wanted state the call flips the current one: on to off, then off to on, which
    // makes two engine calls.
    SceneObjectExtension::ToggleActive(go);
    SceneObjectExtension::ToggleActive(go);
    EXPECT_EQ(engineCalls, 2);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_THROW(SceneObjectExtension::ToggleActive(nullptr, true), std::invalid_argument);
}

TEST_F(SceneFixture, TransformToggleLooksAtTheHierarchy) {
    GameObject* parent = Make("p");
    GameObject* child = Make("c", parent);
    parent->SetActive(false);
    // The child's own flag is on, but its parent hides it. The transform version sees it as
    // already off and leaves the flag alone.
    TransformExtension::ToggleActive(child->transform(), false);
    EXPECT_TRUE(child->activeSelf());  // shows again once the parent is on
    // No call either: the child's own flag is already on, and only the parent keeps it hidden.
    TransformExtension::ToggleActive(child->transform(), true);
    EXPECT_EQ(engineCalls, 0);
    // This version compares with the object's own flag, so the same request now does switch the
    // child off.
    SceneObjectExtension::ToggleActive(child, false);
    EXPECT_FALSE(child->activeSelf());
    EXPECT_EQ(engineCalls, 1);
}

TEST_F(SceneFixture, ToggleItemsTable) {
    std::vector<GameObject*> items{Make("0"), Make("1"), Make("2"), Make("3")};
    struct Case {
        int index;
        bool onlyOne, reversed;
        std::vector<bool> on;
    };
    // With index 2, the plain mode turns on items 0 to 2 and onlyOne turns on item 2 alone;
    // reversed inverts either result. Index -1 matches nothing. The items keep their state between
    // cases, so each call has to set all of them.
    const Case cases[] = {
        {2, false, false, {true, true, true, false}}, {2, false, true, {false, false, false, true}},
        {2, true, false, {false, false, true, false}}, {2, true, true, {true, true, false, true}},
        {-1, false, false, {false, false, false, false}}, {-1, false, true, {true, true, true, true}},
    };
    for (const auto& c : cases) {
        SceneObjectExtension::ToggleItems(items, c.index, c.onlyOne, c.reversed);
        for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->activeSelf(), c.on[i]) << c.index << c.onlyOne << c.reversed << i;
    }
}

TEST_F(SceneFixture, LookupsOverTheHierarchy) {
    GameObject* root = Make("root");
    GameObject* a = Make("a", root);
    GameObject* b = Make("b", root);
    GameObject* off = Make("off", root);
    Marker* own = root->AddComponent<Marker>();
    a->AddComponent<Marker>();
    b->AddComponent<Marker>();
    off->AddComponent<Marker>();
    off->SetActive(false);
    // Three and not four, because the inactive object is left out. The root's own component comes
    // first.
    auto all = SceneObjectExtension::GetAll<Marker>(root);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], own);
    EXPECT_EQ(SceneObjectExtension::GetFirst<Marker>(root), own);
    // The predicate rejects the root's component, so the search goes on to the first child.
    EXPECT_EQ(SceneObjectExtension::GetFirst<Marker>(root, [&](Marker* m) { return m != own; }), a->GetComponent<Marker>());
    EXPECT_EQ(SceneObjectExtension::GetOrAddComponent<Marker>(root), own);
    Other* added = SceneObjectExtension::GetOrAddComponent<Other>(a);
    EXPECT_EQ(SceneObjectExtension::GetOrAddComponent<Other>(a), added);
    EXPECT_FALSE(SceneObjectExtension::Has<Other>(b));

    GameObject* leaf = Make("leaf", off);
    // The nearest match wins: the inactive parent's component is returned, not the one on the root
    // above it.
    EXPECT_EQ(SceneObjectExtension::GetComponentInParent<Marker>(leaf, true), off->GetComponent<Marker>());
    GameObject* lone = Make("lone");
    GameObject* inner = Make("inner", lone);
    lone->AddComponent<Other>();
    lone->SetActive(false);
    // The component is there, but its object is inactive, and the flag decides whether that
    // counts.
    EXPECT_EQ(SceneObjectExtension::GetComponentInParent<Other>(inner, false), nullptr);
    EXPECT_NE(SceneObjectExtension::GetComponentInParent<Other>(inner, true), nullptr);
}

TEST_F(SceneFixture, LayersAndTransformHelpers) {
    GameObject* root = Make("root");
    GameObject* on = Make("on", root);
    GameObject* off = Make("off", root);
    off->SetActive(false);
    // This version passes over inactive children, so one of them keeps layer 0; the transform
    // version below reaches it too.
    SceneObjectExtension::SetLayer(root, 5);
    EXPECT_EQ(on->layer(), 5);
    EXPECT_EQ(off->layer(), 0);
    TransformExtension::SetLayer(root->transform(), 7);
    EXPECT_EQ(off->layer(), 7);

    auto* t = root->transform();
    TransformExtension::AddPosition(t, {1, 2, 3});
    EXPECT_EQ(t->position(), Engine::Vector3(1, 2, 3));
    // Set replaces and Add sums: z goes from 3 to -4, while the x scale goes from 1 to 2.
    TransformExtension::SetLocalPositionZ(t, -4);
    TransformExtension::AddLocalScaleX(t, 1);
    EXPECT_EQ(t->localPosition(), Engine::Vector3(1, 2, -4));
    EXPECT_EQ(t->localScale(), Engine::Vector3(2, 1, 1));
    t->position({0, 0, 0});
    // At a length of 0.3 no turn is made: w = 1 is the identity rotation. At a length of 1 the
    // rotation is real.
    const auto near = TransformExtension::LookRotation(t, {0.3f, 0, 0});
    EXPECT_FLOAT_EQ(near.w, 1);
    const auto far = TransformExtension::LookRotation(t, {1, 0, 0});
    // Turning the forward vector shows where the object would face, which is easier to check than
    // the quaternion's parts.
    const auto fwd = far * Engine::Vector3::forward();
    EXPECT_NEAR(fwd.x, 1, 1e-5);
}
