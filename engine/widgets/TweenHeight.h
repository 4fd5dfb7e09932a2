#pragma once
#include "engine/widgets/UITweener.h"

namespace Engine {

// Tweens the height of the widget on its object.
class TweenHeight : public UITweener {
public:
    int from = 100;
    int to = 100;

    int value() const;
    void value(int v);

    static TweenHeight* Begin(GameObject* go, float duration, int height, float delay = 0.0f);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace Engine
