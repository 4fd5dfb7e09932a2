#pragma once
#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace Engine {
class UIWidget;
class UIProgressBar;
}  // namespace Engine

namespace Tavix {

// Tween-library tweens on widgets: each reads the current value, moves it to the end value and
// writes every step back; the widget (or bar) is the tween's target.
struct TweenExtension final {
    TweenExtension() = delete;
    static Engine::Tween TweenColor(Engine::UIWidget* widget, Engine::Color endValue, float duration);
    static Engine::Tween TweenFade(Engine::UIWidget* widget, float endValue, float duration);
    static Engine::Tween TweenProgress(Engine::UIProgressBar* bar, float endValue, float duration);
};

}  // namespace Tavix
