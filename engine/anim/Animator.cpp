/*
 * Plays one state per controller layer and reports on it. Setting a controller gives each layer a
 * fresh entry in current_, Play moves an entry to another state, and Update steps the entries
 * through Advance, which samples the clip onto the object and then sends the events passed. Event
 * handlers may call back into the animator during that loop, so a generation counter and a
 * comparison of controllers tell it when to stop.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

// Relies on unsigned arithmetic wrapping at 32 bits. Reading bytes as unsigned char keeps those
// above 127 from being sign-extended where plain char is signed.
int Animator::StringToHash(const std::string& name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

bool AnimatorStateInfo::IsName(const std::string& name) const {
    int h = Animator::StringToHash(name);
    return h == fullPathHash || h == shortNameHash;
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    for (const auto& l : layers)
        for (const auto& s : l.states)
            if (s.clip && std::find(out.begin(), out.end(), s.clip) == out.end()) out.push_back(s.clip);
    return out;
}

// Restarts playback on all layers, even when the same controller is set again. The other methods
// index current_ by layerCount(), so the layer list must not grow while the controller is in use.
void Animator::runtimeAnimatorController(std::shared_ptr<AnimatorController> c) {
    controller_ = std::move(c);
    current_.assign(controller_ ? controller_->layers.size() : 0, Current{});
    for (size_t i = 0; i < current_.size(); ++i) {
        const auto& l = controller_->layers[i];
        // State 0 is the fallback when defaultState is empty or matches no name; a layer without
        // states keeps -1. The loop runs on after a match, so the last of several equal names
        // wins.
        int idx = l.states.empty() ? -1 : 0;
        for (size_t k = 0; k < l.states.size(); ++k)
            if (!l.defaultState.empty() && l.states[k].name == l.defaultState) idx = static_cast<int>(k);
        current_[i].stateIndex = idx;
    }
}

int Animator::layerCount() const { return controller_ ? static_cast<int>(controller_->layers.size()) : 0; }

std::string Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const auto& n = controller_->layers[static_cast<size_t>(layer)].name;
    return n.empty() && layer == 0 ? std::string(BaseLayerName) : n;
}

const AnimatorState* Animator::StateOf(int layer) const {
    if (layer < 0 || layer >= layerCount()) return nullptr;
    int idx = current_[static_cast<size_t>(layer)].stateIndex;
    const auto& states = controller_->layers[static_cast<size_t>(layer)].states;
    return idx >= 0 && idx < static_cast<int>(states.size()) ? &states[static_cast<size_t>(idx)] : nullptr;
}

bool Animator::Loops(const AnimatorState& s) const {
    return s.clip && (s.clip->wrapMode == WrapMode::Loop || s.clip->wrapMode == WrapMode::PingPong);
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    int n = layerCount();
    if (n == 0) {
        Log::Warning("Animator on '" + name() + "' has no controller; cannot play '" + stateName + "'.");
        return;
    }
    int foundLayer = -1, foundState = -1;
    // The first match wins, in layer order and then state order. With layer -1, both "Idle" and
    // "Base Layer.Idle" find the state Idle on an unnamed layer 0.
    for (int li = 0; li < n && foundLayer < 0; ++li) {
        if (layer >= 0 && li != layer) continue;
        const auto& states = controller_->layers[static_cast<size_t>(li)].states;
        std::string prefix = GetLayerName(li) + ".";
        for (size_t k = 0; k < states.size(); ++k)
            if (states[k].name == stateName || prefix + states[k].name == stateName) {
                foundLayer = li;
                foundState = static_cast<int>(k);
                break;
            }
    }
    if (foundLayer < 0) {
        // A layer out of range puts the missing state on layer 0, so there is still an entry to
        // report it.
        int li = layer >= 0 && layer < n ? layer : 0;
        Log::Warning("Animator state '" + stateName + "' not found on '" + name() + "'.");
        auto& c = current_[static_cast<size_t>(li)];
        c.stateIndex = -2;
        c.missingName = stateName;
        c.time = 0.0f;
        ++c.generation;
        return;
    }
    auto& c = current_[static_cast<size_t>(foundLayer)];
    const auto& st = controller_->layers[static_cast<size_t>(foundLayer)].states[static_cast<size_t>(foundState)];
    float L = st.clip ? st.clip->length() : 0.0f;
    bool same = c.stateIndex == foundState;
    // In a clip of 2 seconds that does not loop, time 1.5 is still running and is left alone,
    // while time 2.0 counts as ended and starts over.
    bool running = same && (Loops(st) || (L > 0.0f && c.time < L));
    c.stateIndex = foundState;
    c.missingName.clear();
    if (normalizedTime != -std::numeric_limits<float>::infinity()) {
        c.time = normalizedTime * L;
    } else if (!running) {
        c.time = 0.0f;
    } else {
        return;
    }
    // fresh lets events lying exactly at the start time fire on the next step; the new generation
    // makes an Advance that is still sending events drop the rest.
    c.fresh = true;
    ++c.generation;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= layerCount()) return info;
    const auto& c = current_[static_cast<size_t>(layer)];
    std::string layerName = GetLayerName(layer);
    if (c.stateIndex == -2) {
        info.fullPathHash = StringToHash(c.missingName.find('.') != std::string::npos ? c.missingName
                                                                                        : layerName + "." + c.missingName);
        info.shortNameHash = StringToHash(c.missingName);
        info.normalizedTime = 1.0f;
        return info;
    }
    const AnimatorState* s = StateOf(layer);
    if (!s) return info;
    info.fullPathHash = StringToHash(layerName + "." + s->name);
    info.shortNameHash = StringToHash(s->name);
    info.length = s->clip ? s->clip->length() : 0.0f;
    // Time 5 in a clip of 2 seconds gives 2.5. A state without length reports 1, so it reads as
    // ended and nothing is divided by zero.
    info.normalizedTime = info.length > 0.0f ? c.time / info.length : 1.0f;
    info.speed = s->speed;
    info.loop = Loops(*s);
    return info;
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int) const { return {}; }
bool Animator::IsInTransition(int) const { return false; }

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    const AnimatorState* s = StateOf(layer);
    if (!s || !s->clip) return {};
    return {AnimatorClipInfo{s->clip, 1.0f}};
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int) const { return {}; }

std::vector<AnimatorControllerParameter> Animator::parameters() const {
    return controller_ ? controller_->parameters : std::vector<AnimatorControllerParameter>{};
}

void Animator::Update() {
    float dt = Time::deltaTime() * speed_;
    if (!current_.empty()) World::Get().KeepAwake();  // its states play on, frame by frame
    // Holding the old controller also keeps its address from being reused, so the comparison below
    // cannot mistake a new controller for it.
    auto keep = controller_;  // a handler may swap the controller
    for (int li = 0; li < static_cast<int>(current_.size()); ++li) {
        if (isDestroyed() || !isActiveAndEnabled() || keep != controller_) return;
        Advance(li, dt);
    }
}

void Animator::Advance(int layer, float dt) {
    const AnimatorState* s = StateOf(layer);
    if (!s || !s->clip) return;
    // An own reference, because handlers may release the controller's clip and the warning below
    // still needs its name.
    auto clip = s->clip;
    auto& c = current_[static_cast<size_t>(layer)];
    const float L = clip->length();
    // Non-looping states hold their last frame and keep counting time.
    const WrapMode mode = Loops(*s) ? clip->wrapMode : WrapMode::ClampForever;
    float from = c.time, to = from + dt * s->speed;
    auto events = ClipPlayback::Crossed(*clip, mode, from, to, c.fresh);
    // Time and pose are settled before any event goes out, so handlers see the new position and a
    // Play they call is not overwritten.
    c.time = to;
    c.fresh = false;
    unsigned gen = c.generation;
    AnimationBindings::Sample(*gameObject(), *clip, ClipPlayback::SampleTime(mode, L, to));
    for (const auto& e : events) {
        // Looks the entry up again instead of using c, since a handler that sets a controller
        // refills current_.
        if (isDestroyed() || current_.size() <= static_cast<size_t>(layer) || current_[static_cast<size_t>(layer)].generation != gen)
            return;
        if (!gameObject()->SendMessage(e.functionName, e.parameter))
            Log::Warning("Animation event '" + e.functionName + "' of clip '" + clip->name() + "' on '" + name() +
                         "' has no receiver.");
    }
}

}  // namespace Engine
