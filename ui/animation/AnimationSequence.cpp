/*
 * Starts a group of animations and reports one shared end. Play first calls Stop to clear the
 * previous run, hangs the callback on one longest item through Attach, and starts each item at
 * once or through a delayed task. The clip's end event arrives as a message, directly or through
 * the relay on the animated object, and OnAnimationEvent finds the callback by clip name. delayed_
 * and callbacks_ are both keyed by clip, so items sharing a clip share an entry.
 */
#include "ui/animation/AnimationSequence.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "runtime/tasks/Task.h"
#include "runtime/tasks/TaskUtil.h"
#include "ui/animation/WidgetAnimationBindings.h"

namespace Tavix {
namespace {

constexpr const char* kEvent = "OnAnimationEvent";

// Clip events reach only the animated object's components; this passes the sequence's end
// event on when the animation sits on another object.
class AnimationSequenceRelay : public Engine::Component {
public:
    Engine::Ref<AnimationSequence> target;
    void Awake() override {
        OnMessage(kEvent, [this](const Engine::MessageArg& arg) {
            // A sequence on this same object already hears the event through its own handler, so
            // passing it on would deliver it twice.
            if (auto* s = target.get(); s && s->gameObject() != gameObject())
                if (auto* name = std::get_if<std::string>(&arg)) s->OnAnimationEvent(*name);
        });
    }
};

}  // namespace

float AnimationSequence::SequenceItem::duration() const {
    auto* a = anim.get();
    float length = a && a->clip() ? a->clip()->length() : 0.0f;
    return length + delay;
}

void AnimationSequence::Awake() {
    WidgetAnimationBindings::Install();
    OnMessage(kEvent, [this](const Engine::MessageArg& arg) {
        if (auto* name = std::get_if<std::string>(&arg)) OnAnimationEvent(*name);
    });
}

void AnimationSequence::Start() {
    if (autoPlay) Play(nullptr);
}

void AnimationSequence::OnDestroy() {
    for (auto& [clip, task] : delayed_)
        if (task) task->Stop();
    delayed_.clear();
}

float AnimationSequence::duration() const {
    float d = 0.0f;
    for (const auto& it : items) d = std::max(d, it.duration());
    return d;
}

bool AnimationSequence::isPlaying() const {
    for (const auto& it : items)
        if (auto* a = it.anim.get(); a && a->isPlaying()) return true;
    return false;
}

// Static and given only the animation, so a delayed start needs nothing from the sequence; a
// reference that has become empty is ignored.
void AnimationSequence::PlayItem(Engine::Animation* anim) {
    if (!anim) return;
    if (!anim->gameObject()->activeSelf()) anim->gameObject()->SetActive(true);
    anim->Play();
}

void AnimationSequence::Attach(const std::shared_ptr<Engine::AnimationClip>& clip, Engine::Animation* anim,
                               Callback onEnd) {
    // The stored shared pointer keeps the clip alive, so its raw address stays valid as the key.
    callbacks_[clip.get()] = {clip, std::move(onEnd)};
    clip->RemoveEvents(kEvent);  // clips are shared: only the sequence's own event
    clip->AddEvent(clip->length(), kEvent, clip->name());
    if (anim->gameObject() != gameObject())
        anim->gameObject()->GetOrAddComponent<AnimationSequenceRelay>()->target = this;
}

void AnimationSequence::Play(Callback onEnd) {
    Stop();
    const float longest = duration();
    bool attached = false;
    for (auto& it : items) {
        Engine::Animation* a = it.anim.get();
        if (!a) continue;
        auto clip = a->clip();
        // Exact float comparison works because duration() took its maximum from these same values.
        // On a tie the first item wins: a clip of 1.0 with delay 0.5 and a clip of 1.5 without
        // delay both give 1.5, and the one listed first gets the callback.
        if (!attached && onEnd && clip && it.duration() == longest) {
            Attach(clip, a, onEnd);
            attached = true;
        }
        if (clip)
            if (auto* s = a->GetState(clip->name())) s->time(0.0f);
        if (it.delay > 0.0f) {
            Engine::Ref<Engine::Animation> ref(a);
            auto& slot = delayed_[clip.get()];
            if (slot) slot->Stop();
            slot = TaskUtil::DelayCall(it.delay, [ref] { PlayItem(ref.get()); }, false, this);
            a->Stop();
        } else {
            PlayItem(a);
        }
    }
}

void AnimationSequence::OnAnimationEvent(const std::string& clipName) {
    for (auto it = callbacks_.begin(); it != callbacks_.end(); ++it) {
        if (!it->second.first || it->second.first->name() != clipName) continue;
        auto clip = it->second.first;
        // Taken out of the map before it runs, so it fires once and may itself change callbacks_;
        // the local clip outlives the erased entry.
        Callback cb = std::move(it->second.second);
        callbacks_.erase(it);
        auto keep = shared_from_this();
        if (cb) cb();
        clip->RemoveEvents(kEvent);  // clips are shared: only the sequence's own event
        return;
    }
}

// Drops callbacks without calling them, so a stopped run reports no end. The delayed lookup also
// covers an item without a clip, which is filed under a null key.
void AnimationSequence::Stop() {
    for (auto& it : items) {
        Engine::Animation* a = it.anim.get();
        if (!a) continue;
        auto clip = a->clip();
        if (auto d = delayed_.find(clip.get()); d != delayed_.end()) {
            if (d->second) d->second->Stop();
            delayed_.erase(d);
        }
        if (clip) {
            clip->RemoveEvents(kEvent);  // clips are shared: only the sequence's own event
            callbacks_.erase(clip.get());
        }
        a->Stop();
    }
}

}  // namespace Tavix
