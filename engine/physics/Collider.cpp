/*
 * Finds which colliders overlap trigger colliders and tells the trigger's object when a pair
 * starts or stops touching. Enabling a collider puts it in one shared list and, the first time in
 * a given world, hooks the detection step into that world's fixed update. Each step tests the list
 * pairwise, compares the pairs found with those of the step before, and calls the handlers only
 * after the stored set has been replaced.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

struct TriggerState {
    uint64_t worldId = 0;
    std::vector<Ref<Collider>> colliders;
    std::set<std::pair<uint64_t, uint64_t>> touching;  // (trigger, other) instance ids

    void Ensure() {
        World& w = World::Get();
        // The same id returns early, so a world gets one hook however many colliders are enabled;
        // a new id drops what belonged to the previous world.
        if (worldId == w.id()) return;
        worldId = w.id();
        colliders.clear();
        touching.clear();
        w.AddPhaseHook(FramePhase::FixedUpdate, [] { Physics::Step(); });
    }
};

TriggerState& S() {
    static TriggerState s;
    return s;
}

void Notify(Collider* trigger, Collider* other, bool enter) {
    // Walks a copy, since a handler may add or remove components; the shared pointers keep each
    // one alive through its call.
    for (auto& c : std::vector<std::shared_ptr<Component>>(trigger->gameObject()->components()))
        if (auto* h = dynamic_cast<ITriggerHandler*>(c.get()); h && !c->isDestroyed()) {
            if (enter) h->OnTriggerEnter(other);
            else h->OnTriggerExit(other);
        }
}

}  // namespace

void Collider::OnEnable() {
    S().Ensure();
    S().colliders.emplace_back(this);
}

void Collider::OnDisable() {
    auto& s = S();
    std::erase_if(s.colliders, [this](const Ref<Collider>& r) { return !r || r.get() == this; });
}

Bounds SphereCollider::bounds() const {
    Vector3 s = transform()->lossyScale();
    // The largest axis scale counts, whatever its sign: radius 0.5 under a scale of (1, -3, 2)
    // gives 1.5, so a box of side 3.
    float r = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return Bounds(transform()->TransformPoint(center), {2 * r, 2 * r, 2 * r});
}

Bounds BoxCollider::bounds() const {
    Vector3 s = Vector3::Scale(size, transform()->lossyScale());
    return Bounds(transform()->TransformPoint(center), {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

bool Physics::Overlap(const Collider& a, const Collider& b) {
    auto* sa = dynamic_cast<const SphereCollider*>(&a);
    auto* sb = dynamic_cast<const SphereCollider*>(&b);
    Bounds ba = a.bounds(), bb = b.bounds();
    if (sa && sb) {
        float r = ba.extents.x + bb.extents.x;
        return (ba.center - bb.center).sqrMagnitude() <= r * r;
    }
    if (sa || sb) {
        const Bounds& sphere = sa ? ba : bb;
        const Bounds& box = sa ? bb : ba;
        Vector3 p = box.ClosestPoint(sphere.center);
        return (p - sphere.center).sqrMagnitude() <= sphere.extents.x * sphere.extents.x;
    }
    return ba.Intersects(bb);
}

void Physics::Step() {
    auto& s = S();
    std::erase_if(s.colliders, [](const Ref<Collider>& r) { return !r; });
    std::set<std::pair<uint64_t, uint64_t>> now;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered, exited;
    auto list = s.colliders;
    for (auto& t : list) {
        if (!t || !t->isTrigger) continue;
        for (auto& o : list) {
            if (!o || o.get() == t.get() || o->gameObject() == t->gameObject()) continue;
            if (!Overlap(*t, *o)) continue;
            // The trigger comes first, so two triggers that overlap make two pairs and each hears
            // of the other.
            auto key = std::make_pair(t->instanceId(), o->instanceId());
            now.insert(key);
            if (!s.touching.count(key)) entered.emplace_back(t, o);
        }
    }
    // Ids are looked up in the current list, so a pair whose collider was disabled or destroyed
    // leaves the set without an exit call.
    for (auto& key : s.touching)
        if (!now.count(key))
            for (auto& t : list)
                if (t && t->instanceId() == key.first)
                    for (auto& o : list)
                        if (o && o->instanceId() == key.second) exited.emplace_back(t, o);
    s.touching = std::move(now);
    // The references are tested again before each call because an earlier handler may have
    // destroyed either collider.
    for (auto& [t, o] : entered)
        if (t && o) Notify(t.get(), o.get(), true);
    for (auto& [t, o] : exited)
        if (t && o) Notify(t.get(), o.get(), false);
}

}  // namespace Engine
