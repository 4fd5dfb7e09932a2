/*
 * Moves an object between two positions, in local or world space as worldSpace says, with a
 * separate path for anchored rects in local space.
 */
#include "engine/widgets/TweenPosition.h"

#include "engine/core/Transform.h"
#include "engine/widgets/UIRect.h"

namespace Engine {

Vector3 TweenPosition::value() const { return worldSpace ? transform()->position() : transform()->localPosition(); }

void TweenPosition::value(Vector3 v) {
    auto* rect = GetComponent<UIRect>();
    if (rect && rect->isAnchored() && !worldSpace) {
        Vector3 p = transform()->localPosition();
        // MoveRect takes an offset, not a position: from x 10 to a wanted 25 it is passed 15.
        rect->MoveRect(v.x - p.x, v.y - p.y);
        // Read again after the move so that x and y keep what MoveRect produced while z is set.
        Vector3 q = transform()->localPosition();
        transform()->localPosition({q.x, q.y, v.z});
    } else if (worldSpace) {
        transform()->position(v);
    } else {
        transform()->localPosition(v);
    }
}

void TweenPosition::OnUpdate(float f, bool /*isFinished*/) { value(Vector3::LerpUnclamped(from, to, f)); }

// Leaves worldSpace as the tweener has it, and pos is taken in that space.
TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vector3 pos, float delay) {
    return Aim(UITweener::Begin<TweenPosition>(go, duration, delay), duration, pos);
}

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vector3 pos, bool worldSpace) {
    auto* t = UITweener::Begin<TweenPosition>(go, duration, 0.0f);
    if (t) t->worldSpace = worldSpace;  // before the start is read, so it is read in that space
    return Aim(t, duration, pos);
}

TweenPosition* TweenPosition::Aim(TweenPosition* t, float duration, Vector3 pos) {
    if (!t) return nullptr;
    t->from = t->value();
    t->to = pos;
    t->FinishIfInstant(duration);
    return t;
}

}  // namespace Engine
