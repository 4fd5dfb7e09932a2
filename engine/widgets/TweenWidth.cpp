/*
 * Drives a widget's width in whole units; without a widget, reads give 0 and writes do nothing.
 */
#include "engine/widgets/TweenWidth.h"

#include <cmath>

#include "engine/widgets/UIWidget.h"

namespace Engine {

int TweenWidth::value() const {
    auto* w = GetComponent<UIWidget>();
    return w ? w->width() : 0;
}

void TweenWidth::value(int v) {
    if (auto* w = GetComponent<UIWidget>()) w->width(v);
}

void TweenWidth::OnUpdate(float f, bool /*isFinished*/) {
    // Rounds instead of truncating: from 100 to 201 at factor 0.5 is 150.5, which becomes 151.
    value(static_cast<int>(std::lround(static_cast<float>(from) + static_cast<float>(to - from) * f)));
}

TweenWidth* TweenWidth::Begin(GameObject* go, float duration, int width, float delay) {
    auto* t = UITweener::Begin<TweenWidth>(go, duration, delay);
    if (!t) return nullptr;
    t->from = t->value();
    t->to = width;
    t->FinishIfInstant(duration);
    return t;
}

}  // namespace Engine
