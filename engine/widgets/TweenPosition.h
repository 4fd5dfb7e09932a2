#pragma once
#include "engine/core/Vector3.h"
#include "engine/widgets/UITweener.h"

namespace Engine {

// Tweens its object's local (or world) position. An anchored widget in local space is moved
// with its anchors, so the anchors do not pull it back.
class TweenPosition : public UITweener {
public:
    Vector3 from;
    Vector3 to;
    bool worldSpace = false;

    Vector3 value() const;
    void value(Vector3 v);

    static TweenPosition* Begin(GameObject* go, float duration, Vector3 pos, float delay = 0.0f);
    static TweenPosition* Begin(GameObject* go, float duration, Vector3 pos, bool worldSpace);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    // Starts a begun tweener from where the object is now towards pos.
    static TweenPosition* Aim(TweenPosition* t, float duration, Vector3 pos);
};

}  // namespace Engine
