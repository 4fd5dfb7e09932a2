/*
 * Animates a widget's height in whole units, reading 0 when the object has no widget.
 */
#include "engine/widgets/TweenHeight.h"

#include <cmath>

#include "engine/widgets/UIWidget.h"

namespace Engine {

int TweenHeight::value() const {
    auto* w = GetComponent<UIWidget>();
    return w ? w->height() : 0;
}

void TweenHeight::value(int v) {
    if (auto* w = GetComponent<UIWidget>()) w->height(v);
}

void TweenHeight::OnUpdate(float f, bool /*isFinished*/) {
    // Rounds to the nearest unit: from 10 to 13 at f 0.5 is 11.5, which gives 12 where a plain
    // cast would give 11.
    value(static_cast<int>(std::lround(static_cast<float>(from) + static_cast<float>(to - from) * f)));
}

TweenHeight* TweenHeight::Begin(GameObject* go, float duration, int height, float delay) {
    auto* t = UITweener::Begin<TweenHeight>(go, duration, delay);
    if (!t) return nullptr;
    t->from = t->value();
    t->to = height;
    t->FinishIfInstant(duration);
    return t;
}

}  // namespace Engine
