#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine {

class UICamera;
class UIPanel;

// Base of widgets and panels: a rectangle in its object's local space with an alpha that
// multiplies down the hierarchy, and anchors that tie its edges to another rectangle.
class UIRect : public Component {
public:
    // One edge's anchor: a target object, a relative position on the target's matching axis
    // (0 = its left/bottom edge, 1 = its right/top edge) and an absolute offset in units.
    struct AnchorPoint {
        Ref<Transform> target;
        float relative = 0.0f;
        float absolute = 0.0f;
        void Set(Transform* t, float rel, float abs) {
            target = t;
            relative = rel;
            absolute = abs;
        }
    };

    AnchorPoint leftAnchor, rightAnchor, bottomAnchor, topAnchor;

    // Own alpha, and the alpha after the parents' alphas are applied.
    virtual float alpha() const = 0;
    virtual void alpha(float a) = 0;
    virtual float finalAlpha() const;

    // Corners in world space, in the order bottom-left, top-left, top-right, bottom-right.
    virtual std::array<Vector3, 4> worldCorners() const = 0;
    // Corners in local space, same order.
    virtual std::array<Vector3, 4> localCorners() const = 0;

    // Nearest rectangle on a parent object (its alpha multiplies ours), or null.
    UIRect* parentRect() const;

    bool isAnchored() const {
        return static_cast<bool>(leftAnchor.target) || static_cast<bool>(rightAnchor.target) ||
               static_cast<bool>(bottomAnchor.target) || static_cast<bool>(topAnchor.target);
    }
    // Anchors every edge to the target's matching edge with absolute offsets.
    void SetAnchor(GameObject* target, float left, float bottom, float right, float top);
    void SetAnchor(Transform* target);
    void ResetAnchors();
    // Applies the anchors now (also done each frame while anchored).
    void UpdateAnchors();
    // Moves the rectangle and its anchors by (x, y) units.
    void MoveRect(float x, float y);

    // The edges of a target's rectangle as seen from `relativeTo`'s local space:
    // left, bottom, right, top. A target without a rectangle gives its position.
    static std::array<float, 4> GetSides(Transform* target, const Transform* relativeTo);

    void Update() override;
    bool LookFollowsTransform() const override { return true; }

protected:
    // Places the rectangle so that its edges are at the given values in the parent's space.
    virtual void OnAnchor(float left, float bottom, float right, float top) = 0;
    // Rectangle edges, in the space of `relativeTo` (used when others anchor to this).
    virtual std::array<float, 4> GetSidesIn(const Transform* relativeTo) const;

private:
    // parentRect as of the world's structure version parentRectAt_ (0: not looked up yet).
    mutable UIRect* parentRect_ = nullptr;
    mutable uint64_t parentRectAt_ = 0;
};

}  // namespace Engine
