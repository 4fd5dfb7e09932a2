#include "ui/tween/TweenExtension.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/UIProgressBar.h"
#include "engine/widgets/UIWidget.h"

namespace Tavix {

Engine::Tween TweenExtension::TweenColor(Engine::UIWidget* widget, Engine::Color endValue, float duration) {
    if (!widget) return {};
    Engine::Ref<Engine::UIWidget> w(widget);
    Engine::Tween t = Engine::Tweens::To(
        std::function<Engine::Color()>([w] { return w ? w->color() : Engine::Color::white(); }),
        std::function<void(Engine::Color)>([w](Engine::Color c) {
            if (auto* p = w.get()) p->color(c);
        }),
        endValue, duration);
    t.SetTarget(widget);
    return t;
}

Engine::Tween TweenExtension::TweenFade(Engine::UIWidget* widget, float endValue, float duration) {
    if (!widget) return {};
    Engine::Ref<Engine::UIWidget> w(widget);
    Engine::Tween t = Engine::Tweens::To(std::function<float()>([w] { return w ? w->alpha() : 0.0f; }),
                                         std::function<void(float)>([w](float a) {
                                             if (auto* p = w.get()) p->alpha(a);
                                         }),
                                         endValue, duration);
    t.SetTarget(widget);
    return t;
}

Engine::Tween TweenExtension::TweenProgress(Engine::UIProgressBar* bar, float endValue, float duration) {
    if (!bar) return {};
    Engine::Ref<Engine::UIProgressBar> b(bar);
    Engine::Tween t = Engine::Tweens::To(std::function<float()>([b] { return b ? b->value() : 0.0f; }),
                                         std::function<void(float)>([b](float v) {
                                             if (auto* p = b.get()) p->value(v);
                                         }),
                                         endValue, duration);
    t.SetTarget(bar);
    return t;
}

}  // namespace Tavix
