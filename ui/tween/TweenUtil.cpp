#include "ui/tween/TweenUtil.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace Tavix {
namespace {
constexpr int kFirst = static_cast<int>(Engine::Ease::InSine);
constexpr int kLast = static_cast<int>(Engine::Ease::InOutBounce);
}  // namespace

Engine::Tween TweenUtil::TweenTimeScale(float timeScale, float duration) {
    return Engine::Tweens::Float(Engine::Time::timeScale(), timeScale, duration,
                                 [](float v) { Engine::Time::timeScale(v); });
}

Engine::Tween TweenUtil::DelayCall(float delay, std::function<void()> callback) {
    return Engine::Tweens::DelayedCall(delay, std::move(callback), true);
}

Engine::Tween TweenUtil::DelayedCall(float delay, std::function<void()> callback) {
    return DelayCall(delay, std::move(callback));
}

int TweenUtil::ConvertEaseType(Engine::Ease ease) {
    int k = static_cast<int>(ease);
    return k >= kFirst && k <= kLast ? k - kFirst + 1 : 0;
}

Engine::Ease TweenUtil::ConvertEaseType(int ease) {
    if (ease < 1 || ease > kLast - kFirst + 1) return Engine::Ease::Linear;
    return static_cast<Engine::Ease>(ease - 1 + kFirst);
}

}  // namespace Tavix
