#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/EventDelegate.h"

namespace Engine {

// Animates one property of its object: a factor runs from 0 to 1 over `duration` seconds after
// `delay`, shaped by `method`, and OnUpdate applies it. Once stops at the end (running the
// finished list and disabling itself); Loop starts over; PingPong turns around, running the
// finished list at each end. Time is unscaled unless ignoreTimeScale is cleared.
class UITweener : public Component {
public:
    enum class Style { Once = 0, Loop = 1, PingPong = 2 };
    enum class Method { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };

    Method method = Method::Linear;
    Style style = Style::Once;
    float delay = 0.0f;
    float duration = 1.0f;
    bool ignoreTimeScale = true;
    // Tweeners of one group play together when driven by group (0 is the default group).
    int tweenGroup = 0;
    std::vector<EventDelegate> onFinished;

    // The tweener whose finished list is running.
    static UITweener* current;

    // Factor 0..1 before shaping.
    float tweenFactor() const { return factor_; }
    void tweenFactor(float f);
    // Factor change per second, signed by the direction of play.
    float amountPerDelta() const;
    // Sets the speed and direction; the duration becomes 1 / |a|.
    void amountPerDelta(float a);
    // +1 forward, -1 in reverse.
    int direction() const { return amountPerDelta() < 0.0f ? -1 : 1; }

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Plays in the other direction.
    void Toggle();
    // Back to the start of the current direction: next update restarts the delay there.
    void ResetToBeginning();
    // Applies a factor now (shaped by the method).
    void Sample(float factor, bool isFinished);

    // Adds a listener to the finished list; a one-shot one runs once and leaves.
    void AddOnFinished(EventDelegate::Callback cb, bool oneShot = false);
    void SetOnFinished(EventDelegate::Callback cb);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // Gets or adds a tweener of type T and starts it over: factor 0, this duration, no delay,
    // style once, forward. Null when the component cannot be added.
    template <class T>
    static T* Begin(GameObject* go, float duration, float delay = 0.0f) {
        if (!go || go->isDestroyed()) return nullptr;
        T* comp = nullptr;
        for (T* t : go->GetComponents<T>())
            if (t->tweenGroup == 0) {
                comp = t;
                break;
            }
        if (!comp) {
            comp = go->AddComponent<T>();
            if (!comp) return nullptr;
        }
        comp->Restart(duration, delay);
        return comp;
    }

    void Update() override;

protected:
    // Applies a shaped factor to the property.
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    void Restart(float duration, float delay);
    // A zero or negative duration lands on the end value at once and leaves the tweener idle.
    void FinishIfInstant(float duration) {
        if (duration > 0.0f) return;
        Sample(1.0f, true);
        enabled(false);
    }

private:
    float Shape(float f) const;
    void Finish(bool disable);

    bool started_ = false;
    float startTime_ = 0.0f;
    float factor_ = 0.0f;
    int dir_ = 1;
};

}  // namespace Engine
