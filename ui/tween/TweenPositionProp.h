#pragma once
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/widgets/UIRect.h"
#include "engine/widgets/UITweener.h"

namespace Tavix {

// Tweens one float of its object's position from `from` to `to` (unclamped blend, so eases that
// overshoot overshoot). The base keeps a plain value; the X and Y forms move the object.
class TweenPositionProp : public Engine::UITweener {
public:
    float from = 0.0f;
    float to = 0.0f;
    bool worldSpace = false;

    virtual float value() const { return value_; }
    virtual void value(float v) { value_ = v; }

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { value(from); }
    void SetCurrentValueToEnd() { value(to); }

    void Awake() override;

protected:
    void OnUpdate(float factor, bool isFinished) override;
    Engine::Transform* cachedTransform() const;
    // The widget rectangle on the same object, or null.
    Engine::UIRect* rect() const { return rect_.get(); }
    // One axis (0 x, 1 y) of the position in the tween's space; writing moves an anchored widget
    // in local space with its anchors, so the anchors do not pull it back.
    float AxisValue(int axis) const;
    void SetAxisValue(int axis, float v);
    // Starts a tween of type T from the current value to pos.
    template <class T>
    static T* BeginAxis(Engine::GameObject* go, float duration, float pos, const bool* worldSpace);

    Engine::Vector3 scratch_;

private:
    float value_ = 0.0f;
    Engine::Ref<Engine::UIRect> rect_;
};

}  // namespace Tavix

#include "ui/tween/TweenBegin.h"

namespace Tavix {

template <class T>
T* TweenPositionProp::BeginAxis(Engine::GameObject* go, float duration, float pos, const bool* worldSpace) {
    auto* tw = Engine::UITweener::Begin<T>(go, duration);
    if (!tw) return nullptr;
    if (worldSpace) tw->worldSpace = *worldSpace;
    tw->from = tw->value();
    tw->to = pos;
    return TweenBegin::FinishIfInstant(tw, duration);
}

}  // namespace Tavix
