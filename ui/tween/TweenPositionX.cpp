#include "ui/tween/TweenPositionX.h"

namespace Tavix {

float TweenPositionX::value() const { return AxisValue(0); }

void TweenPositionX::value(float v) { SetAxisValue(0, v); }

TweenPositionX* TweenPositionX::Begin(Engine::GameObject* go, float duration, float pos) {
    return BeginAxis<TweenPositionX>(go, duration, pos, nullptr);
}

TweenPositionX* TweenPositionX::Begin(Engine::GameObject* go, float duration, float pos, bool worldSpace) {
    return BeginAxis<TweenPositionX>(go, duration, pos, &worldSpace);
}

}  // namespace Tavix
