/*
 * Checks that kept answers never go stale: a transform's world placement after any change above
 * it, and a world's type searches after components or objects are added, removed, switched or
 * moved. The transform tests compare each reading with one worked out from local values alone,
 * while the search tests compare the names found, in order, with the hierarchy. In both, answers
 * are read before a change as well as after it, because a cache that was never filled cannot be
 * caught out of date.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

// World placement worked out from the local values up the chain, without any transform's
// kept answers: what a cached transform must agree with after every change.
Matrix4x4 FreshMatrix(const Transform* t) {
    // The parent's matrix goes on the left, so a point is placed by the local values first and
    // then by each ancestor outward. A child at x 1 under a parent at x 4 comes out at x 5.
    Matrix4x4 m = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    return t->parent() ? FreshMatrix(t->parent()) * m : m;
}
Quaternion FreshRotation(const Transform* t) {
    return t->parent() ? FreshRotation(t->parent()) * t->localRotation() : t->localRotation();
}
// Multiplies axis by axis and ignores rotation, so a child of scale (1, 1, 1) under a parent of
// (2, 0.5, 1) gives (2, 0.5, 1) however either is turned.
Vector3 FreshScale(const Transform* t) {
    return t->parent() ? Vector3::Scale(FreshScale(t->parent()), t->localScale()) : t->localScale();
}

// Holds every world reading of one transform against its fresh counterpart. The matrix is compared
// element by element within float rounding, the rest with the types' own equality, and the trace
// names the change that came before a failure.
void ExpectFresh(const Transform* t, const std::string& after) {
    SCOPED_TRACE(after);
    Matrix4x4 m = t->localToWorldMatrix(), f = FreshMatrix(t);
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(m.m[static_cast<size_t>(i)], f.m[static_cast<size_t>(i)]) << i;
    // A root has no parent matrix to go through, so its local position already is its world
    // position.
    Vector3 fp = t->parent() ? FreshMatrix(t->parent()).MultiplyPoint(t->localPosition()) : t->localPosition();
    EXPECT_EQ(t->position(), fp);
    EXPECT_EQ(t->rotation(), FreshRotation(t));
    EXPECT_EQ(t->eulerAngles(), FreshRotation(t).eulerAngles());
    EXPECT_EQ(t->lossyScale(), FreshScale(t));
}

class Probe : public Component {};
// Derives from Probe so that a search for the base type has to find it too, while a search for
// this type must leave plain probes out.
class OtherProbe : public Probe {};

}  // namespace

// Each change is made after the whole chain's placement was read (so every level holds a kept
// answer), and the grandchild must then read as if worked out afresh.
TEST(TransformCacheTest, DescendantsFollowEveryChangeOfAnAncestor) {
    World world;
    auto* top = GameObject::Create("top")->transform();
    auto* mid = GameObject::Create("mid", top)->transform();
    auto* leaf = GameObject::Create("leaf", mid)->transform();
    auto* elsewhere = GameObject::Create("elsewhere")->transform();
    // The shift, turn and scale all differ from those of the other chain, so a placement kept from
    // the old parent would show after a move to this one.
    elsewhere->localPosition({-7, 2, 1});
    elsewhere->localEulerAngles({0, 0, 45});
    elsewhere->localScale({3, 3, 1});
    // Off its parent's origin on purpose: at the origin, turning or scaling mid would leave the
    // leaf's position unchanged and hide a stale answer.
    leaf->localPosition({1, 0, 0});

    // The changes build on each other and must stay in this order. The leaf hangs under mid until
    // it is moved under elsewhere, and once elsewhere is put under top, the last change reaches
    // the leaf by that new path.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"top moved", [&] { top->localPosition({5, -2, 0}); }},
        {"top rotated", [&] { top->localEulerAngles({0, 0, 90}); }},
        {"top scaled", [&] { top->localScale({2, 0.5f, 1}); }},
        {"mid moved", [&] { mid->localPosition({0, 3, 0}); }},
        {"mid rotated through world rotation", [&] { mid->rotation(Quaternion::Euler(0, 0, 30)); }},
        {"mid placed by world position", [&] { mid->position({10, 10, 0}); }},
        {"leaf translated", [&] { leaf->Translate({1, 1, 0}); }},
        {"mid reparented keeping its place", [&] { mid->SetParent(elsewhere, true); }},
        {"elsewhere rotated", [&] { elsewhere->Rotate({0, 0, 15}); }},
        {"mid reparented keeping local values", [&] { mid->SetParent(top, false); }},
        {"mid moved to the root", [&] { mid->SetParent(nullptr, true); }},
        {"leaf moved under elsewhere directly", [&] { leaf->SetParent(elsewhere, false); }},
        {"elsewhere's parent set", [&] { elsewhere->SetParent(top, true); }},
        {"top scaled again", [&] { top->localScale({1, 4, 1}); }},
    };
    auto readAll = [&] {
        for (auto* t : {top, mid, leaf, elsewhere}) {
            (void)t->localToWorldMatrix();
            (void)t->position();
            (void)t->rotation();
            (void)t->lossyScale();
            (void)t->eulerAngles();
        }
    };
    ExpectFresh(leaf, "start");
    for (const auto& [what, change] : changes) {
        readAll();
        change();
        ExpectFresh(leaf, what);
        // Mid is checked as well, since it stops being an ancestor of the leaf partway through the
        // list.
        ExpectFresh(mid, what);
    }
}

TEST(TransformCacheTest, AChildLeftBehindByADestroyedParentReadsItsLocalPlacement) {
    World world;
    auto* parent = GameObject::Create("parent")->transform();
    auto* child = GameObject::Create("child", parent)->transform();
    parent->localPosition({4, 0, 0});
    child->localPosition({1, 0, 0});
    // These two reads fill the kept answers with 4 + 1 = 5, so the 1 expected after the destroy
    // can only come from an answer that was dropped with the parent.
    EXPECT_EQ(child->position(), Vector3(5, 0, 0));
    EXPECT_FLOAT_EQ(child->localToWorldMatrix().at(0, 3), 5);
    auto keep = child->shared_from_this();  // the child's object outlives the destroy here
    world.DestroyImmediate(parent->gameObject());
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->position(), Vector3(1, 0, 0));
    ExpectFresh(child, "parent destroyed");
}

// Type searches keep their answers between calls; every change of what they see must show in
// the next call, and in the same order a walk of the hierarchy gives.
TEST(TypeSearchCacheTest, AnswersFollowAddsRemovalsActivationAndOrder) {
    World world;
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* bChild = GameObject::Create("b-child", b->transform());
    // Joins the owners' names in the order found, each followed by a space, which is why the
    // expected strings end in one.
    auto names = [&](bool includeInactive = false) {
        std::string s;
        for (auto* p : world.FindObjectsOfType<Probe>(includeInactive)) s += p->gameObject()->name() + " ";
        return s;
    };
    auto* pa = a->AddComponent<Probe>();
    EXPECT_EQ(names(), "a ");
    auto* pc = bChild->AddComponent<OtherProbe>();
    EXPECT_EQ(names(), "a b-child ");
    EXPECT_EQ(world.FindObjectsOfType<OtherProbe>().size(), 1u);
    b->AddComponent<Probe>();
    // The probe on b was added last but is listed before its child's: the order is that of the
    // hierarchy, not of the adds.
    EXPECT_EQ(names(), "a b b-child ");

    pa->enabled(false);
    EXPECT_EQ(names(), "b b-child ");
    // The flag covers disabled components on active objects as well as components on inactive
    // objects.
    EXPECT_EQ(names(true), "a b b-child ");
    pa->enabled(true);
    b->SetActive(false);
    // Switching b off hides its child's probe too, though the child itself was not touched.
    EXPECT_EQ(names(), "a ");
    EXPECT_EQ(names(true), "a b b-child ");
    b->SetActive(true);

    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(names(), "b b-child a ");
    bChild->transform()->SetParent(a->transform());
    EXPECT_EQ(names(), "b a b-child ");
    // The single search gives the first entry of the full list, so it must follow a reorder as
    // well.
    EXPECT_EQ(world.FindObjectOfType<Probe>()->gameObject(), b);

    world.DestroyImmediate(pc);
    EXPECT_EQ(names(), "b a ");
    EXPECT_TRUE(world.FindObjectsOfType<OtherProbe>().empty());
    world.Destroy(b);
    EXPECT_EQ(names(), "b a ") << "a deferred destroy takes effect at the end of the frame";
    world.Step(0.016f);
    EXPECT_EQ(names(), "a ");
    auto* fresh = GameObject::Create("fresh");
    // A new object without a probe must leave the answer as it was.
    EXPECT_EQ(names(), "a ");
    fresh->AddComponent<Probe>();
    EXPECT_EQ(names(), "a fresh ");
}

namespace {
// Searches from inside its own teardown and from a frame's update, as game code does.
class Searcher : public Probe {
public:
    // The hooks are optional, and each is tested before the call because calling an empty
    // std::function throws.
    std::function<void()> onDisable, onDestroy, onUpdate;
    void OnDisable() override {
        if (onDisable) onDisable();
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
    void Update() override {
        if (onUpdate) onUpdate();
    }
};
}  // namespace

TEST(TypeSearchCacheTest, SearchesDuringTeardownAndAddsWhileIteratingStayCorrect) {
    World world;
    auto* host = GameObject::Create("host");
    auto* s = host->AddComponent<Searcher>();
    auto* other = GameObject::Create("other")->AddComponent<Probe>();
    size_t seenInDisable = 0, seenInDestroy = 0;
    s->onDisable = [&] { seenInDisable = world.FindObjectsOfType<Probe>().size(); };
    // The disable hook searches active components and this one includes inactive ones; both must
    // count s and the probe on other.
    s->onDestroy = [&] { seenInDestroy = world.FindObjectsOfType<Probe>(true).size(); };
    world.DestroyImmediate(s);
    // Until it is marked destroyed a walk of the hierarchy still finds it, and so must the search.
    EXPECT_EQ(seenInDisable, 2u);
    EXPECT_EQ(seenInDestroy, 2u);
    EXPECT_EQ(world.FindObjectsOfType<Probe>(true), std::vector<Probe*>{other});

    // A component added while a search's answer is being walked joins the next answer only.
    auto* adder = GameObject::Create("adder")->AddComponent<Searcher>();
    int walked = 0;
    adder->onUpdate = [&] {
        walked = 0;
        for (auto* p : world.FindObjectsOfType<Probe>()) {
            ++walked;
            if (p == other) GameObject::Create("added")->AddComponent<Probe>();
        }
        // Clears the hook so that it runs in one frame only. It comes last because it ends the
        // lambda that is running.
        adder->onUpdate = nullptr;
    };
    world.Step(0.016f);
    // The two are other and the adder itself; the probe added during the walk makes three in the
    // next search.
    EXPECT_EQ(walked, 2);
    EXPECT_EQ(world.FindObjectsOfType<Probe>().size(), 3u);
}
