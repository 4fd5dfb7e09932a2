#pragma once
#include "ui/tween/TweenPositionProp.h"

namespace Tavix {

// Tweens the x of its object's local (or world) position. An anchored widget in local space
// is moved with its anchors, so the anchors do not pull it back.
class TweenPositionX : public TweenPositionProp {
public:
    float value() const override;
    void value(float v) override;

    // From the current x (in the space worldSpace already has) to pos.
    static TweenPositionX* Begin(Engine::GameObject* go, float duration, float pos);
    static TweenPositionX* Begin(Engine::GameObject* go, float duration, float pos, bool worldSpace);
};

}  // namespace Tavix
