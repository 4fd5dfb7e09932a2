#include "ui/TweenPositionY.h"

#include "engine/core/Transform.h"
#include "engine/widgets/UIRect.h"
#include "ui/TweenBegin.h"

namespace Tavix {

float TweenPositionY::value() const {
    Engine::Transform* t = cachedTransform();
    if (!t) return 0.0f;
    return worldSpace ? t->position().y : t->localPosition().y;
}

void TweenPositionY::value(float v) {
    Engine::Transform* t = cachedTransform();
    if (!t) return;
    Engine::UIRect* r = rect();
    if (!r || !r->isAnchored() || worldSpace) {
        scratch_ = worldSpace ? t->position() : t->localPosition();
        scratch_.y = v;
        if (worldSpace)
            t->position(scratch_);
        else
            t->localPosition(scratch_);
        return;
    }
    Engine::Vector3 p = t->localPosition();
    r->MoveRect(0.0f, v - p.y);
}

TweenPositionY* TweenPositionY::Begin(Engine::GameObject* go, float duration, float pos) {
    auto* tw = UITweener::Begin<TweenPositionY>(go, duration);
    if (!tw) return nullptr;
    tw->from = tw->value();
    tw->to = pos;
    return TweenBegin::FinishIfInstant(tw, duration);
}

TweenPositionY* TweenPositionY::Begin(Engine::GameObject* go, float duration, float pos, bool worldSpace) {
    auto* tw = UITweener::Begin<TweenPositionY>(go, duration);
    if (!tw) return nullptr;
    tw->worldSpace = worldSpace;
    tw->from = tw->value();
    tw->to = pos;
    return TweenBegin::FinishIfInstant(tw, duration);
}

}  // namespace Tavix
