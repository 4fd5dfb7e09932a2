/*
 * Reads and drives the states of a clip animation: names, progress, speed, stopping, and playing
 * forwards or backwards. Most forms without a name look up the default clip's name and hand it to
 * the named form, while the forms on a listener unwrap its animation first. Nothing is kept here;
 * speed and time are written to the engine's state objects and stay there for the next call. A
 * missing animation or listener is skipped, or gives 0 or an empty result.
 */
#include "ui/animation/AnimationExtension.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/Mathf.h"
#include "ui/animation/AnimationEndListener.h"

namespace Tavix {

std::string AnimationExtension::DefaultName(const Engine::Animation* animation) {
    return animation && animation->clip() ? animation->clip()->name() : std::string();
}

std::vector<std::string> AnimationExtension::GetAnimationNames(const Engine::Animation* animation) {
    std::vector<std::string> names;
    if (!animation) return names;
    for (auto* s : animation->states()) names.push_back(s->name());
    return names;
}

float AnimationExtension::GetProgress(const Engine::Animation* animation) {
    return GetProgress(animation, DefaultName(animation));
}

float AnimationExtension::GetProgress(const Engine::Animation* animation, const std::string& name) {
    auto* s = animation ? animation->GetState(name) : nullptr;
    if (!s) return 0.0f;
    float length = s->length();
    // A clip without length has no progress to report.
    if (!(length > 0.0f)) return 0.0f;
    float t = s->time();
    // Wraps only past the end, so a state exactly at its end still reads 1: with length 2, time 5
    // wraps to 1 and gives 0.5, time 2 gives 1, and time 4 gives 0.
    if (t > length) t = std::fmod(t, length);
    return Engine::Mathf::Clamp01(t / length);
}

float AnimationExtension::GetProgress(const AnimationEndListener* listener) {
    return listener ? GetProgress(listener->anim.get()) : 0.0f;
}

float AnimationExtension::GetProgress(const AnimationEndListener* listener, const std::string& name) {
    return listener ? GetProgress(listener->anim.get(), name) : 0.0f;
}

// Sets every state, not just the default clip's as the other forms without a name do.
void AnimationExtension::SetSpeed(Engine::Animation* animation, float speed) {
    if (!animation) return;
    for (auto* s : animation->states()) s->speed(speed);
}

void AnimationExtension::SetSpeed(Engine::Animation* animation, const std::string& name, float speed) {
    if (auto* s = animation ? animation->GetState(name) : nullptr) s->speed(speed);
}

void AnimationExtension::SetSpeed(AnimationEndListener* listener, float speed) {
    if (listener && listener->clip) SetSpeed(listener->anim.get(), listener->clip->name(), speed);
}

void AnimationExtension::SetSpeed(AnimationEndListener* listener, const std::string& name, float speed) {
    if (listener) SetSpeed(listener->anim.get(), name, speed);
}

void AnimationExtension::Stop(Engine::Animation* animation, float time) { Stop(animation, DefaultName(animation), time); }

// Stopping comes first so that speed and time are written last. `time` is in the unit of the
// state's length, not a 0..1 progress: halfway through a length of 2 is 1.
void AnimationExtension::Stop(Engine::Animation* animation, const std::string& name, float time) {
    if (!animation) return;
    animation->Stop();
    if (auto* s = animation->GetState(name)) {
        s->speed(1.0f);
        s->time(time);
    }
}

void AnimationExtension::NormalPlay(Engine::Animation* animation, float speed) {
    NormalPlay(animation, DefaultName(animation), speed);
}

void AnimationExtension::NormalPlay(Engine::Animation* animation, const std::string& name, float speed) {
    if (!animation) return;
    if (auto* s = animation->GetState(name)) {
        s->speed(speed);
        s->time(0.0f);
    }
    animation->Play(name);
}

void AnimationExtension::ReversePlay(Engine::Animation* animation) { ReversePlay(animation, DefaultName(animation)); }

// A negative speed needs a start at the end: with length 2 the state runs from 2 down to 0. The -1
// stays on the state until another call writes a speed.
void AnimationExtension::ReversePlay(Engine::Animation* animation, const std::string& name) {
    if (!animation) return;
    if (auto* s = animation->GetState(name)) {
        s->speed(-1.0f);
        s->time(s->length());
    }
    animation->Play(name);
}

}  // namespace Tavix
