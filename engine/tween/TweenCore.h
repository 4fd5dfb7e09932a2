#pragma once
// Internal state of tweens, shared by the tween sources and the value-tween templates.
// Game code uses Tween, Sequence and Tweens instead.
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/tween/EaseCurve.h"

namespace Engine {

enum class LoopType { Restart, Yoyo };

namespace detail {

class SequenceCore;

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float delay = 0.0f;
    float duration = 0.0f;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    EaseCurve ease;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    // Target: an identity for kill-by-target, and a weak handle when the target is an engine object,
    // so that a destroyed target ends the tween before anything touches it.
    const void* targetId = nullptr;
    std::weak_ptr<const Object> targetRef;
    bool guarded = false;

    // Progress.
    float position = 0.0f;  // elapsed time, loops included, delay excluded
    float delayElapsed = 0.0f;
    bool delayDone = false;
    bool started = false;   // start values captured
    bool playing = true;
    bool completed = false;
    bool killed = false;
    bool completing = false;  // inside Kill(true): a kill from its own callbacks adds nothing
    SequenceCore* parent = nullptr;  // set once the tween is part of a sequence (which owns it)

    float TotalDuration() const {
        return loops < 0 ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
    }
    // The time a tween takes inside a sequence: its delay and all its loops.
    float SpanInSequence() const { return delay + TotalDuration(); }
    int CompletedLoops() const;
    bool TargetGone() const;
    bool alive() const { return !killed && !TargetGone(); }

    // Moves to a position (loops included), applies the value and runs the callbacks.
    void SeekTo(float p);
    // One frame of a free-standing tween.
    void Tick(float dt);
    // Completes (when asked) and ends the tween; a tween inside a sequence is left to its sequence.
    void Kill(bool complete);
    // Marks this tween and everything it owns as ended, without callbacks.
    virtual void MarkKilled() { killed = true; }

protected:
    // Captures start values when the tween first starts.
    virtual void Startup() {}
    // Applies the tween at a time within one loop (0..duration), already mirrored for yoyo loops.
    virtual void Apply(float loopTime, int loopIndex) = 0;
    float EasedFraction(float loopTime) const {
        return ease.Evaluate(duration > 0.0f ? loopTime / duration : 1.0f);
    }
};

inline float LerpValue(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 LerpValue(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
inline Vector3 LerpValue(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Color LerpValue(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A tween of a value read once through a getter at its start and written through a setter.
template <class T>
class ValueTweenCore final : public TweenCore {
public:
    ValueTweenCore(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
    // A tween with a fixed start value (no getter).
    ValueTweenCore(T start, T end, std::function<void(T)> setter)
        : setter_(std::move(setter)), start_(start), end_(end) {}

protected:
    void Startup() override {
        if (getter_) start_ = getter_();
    }
    void Apply(float loopTime, int) override {
        if (!setter_) return;
        float e = EasedFraction(loopTime);
        setter_(e == 0.0f ? start_ : (e == 1.0f ? end_ : LerpValue(start_, end_, e)));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_{};
};

// A tween with no value: waits, then completes (delayed calls).
class IntervalCore final : public TweenCore {
protected:
    void Apply(float, int) override {}
};

class SequenceCore final : public TweenCore {
public:
    struct Child {
        float at;
        std::shared_ptr<TweenCore> tween;
    };
    // Adds a tween starting at the given time; returns false when it cannot be added.
    bool Insert(float at, std::shared_ptr<TweenCore> t);
    float ContentEnd() const;
    void MarkKilled() override;

protected:
    void Apply(float loopTime, int loopIndex) override;

private:
    void Drive(float to);
    std::vector<Child> children_;  // ordered by start time, insertion order among equals
    float lastLocal_ = 0.0f;
    int lastLoop_ = 0;
};

// The running tweens of the current world, advanced in the world's tween phase.
class TweenManager {
public:
    // The manager of the current world, made (and hooked into its frame loop) on first use.
    static TweenManager& Get();
    // The manager if one exists for the current world, else null.
    static TweenManager* Find();

    void Add(std::shared_ptr<TweenCore> t) { active_.push_back(std::move(t)); }
    void Update(float dt, float unscaledDt);
    const std::vector<std::shared_ptr<TweenCore>>& active() const { return active_; }

private:
    std::vector<std::shared_ptr<TweenCore>> active_;
};

}  // namespace detail
}  // namespace Engine
