/*
 * Runs the named states of an Animation component. Play enables one state, and Update then steps
 * it through Advance, which moves the time, writes the pose, sends the crossed events and reports
 * a run that ended by itself. Handlers called on the way may play, stop or remove states, so the
 * code works on copies and compares each state's generation_ to notice a change.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

// Looks at the state's own mode first, then the clip's, then the component's. ownerDefault_ is a
// copy that Sample and Advance refresh, so between those calls it can lag behind the component's
// wrapMode.
WrapMode AnimationState::wrapMode() const {
    if (wrapMode_) return *wrapMode_;
    WrapMode m = clip_ ? clip_->wrapMode : WrapMode::Default;
    return m == WrapMode::Default ? ownerDefault_ : m;
}

// Play() looks the default clip up by name, so a state already under that name is what plays, with
// the clip it holds.
void Animation::clip(std::shared_ptr<AnimationClip> c) {
    clip_ = std::move(c);
    if (clip_ && !GetState(clip_->name())) AddClip(clip_, clip_->name());
}

void Animation::AddClip(std::shared_ptr<AnimationClip> c, const std::string& name) {
    if (!c) return;
    std::string n = name.empty() ? c->name() : name;
    for (auto& s : states_)
        if (s->name_ == n) {
            // Just the clip is swapped: time, speed and enabled flag stay, so a playing state goes
            // on from the same time in the new clip.
            s->clip_ = std::move(c);
            return;
        }
    states_.push_back(std::make_shared<AnimationState>(n, std::move(c)));
}

void Animation::RemoveClip(const std::string& name) {
    std::erase_if(states_, [&](const std::shared_ptr<AnimationState>& s) { return s->name_ == name; });
}

// The pointer is borrowed from states_, so do not keep it past a RemoveClip of that name.
AnimationState* Animation::GetState(const std::string& name) const {
    for (auto& s : states_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

std::vector<AnimationState*> Animation::states() const {
    std::vector<AnimationState*> out;
    out.reserve(states_.size());
    for (auto& s : states_) out.push_back(s.get());
    return out;
}

bool Animation::Play() {
    if (!clip_) {
        Log::Warning("Animation on '" + name() + "' has no default clip to play.");
        ReportEnd({});
        return false;
    }
    return Play(clip_->name());
}

bool Animation::Play(const std::string& name) {
    AnimationState* target = GetState(name);
    if (!target) {
        Log::Warning("Animation state '" + name + "' not found on '" + this->name() + "'.");
        ReportEnd(name);
        return false;
    }
    // The other states are stopped without a report to the end listeners. As enabled_ is set to
    // true nowhere else, at most one state is enabled at a time.
    for (auto& s : states_)
        if (s.get() != target && s->enabled_) {
            s->enabled_ = false;
            s->time_ = 0.0f;
            ++s->generation_;
        }
    // The time is left alone, so a time set before Play is where the run starts. A state already
    // playing keeps its generation, and its pending events still go out.
    if (!target->enabled_) {
        target->enabled_ = true;
        target->fresh_ = true;
        ++target->generation_;
    }
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) Stop(s->name_);
}

void Animation::Stop(const std::string& name) {
    if (auto* s = GetState(name)) {
        s->enabled_ = false;
        s->time_ = 0.0f;
        s->fresh_ = true;
        ++s->generation_;
    }
}

bool Animation::isPlaying() const {
    for (auto& s : states_)
        if (s->enabled_) return true;
    return false;
}

bool Animation::IsPlaying(const std::string& name) const {
    auto* s = GetState(name);
    return s && s->enabled_;
}

void Animation::Sample() {
    if (!gameObject()) return;
    for (auto& s : states_) {
        if (!s->enabled_ || !s->clip_) continue;
        s->ownerDefault_ = wrapMode;
        AnimationBindings::Sample(*gameObject(), *s->clip_, ClipPlayback::SampleTime(s->wrapMode(), s->length(), s->time_));
    }
}

int Animation::AddEndListener(std::function<void(const std::string&)> fn) {
    int id = nextListenerId_++;
    endListeners_.emplace_back(id, std::move(fn));
    return id;
}

void Animation::RemoveEndListener(int id) {
    std::erase_if(endListeners_, [id](const auto& p) { return p.first == id; });
}

void Animation::ReportEnd(const std::string& name) {
    // A listener removed during the round is still called in it, and one added waits for the next
    // report.
    auto list = endListeners_;  // listeners may add or remove listeners
    for (auto& [id, fn] : list)
        if (fn) fn(name);
}

void Animation::OnEnable() {
    if (playAutomatically && clip_ && !isPlaying()) Play(clip_->name());
}

// The snapshot shares ownership, so a state removed by one of its own event handlers stays alive
// until its Advance returns. A state that a handler starts is not in the snapshot and takes its
// first step in a later Update.
void Animation::Update() {
    float dt = Time::deltaTime();
    // A handler may add or remove states: step over a snapshot, checking each is still ours.
    std::vector<std::shared_ptr<AnimationState>> playing;
    for (auto& s : states_)
        if (s->enabled_) playing.push_back(s);
    if (!playing.empty()) World::Get().KeepAwake();
    for (auto& s : playing) {
        if (isDestroyed() || !isActiveAndEnabled()) return;
        bool stillOurs = false;
        for (auto& own : states_) stillOurs = stillOurs || own == s;
        if (stillOurs && s->enabled_) Advance(*s, dt);
    }
}

void Animation::Advance(AnimationState& s, float dt) {
    // Holds the clip for the whole step, as a handler may give the state another clip.
    auto keepClip = s.clip_;
    if (!keepClip) return;
    s.ownerDefault_ = wrapMode;
    const float L = keepClip->length();
    const WrapMode mode = ClipPlayback::Effective(s.wrapMode(), L);
    float step = dt * s.speed_;
    float from = s.time_, to = from + step;
    bool ends = false;
    // A Once run is clamped to the end it reaches. With length 1, time 0.95 and step 0.1, to
    // becomes 1.05, is cut to 1 and ends the run; backwards from 0.15 with step -0.2 it is cut
    // from -0.05 to 0.
    if (mode == WrapMode::Once) {
        if (step >= 0.0f && to >= L) {
            to = L;
            ends = true;
        } else if (step < 0.0f && to <= 0.0f) {
            to = 0.0f;
            ends = true;
        }
    }
    std::vector<AnimationEvent> events;
    if (mode == WrapMode::Once && step < 0.0f && from <= 0.0f) {
        // Played backwards from its start: the run is over at once, and the start, which is where
        // a backward run ends, is met now with every event that sits there.
        for (const auto& e : keepClip->events())
            if (e.time <= 0.0f || e.time >= L) events.push_back(e);
    } else {
        events = ClipPlayback::Crossed(*keepClip, mode, from, to, s.fresh_);
    }
    // Time and fresh_ are stored before any event goes out. Stored later, they would overwrite a
    // new time or a fresh start set by a handler.
    s.time_ = to;
    s.fresh_ = false;
    const unsigned gen = s.generation_;
    // The pose is written before the events, so handlers find the object as it is at the new time.
    AnimationBindings::Sample(*gameObject(), *keepClip, ClipPlayback::SampleTime(mode, L, to));
    // Events go out in order until a handler plays, stops or moves this state.
    for (const auto& e : events) {
        if (isDestroyed() || s.generation_ != gen) return;
        if (!gameObject()->SendMessage(e.functionName, e.parameter))
            Log::Warning("Animation event '" + e.functionName + "' of clip '" + keepClip->name() + "' on '" + name() +
                         "' has no receiver.");
    }
    // A handler that replayed, stopped or moved the state has changed its generation, so the old
    // run is not reported as ended.
    if (ends && !isDestroyed() && s.generation_ == gen) {
        // The state is reset before the report, so a listener can play it again at once from time
        // 0. Nothing is sampled here, so the object keeps its final pose.
        s.enabled_ = false;
        s.time_ = 0.0f;
        s.fresh_ = true;
        ++s.generation_;
        ReportEnd(s.name_);
    }
}

}  // namespace Engine
