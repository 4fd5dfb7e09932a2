/*
 * Watches one animator state on layer 0 for its end. Play starts the state and raises isPlaying,
 * Update polls the normalised time, and once a state that does not loop reaches 1 it runs the
 * callback and calls Stop, which clears the run. A clip event can trigger the callback earlier
 * through OnEnd.
 */
#include "ui/animation/AnimatorEndListener.h"

#include "engine/core/Log.h"

namespace Tavix {

void AnimatorEndListener::Awake() {
    OnMessage("OnEnd", [this](const Engine::MessageArg&) { OnEnd(); });
}

void AnimatorEndListener::Play(const std::string& name, Callback callback) {
    auto* a = anim.get();
    if (!a) return;
    onEnd = std::move(callback);
    a->speed(1.0f);
    a->enabled(true);
    a->Play(name);
    stateName = name;
    infos = a->GetCurrentAnimatorClipInfo(0);
    isPlaying = true;
}

void AnimatorEndListener::Play(Callback callback) {
    auto* a = anim.get();
    if (!a) return;
    auto current = a->GetCurrentAnimatorClipInfo(0);
    if (current.empty() || !current.front().clip) return;
    // The clip's name serves as the state name, so the two must match.
    Play(current.front().clip->name(), std::move(callback));
}

void AnimatorEndListener::Update() {
    if (!isPlaying) return;
    auto* a = anim.get();
    if (!a) return;
    state = a->GetCurrentAnimatorStateInfo(0);
    if (state.loop || state.normalizedTime < 1.0f) return;
    a->Play(stateName, 0, 1.0f);
    auto keep = shared_from_this();
    // A copy: a Play from inside the callback replaces it, and the Stop below ends that play too.
    Callback cb = onEnd;
    if (cb) cb();
    Stop();
}

void AnimatorEndListener::Stop() {
    infos.clear();
    isPlaying = false;
    onEnd = nullptr;
    stateName.clear();
    if (auto* a = anim.get()) {
        a->speed(0.0f);
        a->enabled(false);
    }
}

void AnimatorEndListener::SetSpeed(float speed) {
    if (auto* a = anim.get()) a->speed(speed);
}

void AnimatorEndListener::OnEnd() {
    Engine::Log::Info("XXXXXXXX  OnEnd  XXXXXXXXX");
    // Emptied before the call, so when Update later sees the end it does not run this callback
    // again.
    Callback cb = std::move(onEnd);
    onEnd = nullptr;
    if (cb) cb();
}

}  // namespace Tavix
