#pragma once
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Tavix {

// Tween-library helpers: the global time scale, delayed calls in real time, and the framework's
// ease numbers (0 linear; 1 to 30 the In, Out and InOut forms of Sine, Quad, Cubic, Quart, Quint,
// Expo, Circ, Elastic, Back and Bounce, in that order).
struct TweenUtil final {
    TweenUtil() = delete;
    static Engine::Tween TweenTimeScale(float timeScale, float duration);
    // Calls back once after `delay` seconds of real time, also while the time scale is 0.
    static Engine::Tween DelayCall(float delay, std::function<void()> callback);
    static Engine::Tween DelayedCall(float delay, std::function<void()> callback);
    static int ConvertEaseType(Engine::Ease ease);
    static Engine::Ease ConvertEaseType(int ease);
};

}  // namespace Tavix
