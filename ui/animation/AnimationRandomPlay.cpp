/*
 * Keeps replaying a clip through its own end event: Awake puts that single event on the clip and
 * starts it, the event calls OnEnd, and OnEnd either plays on at once or schedules the next play
 * through PlayLater. savedWrapMode_ remembers the clip's mode and picks the branch in OnEnd, while
 * the clip itself runs as Once. At most one delayed start is held in pending_, and OnDestroy
 * cancels it.
 */
#include "ui/animation/AnimationRandomPlay.h"

#include "core/math/MathUtil.h"
#include "engine/anim/Animation.h"
#include "runtime/tasks/Task.h"
#include "runtime/tasks/TaskUtil.h"
#include "ui/animation/WidgetAnimationBindings.h"

namespace Tavix {
namespace {
// Matches by clip identity, not by name; on null, PlayNow falls back to the default play.
Engine::AnimationState* StateOf(Engine::Animation* a, const Engine::AnimationClip* clip) {
    if (!a || !clip) return nullptr;
    for (auto* s : a->states())
        if (s->clip().get() == clip) return s;
    return nullptr;
}
}  // namespace

void AnimationRandomPlay::Awake() {
    WidgetAnimationBindings::Install();
    OnMessage("OnEnd", [this](const Engine::MessageArg&) { OnEnd(); });
    if (!clip || !anim) return;
    owned_ = true;
    // ClampForever is remembered as Once, so OnEnd replays such a clip after a pause instead of
    // leaving it at its end.
    savedWrapMode_ = clip->wrapMode == Engine::WrapMode::ClampForever ? Engine::WrapMode::Once : clip->wrapMode;
    clip->wrapMode = Engine::WrapMode::Once;
    clip->ClearEvents();
    clip->AddEvent(clip->length(), "OnEnd");
    direction = 1;
    if (startDelay > 0.0f)
        PlayLater(startDelay);
    else
        PlayNow();
}

void AnimationRandomPlay::OnDestroy() {
    KillDelayCall();
    // owned_ is set only once Awake has found both clip and animation, so a clip that was not
    // taken over is left alone.
    if (owned_ && clip) {
        clip->ClearEvents();
        clip->wrapMode = savedWrapMode_;
    }
}

void AnimationRandomPlay::KillDelayCall() {
    if (pending_) pending_->Stop();
    pending_.reset();
}

void AnimationRandomPlay::PlayNow() {
    auto* a = anim.get();
    if (!a) return;
    if (auto* s = StateOf(a, clip.get()))
        a->Play(s->name());
    else
        a->Play();
}

void AnimationRandomPlay::PlayLater(float delay) {
    Engine::Ref<AnimationRandomPlay> self(this);
    pending_ = TaskUtil::DelayCall(
        delay,
        [self] {
            if (auto* s = self.get()) {
                s->pending_.reset();
                s->PlayNow();
            }
        },
        false, this);
}

void AnimationRandomPlay::OnEnd() {
    KillDelayCall();
    auto pause = [this] { return MathUtil::RandomRangeFloat(delayRangeMin, delayRangeMax); };
    auto* state = StateOf(anim.get(), clip.get());
    switch (savedWrapMode_) {
        case Engine::WrapMode::Default:
        case Engine::WrapMode::Once:
        case Engine::WrapMode::Loop: PlayLater(pause()); break;
        case Engine::WrapMode::PingPong:
            // After the forward leg the backward one starts from the clip's end without a pause;
            // the pause comes after the backward leg, with the speed back at 1.
            if (direction == 1) {
                direction = -1;
                if (state) {
                    state->speed(-1.0f);
                    state->time(state->length());
                }
                PlayNow();
            } else {
                direction = 1;
                if (state) state->speed(1.0f);
                PlayLater(pause());
            }
            break;
        case Engine::WrapMode::ClampForever: break;
    }
}

}  // namespace Tavix
