#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

namespace detail {
// The identity a target is known by; objects are keyed by their Object base so that a transform
// and the same transform seen through another type give one key.
template <class T>
const void* TargetKey(const T* t) {
    if constexpr (std::is_base_of_v<Object, T>) return static_cast<const Object*>(t);
    else return static_cast<const void*>(t);
}
}  // namespace detail

// Handle on a tween. Copies refer to the same tween; an empty handle is "none". A handle stays safe
// to use after its tween ended: it then reads as not active and its operations do nothing.
// Setters return the handle so that they chain; they are meant for before the tween starts.
// A tween inside a sequence is driven by the sequence: its own play, pause, goto and kill do nothing.
class Tween {
public:
    Tween() = default;

    explicit operator bool() const { return core_ != nullptr; }
    bool operator==(const Tween& o) const { return core_ == o.core_; }

    // Running or paused, not killed, not finished, and its target (if any) still exists.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Elapsed seconds without the delay; with loops, the time of all loops played so far.
    float Elapsed(bool includeLoops = true) const;
    // Length of one loop, or of all loops (infinity for endless loops).
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    int CompletedLoops() const;
    const void* target() const;

    Tween& SetEase(const EaseCurve& ease);
    Tween& SetDelay(float seconds);
    // loops -1 repeats forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on unscaled time (also while the time scale is 0) when true.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // When false the tween stays after it completes, so that it can be sought again.
    Tween& SetAutoKill(bool on);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    // The tween belongs to the target for kill-by-target; an engine object target also guards it:
    // once the object is destroyed, the tween ends without touching anything or calling back.
    template <class T>
    Tween& SetTarget(const T* target) {
        if constexpr (std::is_base_of_v<Object, T>) return SetTargetObject(static_cast<const Object*>(target));
        else return SetTargetKey(detail::TargetKey(target));
    }

    void Play();
    void Pause();
    void TogglePause();
    // Ends the tween; with complete, it first jumps to its end and runs its completion callback.
    void Kill(bool complete = false);
    // Moves to a time (loops included, delay skipped) and applies it; keeps playing only with andPlay.
    void Goto(float to, bool andPlay = false);

    std::shared_ptr<detail::TweenCore> core() const { return core_; }

protected:
    explicit Tween(std::shared_ptr<detail::TweenCore> c) : core_(std::move(c)) {}
    Tween& SetTargetObject(const Object* o);
    Tween& SetTargetKey(const void* key);
    bool usable() const { return core_ && !core_->killed; }
    bool controllable() const { return usable() && !core_->parent; }

    std::shared_ptr<detail::TweenCore> core_;
    friend class Tweens;
    friend class Sequence;
};

// A tween made of tweens placed on one time line; it owns them once added.
class Sequence : public Tween {
public:
    Sequence() = default;
    // Adds the tween after everything added so far.
    Sequence& Append(const Tween& t);
    // Adds the tween starting at the given time of the sequence.
    Sequence& Insert(float atPosition, const Tween& t);

private:
    explicit Sequence(std::shared_ptr<detail::SequenceCore> c) : Tween(std::move(c)) {}
    detail::SequenceCore* seq() const { return static_cast<detail::SequenceCore*>(core_.get()); }
    friend class Tweens;
};

}  // namespace Engine
