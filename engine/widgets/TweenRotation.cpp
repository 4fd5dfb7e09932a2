/*
 * Turns an object between two sets of Euler angles in local space, starting from its current
 * rotation.
 */
#include "engine/widgets/TweenRotation.h"

#include "engine/core/Transform.h"

namespace Engine {

Quaternion TweenRotation::value() const { return transform()->localRotation(); }
void TweenRotation::value(Quaternion q) { transform()->localRotation(q); }

void TweenRotation::OnUpdate(float f, bool /*isFinished*/) {
    // Blending angles rather than quaternions lets 0 to 360 make a full turn, though both ends are
    // the same orientation.
    value(Quaternion::Euler(Vector3::LerpUnclamped(from, to, f)));
}

TweenRotation* TweenRotation::Begin(GameObject* go, float duration, Vector3 eulerDegrees, float delay) {
    auto* t = UITweener::Begin<TweenRotation>(go, duration, delay);
    if (!t) return nullptr;
    t->from = t->value().eulerAngles();
    t->to = eulerDegrees;
    t->FinishIfInstant(duration);
    return t;
}

}  // namespace Engine
