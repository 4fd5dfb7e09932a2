/*
 * Moves an object a fraction of its remaining distance on each update, then disables itself and
 * calls back on arrival. Begin retargets the spring already on the object if there is one. Advance
 * does the moving, on unscaled time.
 */
#include "engine/widgets/SpringPanel.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/widgets/UIScrollView.h"

namespace Engine {

SpringPanel* SpringPanel::current = nullptr;

SpringPanel* SpringPanel::Begin(GameObject* go, Vector3 pos, float strength) {
    if (!go) return nullptr;
    auto* sp = go->GetOrAddComponent<SpringPanel>();
    sp->target = pos;
    sp->strength = strength;
    // Drops the callback of an earlier run, so set onFinished after Begin, not before.
    sp->onFinished = nullptr;
    sp->enabled(true);
    return sp;
}

void SpringPanel::Stop(GameObject* go) {
    if (!go) return;
    if (auto* sp = go->GetComponent<SpringPanel>()) sp->enabled(false);
}

void SpringPanel::Update() { Advance(Time::unscaledDeltaTime()); }

void SpringPanel::Advance(float delta) {
    Transform* t = transform();
    Vector3 before = t->localPosition();
    // Exponential approach: frame-rate independent, never overshoots.
    float k = 1.0f - std::exp(-std::max(0.0f, strength) * std::max(0.0f, delta));
    // Strength 10 and delta 0.1 give k of about 0.63, so 100 units left become about 37.
    Vector3 after = Vector3::LerpUnclamped(before, target, k);
    bool arrived = (after - target).sqrMagnitude() < 0.0001f;  // within 0.01 units
    if (arrived) after = target;
    Vector3 offset = after - before;
    if (auto* sv = GetComponent<UIScrollView>())
        sv->MoveRelative(offset);
    else
        t->localPosition(after);
    if (!arrived) return;
    // Disabled before the callback, so that a Begin made inside it stays in effect.
    enabled(false);
    if (onFinished) {
        auto keep = shared_from_this();
        SpringPanel* before2 = current;
        current = this;
        // Copied because Begin inside the callback clears onFinished while it runs; keep holds
        // this object alive meanwhile.
        auto cb = onFinished;
        cb();
        current = before2;
    }
}

}  // namespace Engine
