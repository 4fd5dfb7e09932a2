#include "ui/animation/AnimationEndListener.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "runtime/tasks/Task.h"
#include "runtime/tasks/TaskUtil.h"
#include "ui/animation/WidgetAnimationBindings.h"

namespace Tavix {

void AnimationEndListener::Awake() {
    WidgetAnimationBindings::Install();
    // The clip's end event is shared by every object that plays the clip, but the animation
    // sends it only to its own object: each listener hears the end of its own play.
    OnMessage("OnEnd", [this](const Engine::MessageArg&) { OnEnd(); });
}

void AnimationEndListener::OnDestroy() { KillDelayCall(); }

float AnimationEndListener::duration() const {
    auto* a = anim.get();
    return a && a->clip() ? a->clip()->length() : 0.0f;
}

bool AnimationEndListener::isPlaying() const {
    auto* a = anim.get();
    return a && gameObject() && gameObject()->activeSelf() && a->isPlaying();
}

std::string AnimationEndListener::DefaultName() const {
    auto* a = anim.get();
    return a && a->clip() ? a->clip()->name() : std::string();
}

std::shared_ptr<Engine::AnimationClip> AnimationEndListener::ClipOf(const std::string& name) const {
    auto* a = anim.get();
    auto* s = a ? a->GetState(name) : nullptr;
    return s ? s->clip() : nullptr;
}

void AnimationEndListener::Play(Callback onEnd) { PlayNow(DefaultName(), std::move(onEnd), 1.0f, false); }
void AnimationEndListener::Play(const std::string& name, Callback onEnd) { PlayNow(name, std::move(onEnd), 1.0f, false); }
void AnimationEndListener::Play(Callback onEnd, float speed) { PlayNow(DefaultName(), std::move(onEnd), speed, true); }
void AnimationEndListener::Play(const std::string& name, Callback onEnd, float speed) {
    PlayNow(name, std::move(onEnd), speed, true);
}
void AnimationEndListener::Play(float delay, Callback onEnd, float speed) {
    Play(delay, DefaultName(), std::move(onEnd), speed);
}

void AnimationEndListener::Play(float delay, const std::string& name, Callback onEnd, float speed) {
    if (!(delay > 0.0f)) {
        PlayNow(name, std::move(onEnd), speed, true);
        return;
    }
    KillDelayCall();
    Engine::Ref<AnimationEndListener> self(this);
    pending_ = TaskUtil::DelayCall(
        delay,
        [self, name, onEnd = std::move(onEnd), speed]() mutable {
            if (auto* s = self.get()) s->PlayNow(name, std::move(onEnd), speed, true);
        },
        false, this);
}

void AnimationEndListener::PlayNow(const std::string& name, Callback onEnd, float speed, bool setSpeed) {
    KillDelayCall();
    auto* a = anim.get();
    if (!gameObject() || isDestroyed() || !a) return;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    auto target = ClipOf(name);
    if (target) AddEndEventTo(target, std::move(onEnd));
    if (auto* s = a->GetState(name)) {
        s->time(0.0f);
        if (setSpeed) s->speed(speed);
    }
    a->Play(name);
    lastPlayedClip = name;
    if (!target) EndAtOnce(std::move(onEnd));
}

void AnimationEndListener::EndAtOnce(Callback onEnd) {
    // Nothing will ever send the end of a clip that is not there: whoever waits hears it now.
    onEnd_ = std::move(onEnd);
    OnEnd();
}

void AnimationEndListener::Resume(float progress, Callback onEnd, float speed) {
    Resume(progress, DefaultName(), std::move(onEnd), speed);
}

void AnimationEndListener::Resume(float progress, const std::string& name, Callback onEnd, float speed) {
    KillDelayCall();
    if (gameObject() && !gameObject()->activeSelf()) gameObject()->SetActive(true);
    auto* a = anim.get();
    if (!a) return;
    auto target = ClipOf(name);
    if (target) AddEndEventTo(target, std::move(onEnd));
    if (auto* s = a->GetState(name)) {
        s->normalizedTime(progress);
        s->speed(speed);
    }
    a->Play(name);
    lastPlayedClip = name;
    if (!target) EndAtOnce(std::move(onEnd));
}

void AnimationEndListener::AddEndEventTo(const std::shared_ptr<Engine::AnimationClip>& target, Callback onEnd) {
    if (!target) return;
    // The same single end event for every play, so a later play of the shared clip (with or
    // without a callback) never takes the end away from an earlier one still running; the clip's
    // other events (a sequence's end among them) stay.
    target->RemoveEvents("OnEnd");
    target->AddEvent(target->length(), "OnEnd");
    if (onEnd) onEnd_ = std::move(onEnd);
}

void AnimationEndListener::Stop() {
    KillDelayCall();
    // The clip's end event stays: other objects may be playing the clip.
    onEnd_ = nullptr;
    if (auto* a = anim.get()) a->Stop();
}

void AnimationEndListener::KillDelayCall() {
    if (pending_) pending_->Stop();
    pending_.reset();
}

void AnimationEndListener::OnEnd() {
    Callback cb = std::move(onEnd_);
    onEnd_ = nullptr;
    auto keep = shared_from_this();  // the callback may destroy the object
    if (cb) cb();
    if (isDestroyed() || !gameObject()) return;
    switch (onEndAction) {
        case ActionPreset::Destroy: Engine::Destroy(gameObject()); break;
        case ActionPreset::Deactivate: gameObject()->SetActive(false); break;
        case ActionPreset::None: break;
    }
}

}  // namespace Tavix
