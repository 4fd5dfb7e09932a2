#include "ui/binding/BindUIProgressBar.h"

#include <cmath>

#include "ui/tween/CountDuration.h"

namespace Tavix {

void BindUIProgressBar::OnValueChanged(float newValue) {
    float v = reversed ? 1.0f - newValue : newValue;
    if (std::isnan(v)) v = 0.0f;
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    Engine::UIProgressBar* bar = uiProgress.get();
    if (TweenProgressBar* tween = tweenProgress.get()) {
        if (!isInited) {
            tween->from = v;
            tween->to = v;
            tween->Sample(1.0f, true);
            isInited = true;
        } else {
            float current = tween->value();
            TweenProgressBar::Begin(tween->gameObject(),
                                    CountDuration(v - current, duration, amountPerDuration, durationMin, durationMax), v);
        }
    } else if (bar && bar->value() != v) {
        bar->value(v);
    }
    currValue = v;
}

}  // namespace Tavix
