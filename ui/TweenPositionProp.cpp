#include "ui/TweenPositionProp.h"

#include "engine/core/Transform.h"
#include "engine/widgets/UIRect.h"

namespace Tavix {

void TweenPositionProp::Awake() { rect_ = GetComponent<Engine::UIRect>(); }

Engine::Transform* TweenPositionProp::cachedTransform() const { return transform(); }

void TweenPositionProp::OnUpdate(float factor, bool /*isFinished*/) { value((1.0f - factor) * from + factor * to); }

}  // namespace Tavix
