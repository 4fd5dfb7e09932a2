#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/widgets/UITweener.h"

namespace Engine {

// Tweens its object's local rotation between two sets of Euler angles (degrees).
class TweenRotation : public UITweener {
public:
    Vector3 from;
    Vector3 to;

    Quaternion value() const;
    void value(Quaternion q);

    static TweenRotation* Begin(GameObject* go, float duration, Vector3 eulerDegrees, float delay = 0.0f);
    void SetStartToCurrentValue() override { from = value().eulerAngles(); }
    void SetEndToCurrentValue() override { to = value().eulerAngles(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace Engine
