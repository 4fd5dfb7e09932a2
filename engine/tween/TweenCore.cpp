/*
 * Turns elapsed time into applied values and callbacks. In each tween phase TweenManager::Update
 * ticks the free-standing tweens; Tick uses up the delay and passes the new position to SeekTo,
 * which works out the loop and the time within it and calls the virtual Apply. A sequence's Apply
 * moves its children through their own SeekTo. Callbacks can kill the tween they belong to, hence
 * the repeated tests of killed.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine::detail {
namespace {

// Runs a callback that may replace or clear itself while it runs.
void RunCallback(std::function<void()>& slot) {
    if (!slot) return;
    // Assigning to the slot would destroy the function while it is executing; the copy outlives
    // the call.
    auto fn = slot;
    fn();
}

// Counts whole loops: 2.5 seconds at a duration of 1 gives 2. The cap keeps the conversion to int
// in range, and a zero duration counts as loop 0.
int LoopIndexAt(float p, float duration) {
    if (!(duration > 0.0f)) return 0;
    double k = std::floor(static_cast<double>(p) / duration);
    return k > 1e9 ? 1000000000 : static_cast<int>(k);
}

}  // namespace

int TweenCore::CompletedLoops() const {
    // An endless tween completes through Kill, which leaves position at the end of a loop, so the
    // count comes from there.
    if (completed) return loops < 0 ? LoopIndexAt(position, duration) : std::max(loops, 1);
    return LoopIndexAt(position, duration);
}

bool TweenCore::TargetGone() const {
    if (!guarded) return false;
    auto t = targetRef.lock();
    return !t || t->isDestroyed();
}

void TweenCore::SeekTo(float p) {
    if (killed) return;
    if (TargetGone()) {
        MarkKilled();
        return;
    }
    // Endless tweens have an infinite total, so a finite p is neither capped nor taken as the end.
    float total = TotalDuration();
    if (!(p > 0.0f)) p = 0.0f;
    if (p > total) p = total;
    // Starting is put off until the first seek, so start values are read after the delay rather
    // than at creation.
    if (!started) {
        started = true;
        Startup();
        if (killed) return;
    }
    position = p;
    bool atEnd = p >= total;
    int loopIndex;
    float local;
    if (atEnd) {
        // The end belongs to the last loop at full length. For 3 loops of 1 second, p = 3 gives
        // loop 2 and local 1, where dividing would give loop 3 and local 0.
        loopIndex = std::max(loops, 1) - 1;
        local = duration;
    } else {
        loopIndex = LoopIndexAt(p, duration);
        local = duration > 0.0f ? std::min(p - static_cast<float>(loopIndex) * duration, duration) : 0.0f;
    }
    // Odd loops run backwards: with a duration of 2, p = 2.5 is loop 1 at 0.5, applied as 1.5.
    if (loopType == LoopType::Yoyo && (loopIndex % 2) == 1) local = duration - local;
    Apply(local, loopIndex);
    if (killed) return;
    RunCallback(onUpdate);
    if (killed) return;
    // onComplete runs once on reaching the end. Seeking back before the end clears the flag, so it
    // can run again.
    if (atEnd && !completed) {
        completed = true;
        RunCallback(onComplete);
    } else if (!atEnd) {
        completed = false;
    }
}

void TweenCore::Tick(float dt) {
    if (killed || !playing || completed) return;
    if (!delayDone) {
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        // Time beyond the delay is not lost: with a delay of 0.5, a step from 0.4 to 0.6 moves the
        // tween by 0.1.
        dt = delayElapsed - delay;
        delayDone = true;
    }
    SeekTo(position + dt);
    if (completed && autoKill && !killed) MarkKilled();
}

void TweenCore::Kill(bool complete) {
    if (killed || parent) return;
    // Jumping to the end runs the update callback, which may ask for this very kill again.
    if (completing) return;
    if (complete && !completed && !TargetGone()) {
        completing = true;
        delayDone = true;
        if (loops >= 0) {
            SeekTo(TotalDuration());
        } else if (!killed) {
            // Endless loops end at the end of the loop they are in.
            if (!started) {
                started = true;
                Startup();
            }
            int k = CompletedLoops();
            // Position 2.5 with a duration of 1 moves to 3, the end of loop 2.
            position = static_cast<float>(k + 1) * duration;
            // A mirrored loop ends on the start value, so time 0 is applied.
            bool mirrored = loopType == LoopType::Yoyo && (k % 2) == 1;
            if (!killed) Apply(mirrored ? 0.0f : duration, k);
            if (!killed) {
                completed = true;
                RunCallback(onComplete);
            }
        }
        completing = false;
    }
    MarkKilled();
}

// ---- Sequences ----

bool SequenceCore::Insert(float at, std::shared_ptr<TweenCore> t) {
    // A tween has at most one parent, and a sequence holding itself would never be freed.
    if (!t || t.get() == this || t->killed || t->parent) {
        Log::Warning("Tween sequence: the tween is empty, ended or already in a sequence; not added.");
        return false;
    }
    if (killed) return false;
    if (started) {
        Log::Warning("Tween sequence: tweens can only be added before the sequence starts; not added.");
        return false;
    }
    if (t->loops < 0) {
        Log::Warning("Tween sequence: a tween looping forever plays its loop once inside a sequence.");
        // An endless child would make the sequence's duration infinite.
        t->loops = 1;
    }
    if (!(at > 0.0f)) at = 0.0f;
    // From now on the manager drops the tween from its list, and Drive alone moves it.
    t->parent = this;
    t->playing = true;
    // Children are sorted by when their motion begins, delay included: one at 1 with a delay of 2
    // comes after one at 2 without delay.
    float start = at + t->delay;
    auto it = std::upper_bound(children_.begin(), children_.end(), start,
                               [](float s, const Child& c) { return s < c.at + c.tween->delay; });
    children_.insert(it, Child{at, t});
    duration = std::max(duration, at + t->SpanInSequence());
    return true;
}

float SequenceCore::ContentEnd() const {
    float end = 0.0f;
    for (const auto& c : children_) end = std::max(end, c.at + c.tween->SpanInSequence());
    return end;
}

void SequenceCore::MarkKilled() {
    killed = true;
    for (auto& c : children_) c.tween->MarkKilled();
}

void SequenceCore::Apply(float loopTime, int loopIndex) {
    // Linear time is used as it is, which spares it the rounding of a division and multiplication
    // by duration.
    float local = (!ease.isCurve() && (ease.kind() == Ease::Linear || ease.kind() == Ease::Unset))
                      ? loopTime
                      : EasedFraction(loopTime) * duration;
    if (loopIndex != lastLoop_) {
        if (loopType == LoopType::Restart) {
            // Finish the loop being left, so its parts end and call back, then put every started
            // part back to its start for the new loop.
            if (loopIndex > lastLoop_) Drive(duration);
            // Going from last to first leaves the start value of the earliest part in place when
            // several drive the same value.
            for (auto it = children_.rbegin(); it != children_.rend() && !killed; ++it)
                if (it->tween->started && !it->tween->killed) it->tween->SeekTo(0.0f);
            // Makes the Drive below count as forward travel from the start of the new loop.
            lastLocal_ = 0.0f;
        }
        lastLoop_ = loopIndex;
    }
    Drive(local);
    lastLocal_ = local;
}

void SequenceCore::Drive(float to) {
    bool forward = to >= lastLocal_;
    auto visit = [&](Child& c) {
        TweenCore& t = *c.tween;
        if (t.killed) return;
        // Time since the part's motion began: at 3, a part placed at 1 with a delay of 0.5 is 1.5
        // in.
        float rel = to - c.at - t.delay;
        // A part not yet reached is left alone, so it captures its start values only when its turn
        // comes.
        if (!t.started && rel < 0.0f) return;
        float span = t.TotalDuration();
        float cp = rel < 0.0f ? 0.0f : (rel > span ? span : rel);
        // A finished or waiting part is not applied again, so it neither overwrites other parts
        // nor repeats onUpdate.
        if (t.started && cp == t.position) return;
        t.SeekTo(cp);
    };
    // Parts are visited in the direction of travel, so parts that drive the same value leave the
    // latest one's value in place.
    if (forward) {
        for (size_t i = 0; i < children_.size() && !killed; ++i) visit(children_[i]);
    } else {
        for (size_t i = children_.size(); i-- > 0 && !killed;) visit(children_[i]);
    }
}

// ---- Manager ----

namespace {
std::weak_ptr<TweenManager> g_manager;  // the current world's manager; its frame hook owns it
}

TweenManager& TweenManager::Get() {
    if (auto m = g_manager.lock()) return *m;
    World& world = World::Get();
    auto m = std::make_shared<TweenManager>();
    // The hook's copy of m is what keeps the manager alive; once the hook is gone, g_manager
    // expires and Get makes a new one.
    world.AddPhaseHook(FramePhase::Tweens, [m] { m->Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
    g_manager = m;
    return *m;
}

TweenManager* TweenManager::Find() {
    if (!World::Exists()) return nullptr;
    return g_manager.lock().get();
}

void TweenManager::Update(float dt, float unscaledDt) {
    // Tweens made during this update wait for the next frame.
    size_t n = active_.size();
    // Callbacks may add tweens and reallocate active_, so the loop uses an index, and t points to
    // the core rather than to a vector slot.
    for (size_t i = 0; i < n; ++i) {
        TweenCore* t = active_[i].get();
        if (t->killed || t->parent) continue;
        t->Tick(t->ignoreTimeScale ? unscaledDt : dt);
    }
    // Removal waits until the loop is over, so indexes stay valid. Tweens moved into a sequence
    // leave too, as the sequence holds them.
    std::erase_if(active_, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->parent; });
    // A running tween (or one still in its delay) needs the next frame; paused ones wait for a call.
    if (World::Exists())
        for (auto& t : active_)
            if (t->playing && t->alive()) {
                // One such tween is enough to ask for the next frame.
                World::Get().KeepAwake();
                break;
            }
}

}  // namespace Engine::detail
