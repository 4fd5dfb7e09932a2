#include "ui/tween/TweenPositionY.h"

namespace Tavix {

float TweenPositionY::value() const { return AxisValue(1); }

void TweenPositionY::value(float v) { SetAxisValue(1, v); }

TweenPositionY* TweenPositionY::Begin(Engine::GameObject* go, float duration, float pos) {
    return BeginAxis<TweenPositionY>(go, duration, pos, nullptr);
}

TweenPositionY* TweenPositionY::Begin(Engine::GameObject* go, float duration, float pos, bool worldSpace) {
    return BeginAxis<TweenPositionY>(go, duration, pos, &worldSpace);
}

}  // namespace Tavix
