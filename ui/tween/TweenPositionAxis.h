#pragma once
#include "ui/tween/TweenPositionProp.h"

namespace Tavix {

// Tweens one axis (0 x, 1 y) of its object's local (or world) position; Self is the tween type
// that Begin adds. An anchored widget in local space is moved with its anchors, so the anchors
// do not pull it back.
template <class Self, int Axis>
class TweenPositionAxis : public TweenPositionProp {
public:
    float value() const override { return AxisValue(Axis); }
    void value(float v) override { SetAxisValue(Axis, v); }

    // From the current value (in the space worldSpace already has) to pos.
    static Self* Begin(Engine::GameObject* go, float duration, float pos) {
        return BeginAxis<Self>(go, duration, pos, nullptr);
    }
    static Self* Begin(Engine::GameObject* go, float duration, float pos, bool worldSpace) {
        return BeginAxis<Self>(go, duration, pos, &worldSpace);
    }
};

}  // namespace Tavix
