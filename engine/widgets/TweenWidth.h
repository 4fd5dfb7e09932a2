#pragma once
#include "engine/widgets/UITweener.h"

namespace Engine {

// Tweens the width of the widget on its object.
class TweenWidth : public UITweener {
public:
    int from = 100;
    int to = 100;

    int value() const;
    void value(int v);

    static TweenWidth* Begin(GameObject* go, float duration, int width, float delay = 0.0f);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace Engine
