#pragma once
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"

namespace Engine {

class Collider;

// Implemented by components that want to hear when another collider enters or leaves their
// object's trigger volume.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter(Collider* other) = 0;
    virtual void OnTriggerExit(Collider* other) = 0;
};

// A 3D collider volume. Overlaps with trigger colliders are checked every fixed step.
class Collider : public Component {
public:
    Vector3 center;
    bool isTrigger = false;
    virtual Bounds bounds() const = 0;
    void OnEnable() override;
    void OnDisable() override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    Bounds bounds() const override;
    bool Overlaps(const Collider& other) const;
};

class BoxCollider : public Collider {
public:
    Vector3 size{1, 1, 1};
    Bounds bounds() const override;
};

// Runs trigger detection in the world's fixed step; installed on first use of a collider.
struct Physics final {
    Physics() = delete;
    static void Step();
    static bool Overlap(const Collider& a, const Collider& b);
};

}  // namespace Engine
