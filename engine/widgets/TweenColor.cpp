/*
 * Blends a widget's colour between two ends, starting from the colour it has when Begin is called.
 */
#include "engine/widgets/TweenColor.h"

#include "engine/widgets/UIWidget.h"

namespace Engine {

Color TweenColor::value() const {
    auto* w = GetComponent<UIWidget>();
    return w ? w->color() : Color::white();
}

void TweenColor::value(Color c) {
    if (auto* w = GetComponent<UIWidget>()) w->color(c);
}

void TweenColor::OnUpdate(float f, bool /*isFinished*/) {
    // Channels blend separately and unclamped: red from 0.2 to 0.6 gives 0.4 at f 0.5 and 0.64 at
    // 1.1.
    value({from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f, from.b + (to.b - from.b) * f,
           from.a + (to.a - from.a) * f});
}

TweenColor* TweenColor::Begin(GameObject* go, float duration, Color color, float delay) {
    auto* t = UITweener::Begin<TweenColor>(go, duration, delay);
    if (!t) return nullptr;
    t->from = t->value();
    t->to = color;
    t->FinishIfInstant(duration);
    return t;
}

}  // namespace Engine
