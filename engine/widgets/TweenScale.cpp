/*
 * Reads and writes the transform's local scale. Begin starts from the scale found there and
 * returns null when it gets no tween.
 */
#include "engine/widgets/TweenScale.h"

#include "engine/core/Transform.h"

namespace Engine {

Vector3 TweenScale::value() const { return transform()->localScale(); }
void TweenScale::value(Vector3 v) { transform()->localScale(v); }

// The factor is not clamped, so 1.1 between 1 and 2 gives 2.1.
void TweenScale::OnUpdate(float f, bool /*isFinished*/) { value(Vector3::LerpUnclamped(from, to, f)); }

TweenScale* TweenScale::Begin(GameObject* go, float duration, Vector3 scale, float delay) {
    auto* t = UITweener::Begin<TweenScale>(go, duration, delay);
    if (!t) return nullptr;
    t->from = t->value();
    t->to = scale;
    t->FinishIfInstant(duration);
    return t;
}

}  // namespace Engine
