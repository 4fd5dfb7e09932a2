#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace Engine {

class Animation;

// One named state of an animation component: its clip, running time, speed and wrap mode.
// The time runs on past the length for repeating clips; normalizedTime is time / length.
class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip) : name_(std::move(name)), clip_(std::move(clip)) {}

    const std::string& name() const { return name_; }
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    float length() const { return clip_ ? clip_->length() : 0.0f; }

    float time() const { return time_; }
    // Setting the time starts a fresh run from there: an event exactly at the new time fires.
    void time(float t) {
        time_ = t;
        fresh_ = true;
        ++generation_;
    }
    float normalizedTime() const { return length() > 0.0f ? time_ / length() : 0.0f; }
    void normalizedTime(float n) { time(n * length()); }
    float speed() const { return speed_; }
    void speed(float s) { speed_ = s; }
    // The state's own wrap mode when set, else the clip's (read each step, so a change to the
    // clip's mode applies to its states).
    WrapMode wrapMode() const;
    void wrapMode(WrapMode m) { wrapMode_ = m; }
    // Playing.
    bool enabled() const { return enabled_; }

private:
    friend class Animation;
    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    std::optional<WrapMode> wrapMode_;
    WrapMode ownerDefault_ = WrapMode::Once;
    bool enabled_ = false;
    bool fresh_ = true;
    unsigned generation_ = 0;  // bumped by every play, stop or time change
};

}  // namespace Engine
