/*
 * Declares a scale tween whose two ends default to one, so until an end is set it holds the object
 * at unit scale, whatever scale it had before.
 */
#pragma once
#include "engine/core/Vector3.h"
#include "engine/widgets/UITweener.h"

namespace Engine {

// Tweens its object's local scale.
class TweenScale : public UITweener {
public:
    Vector3 from = Vector3::one();
    Vector3 to = Vector3::one();

    Vector3 value() const;
    void value(Vector3 v);

    static TweenScale* Begin(GameObject* go, float duration, Vector3 scale, float delay = 0.0f);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace Engine
