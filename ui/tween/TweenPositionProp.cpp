#include "ui/tween/TweenPositionProp.h"

#include "engine/core/Transform.h"
#include "engine/widgets/UIRect.h"

namespace Tavix {

void TweenPositionProp::Awake() { rect_ = GetComponent<Engine::UIRect>(); }

Engine::Transform* TweenPositionProp::cachedTransform() const { return transform(); }

void TweenPositionProp::OnUpdate(float factor, bool /*isFinished*/) { value((1.0f - factor) * from + factor * to); }

float TweenPositionProp::AxisValue(int axis) const {
    Engine::Transform* t = cachedTransform();
    if (!t) return 0.0f;
    return (worldSpace ? t->position() : t->localPosition())[axis];
}

void TweenPositionProp::SetAxisValue(int axis, float v) {
    Engine::Transform* t = cachedTransform();
    if (!t) return;
    Engine::UIRect* r = rect();
    if (!r || !r->isAnchored() || worldSpace) {
        scratch_ = worldSpace ? t->position() : t->localPosition();
        scratch_[axis] = v;
        if (worldSpace)
            t->position(scratch_);
        else
            t->localPosition(scratch_);
        return;
    }
    float delta = v - t->localPosition()[axis];
    r->MoveRect(axis == 0 ? delta : 0.0f, axis == 1 ? delta : 0.0f);
}

}  // namespace Tavix
