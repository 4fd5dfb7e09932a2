#pragma once
#include "ui/tween/TweenPositionProp.h"

namespace Tavix {

// Tweens the y of its object's local (or world) position. An anchored widget in local space
// is moved with its anchors, so the anchors do not pull it back.
class TweenPositionY : public TweenPositionProp {
public:
    float value() const override;
    void value(float v) override;

    // From the current y (in the space worldSpace already has) to pos.
    static TweenPositionY* Begin(Engine::GameObject* go, float duration, float pos);
    static TweenPositionY* Begin(Engine::GameObject* go, float duration, float pos, bool worldSpace);
};

}  // namespace Tavix
