#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/widgets/UITweener.h"
#include "ui/tween/TweenBegin.h"

namespace Tavix {

// Tweens the value of a bar of type TBar (progress bar or slider) on the same object. Shared by
// TweenProgressBar and TweenSlider.
template <class TBar, class TSelf>
class TweenBarBase : public Engine::UITweener {
public:
    float from = 0.0f;
    float to = 0.0f;
    Engine::Ref<TBar> slider;

    // Reads the bar's value; writing sets the tween factor and the bar to the number.
    float value() const {
        TBar* b = slider.get();
        return b ? b->value() : 0.0f;
    }
    void value(float v) {
        tweenFactor(v);
        if (TBar* b = slider.get()) b->value(v);
    }

    void Awake() override {
        if (!slider) slider = GetComponent<TBar>();
        if (TBar* b = slider.get()) b->value(from);
    }
    // Leaving play puts the bar at its end.
    void OnDisable() override {
        Sample(1.0f, true);
        enabled(false);
    }

    static TSelf* Begin(Engine::GameObject* go, float duration, float from, float to) {
        TSelf* tw = Start(go, duration);
        if (!tw) return nullptr;
        tw->value(from);
        tw->from = from;
        tw->to = to;
        return TweenBegin::FinishIfInstant(tw, duration);
    }
    static TSelf* Begin(Engine::GameObject* go, float duration, float to) {
        TSelf* tw = Start(go, duration);
        if (!tw) return nullptr;
        tw->from = tw->value();
        tw->to = to;
        return TweenBegin::FinishIfInstant(tw, duration);
    }
    static TSelf* Begin(TBar* bar, float duration, float to) {
        if (!bar) return nullptr;
        TSelf* tw = Start(bar->gameObject(), duration);
        if (!tw) return nullptr;
        tw->slider = bar;
        tw->from = bar->value();
        tw->to = to;
        return TweenBegin::FinishIfInstant(tw, duration);
    }
    // The duration follows the distance at `speed` per second, between 0.1 s and maxDuration;
    // a negative speed puts the bar at its end at once.
    static TSelf* Begin(TBar* bar, float to, float speed, float maxDuration) {
        if (!bar) return nullptr;
        TSelf* tw = Start(bar->gameObject(), 1.0f);
        if (!tw) return nullptr;
        tw->slider = bar;
        tw->from = bar->value();
        tw->to = to;
        // A speed of 0 never arrives: it takes the longest duration allowed.
        float wanted = speed != 0.0f ? std::fabs(to - tw->from) / speed : maxDuration;
        tw->duration = std::max(0.1f, std::min(wanted, maxDuration));
        if (speed < 0.0f) {
            tw->Sample(1.0f, true);
            tw->enabled(false);
        }
        return tw;
    }

protected:
    void OnUpdate(float factor, bool /*isFinished*/) override {
        if (TBar* b = slider.get()) b->value(Engine::Mathf::Lerp(from, to, Engine::Mathf::Clamp01(factor)));
    }

private:
    // A tweener made here must not reset the bar it is about to read: the value it had survives.
    static TSelf* Start(Engine::GameObject* go, float duration) {
        if (!go) return nullptr;
        TBar* bar = go->GetComponent<TBar>();
        float keep = bar ? bar->value() : 0.0f;
        TSelf* tw = UITweener::Begin<TSelf>(go, duration);
        if (tw && bar) bar->value(keep);
        return tw;
    }
};

}  // namespace Tavix
