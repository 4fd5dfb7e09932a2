/*
 * Handle methods that check the state of the shared core, then read it, change it or pass the call
 * on. Settings need a core that is not killed; delay and loops also need one that has not started.
 * Playback control further refuses a tween that has a parent sequence. On an empty handle the
 * queries give false, zero or null.
 */
#include "engine/tween/Tween.h"

namespace Engine {

bool Tween::IsActive() const { return usable() && !core_->completed && !core_->TargetGone(); }
// Insertion into a sequence sets the child's own flag, so the parent's flag shows whether it is
// paused.
bool Tween::IsPlaying() const { return IsActive() && core_->playing && (!core_->parent || core_->parent->playing); }
bool Tween::IsComplete() const { return core_ && core_->completed; }

float Tween::Elapsed(bool includeLoops) const {
    if (!core_) return 0.0f;
    const auto& c = *core_;
    if (includeLoops) return c.position;
    // At the end the subtraction below would give 0 for a finite tween, so the full loop is
    // reported instead.
    if (c.completed) return c.duration;
    // Position 2.5 with a duration of 1 gives 2.5 - 2 = 0.5. Yoyo loops are not mirrored here.
    return c.duration > 0.0f ? c.position - static_cast<float>(c.CompletedLoops()) * c.duration : 0.0f;
}

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0.0f;
    return includeLoops ? core_->TotalDuration() : core_->duration;
}

float Tween::Delay() const { return core_ ? core_->delay : 0.0f; }
int Tween::CompletedLoops() const { return core_ ? core_->CompletedLoops() : 0; }
const void* Tween::target() const { return core_ ? core_->targetId : nullptr; }

Tween& Tween::SetEase(const EaseCurve& ease) {
    if (usable()) core_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (usable() && !core_->started) core_->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (usable() && !core_->started && !core_->parent) {
        // Negative counts all become -1, and 0 becomes 1. A tween in a sequence is refused because
        // its loops already went into the sequence's duration.
        core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (usable()) core_->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetAutoKill(bool on) {
    if (usable()) core_->autoKill = on;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (usable()) core_->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (usable()) core_->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::SetTargetObject(const Object* o) {
    if (!usable()) return *this;
    core_->targetId = o;
    core_->targetRef = o ? o->weak_from_this() : std::weak_ptr<const Object>{};
    // An object not held by a shared_ptr yields an expired handle. Guarding it would make
    // TargetGone report it as gone at once.
    core_->guarded = o && !core_->targetRef.expired();
    return *this;
}

Tween& Tween::SetTargetKey(const void* key) {
    if (!usable()) return *this;
    core_->targetId = key;
    // Drops the guard of an earlier object target, whose destruction then no longer ends this
    // tween.
    core_->targetRef.reset();
    core_->guarded = false;
    return *this;
}

void Tween::Play() {
    if (controllable()) core_->playing = true;
}

void Tween::Pause() {
    if (controllable()) core_->playing = false;
}

void Tween::TogglePause() {
    if (controllable()) core_->playing = !core_->playing;
}

void Tween::Kill(bool complete) {
    if (controllable()) core_->Kill(complete);
}

void Tween::Goto(float to, bool andPlay) {
    if (!controllable()) return;
    auto keep = core_;  // a callback may drop the last other handle
    // Otherwise a later Tick would still wait out the delay before moving on from here.
    keep->delayDone = true;
    keep->playing = andPlay;
    keep->SeekTo(to);
    // Tick skips completed tweens, so the automatic kill has to happen here.
    if (keep->completed && keep->autoKill && !keep->killed) keep->MarkKilled();
}

Sequence& Sequence::Append(const Tween& t) {
    // ContentEnd is the latest end, not that of the last tween added: with parts ending at 3 and
    // 2, the next starts at 3.
    if (usable() && core_) seq()->Insert(seq()->ContentEnd(), t.core_);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& t) {
    if (usable() && core_) seq()->Insert(atPosition, t.core_);
    return *this;
}

}  // namespace Engine
