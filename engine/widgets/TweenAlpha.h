#pragma once
#include "engine/widgets/UIRect.h"
#include "engine/widgets/UITweener.h"

namespace Engine {

// Tweens the alpha of the widget or panel on its object.
class TweenAlpha : public UITweener {
public:
    float from = 1.0f;
    float to = 1.0f;

    float value() const;
    void value(float v);

    static TweenAlpha* Begin(GameObject* go, float duration, float alpha, float delay = 0.0f);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    UIRect* rect() const;
};

}  // namespace Engine
