/*
 * Advances a factor by time, shapes it and hands it to the subclass through OnUpdate. The raw
 * factor and direction carry over from frame to frame, while shaping affects only the value passed
 * on. Being enabled is what makes a tweener run: Play, Toggle and Restart enable it, and Update
 * disables it when a Once run ends. Clearing started_ makes the next update measure the delay
 * again.
 */
#include "engine/widgets/UITweener.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/core/World.h"

namespace Engine {

UITweener* UITweener::current = nullptr;

float UITweener::amountPerDelta() const {
    float a = duration > 0.0f ? 1.0f / duration : 1000.0f;
    return dir_ < 0 ? -a : a;
}

void UITweener::amountPerDelta(float a) {
    dir_ = a < 0.0f ? -1 : 1;
    float m = std::fabs(a);
    duration = m > 0.0f ? 1.0f / m : 0.0f;
}

void UITweener::tweenFactor(float f) { factor_ = Mathf::Clamp01(f); }

void UITweener::Play(bool forward) {
    dir_ = forward ? 1 : -1;
    // A running tweener only changes direction, keeping its factor and skipping the delay. An idle
    // one waits out the delay again, also from its present factor.
    if (!enabled()) {
        started_ = false;
        enabled(true);
    }
}

void UITweener::Toggle() {
    // At factor 0 there is nothing to reverse into, so it plays forward.
    if (factor_ > 0.0f)
        dir_ = -dir_;
    else
        dir_ = 1;
    enabled(true);
}

void UITweener::ResetToBeginning() {
    started_ = false;
    factor_ = dir_ < 0 ? 1.0f : 0.0f;
    Sample(factor_, false);
}

// Applies nothing itself: the property keeps its value until the next update. The method and the
// finished list stay as they were.
void UITweener::Restart(float d, float dl) {
    started_ = false;
    duration = d;
    delay = dl;
    factor_ = 0.0f;
    dir_ = 1;
    style = Style::Once;
    enabled(true);
}

float UITweener::Shape(float f) const {
    constexpr float pi = Mathf::PI;
    // Bounces share the tween library's curve.
    auto bounce = [](float v) { return Easing::Evaluate(Ease::OutBounce, v); };
    switch (method) {
        case Method::EaseIn: return 1.0f - std::sin(0.5f * pi * (1.0f - f));
        case Method::EaseOut: return std::sin(0.5f * pi * f);
        // Slow at both ends: 0.25 becomes about 0.09, 0.5 stays 0.5.
        case Method::EaseInOut: return f - std::sin(2.0f * pi * f) / (2.0f * pi);
        case Method::BounceIn: return 1.0f - bounce(1.0f - f);
        case Method::BounceOut: return bounce(f);
        case Method::Linear: break;
    }
    return f;
}

void UITweener::Sample(float factor, bool isFinished) { OnUpdate(Shape(factor), isFinished); }

void UITweener::AddOnFinished(EventDelegate::Callback cb, bool oneShot) {
    onFinished.push_back(EventDelegate(std::move(cb), oneShot));
}

void UITweener::SetOnFinished(EventDelegate::Callback cb) { EventDelegate::Set(onFinished, std::move(cb)); }

void UITweener::Finish(bool disable) {
    // Disabling comes before the listeners, so one that plays the tweener again leaves it running.
    if (disable) enabled(false);
    // Keeps the tweener alive while its listeners run (one of them may destroy it).
    auto keep = shared_from_this();
    UITweener* before = current;
    current = this;
    EventDelegate::Execute(onFinished);
    current = before;
}

void UITweener::Update() {
    World::Get().KeepAwake();  // enabled means running (or waiting out its delay)
    float delta = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    float time = ignoreTimeScale ? Time::unscaledTime() : Time::time();
    if (!started_) {
        started_ = true;
        startTime_ = time + delay;
        // The frame that starts the tweener counts from now, not from the frame's beginning.
        if (delay > 0.0f) return;
    }
    if (time < startTime_) return;

    // Without a duration one update covers the whole range.
    factor_ += duration > 0.0f ? amountPerDelta() * delta : (dir_ < 0 ? -1.0f : 1.0f);
    bool reachedEnd = false;
    if (style == Style::Loop) {
        if (factor_ > 1.0f || factor_ < 0.0f) {
            // Keeps the overshoot so the pace stays even: 1.25 becomes 0.25, and in reverse -0.25
            // becomes 0.75.
            factor_ -= std::floor(factor_);
            reachedEnd = true;
        }
    } else if (style == Style::PingPong) {
        if (factor_ > 1.0f) {
            // Reflects the overshoot back into the range: 1.25 becomes 0.75, now heading down.
            factor_ = 1.0f - (factor_ - std::floor(factor_));
            dir_ = -1;
            reachedEnd = true;
        } else if (factor_ < 0.0f) {
            factor_ = -factor_;
            factor_ -= std::floor(factor_);
            dir_ = 1;
            reachedEnd = true;
        }
    }

    if (style == Style::Once && (duration <= 0.0f || (dir_ > 0 && factor_ >= 1.0f) || (dir_ < 0 && factor_ <= 0.0f))) {
        // Clamped so that the last sample lands exactly on the end value, however long the frame
        // was.
        factor_ = Mathf::Clamp01(factor_);
        Sample(factor_, true);
        Finish(true);
        return;
    }
    Sample(factor_, false);
    if (reachedEnd) Finish(false);
}

}  // namespace Engine
