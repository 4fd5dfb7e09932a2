/*
 * Fades the UIRect on its object by writing a blended alpha; without one, reads give 1 and writes
 * do nothing.
 */
#include "engine/widgets/TweenAlpha.h"

#include "engine/core/Mathf.h"

namespace Engine {

UIRect* TweenAlpha::rect() const { return GetComponent<UIRect>(); }

float TweenAlpha::value() const {
    UIRect* r = rect();
    return r ? r->alpha() : 1.0f;
}

void TweenAlpha::value(float v) {
    if (UIRect* r = rect()) r->alpha(v);
}

void TweenAlpha::OnUpdate(float factor, bool /*isFinished*/) { value(Mathf::LerpUnclamped(from, to, factor)); }

TweenAlpha* TweenAlpha::Begin(GameObject* go, float duration, float alpha, float delay) {
    auto* t = UITweener::Begin<TweenAlpha>(go, duration, delay);
    if (!t) return nullptr;
    // Starting from the current alpha avoids a jump when a fade replaces one that is half done.
    t->from = t->value();
    t->to = alpha;
    t->FinishIfInstant(duration);
    return t;
}

}  // namespace Engine
