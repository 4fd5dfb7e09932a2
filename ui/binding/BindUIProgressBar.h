#pragma once
#include "engine/widgets/UIProgressBar.h"
#include "ui/binding/DataSetter.h"
#include "ui/tween/TweenProgressBar.h"

namespace Tavix {

// Shows a float (1 - value when reversed, clamped to 0..1) on a progress bar, run by a tween when
// one is attached (the first value jumps, later ones run).
class BindUIProgressBar : public DataSetter<float> {
public:
    Engine::Ref<Engine::UIProgressBar> uiProgress;
    Engine::Ref<TweenProgressBar> tweenProgress;
    bool reversed = false;
    float duration = 1.0f;
    float amountPerDuration = 0.0f;
    float durationMin = 0.3f;
    float durationMax = 2.1f;

    bool isInited = false;
    float currValue = 0.0f;

protected:
    void OnValueChanged(float newValue) override;
};

}  // namespace Tavix
