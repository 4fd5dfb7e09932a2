#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"

namespace Engine {

// Plays clips on its object and the object's children, one state at a time, in scaled time.
// Events of the playing clip are sent by name to the components of this object.
class Animation : public Component {
public:
    // The default clip; setting one that has no state yet adds a state for it.
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    void clip(std::shared_ptr<AnimationClip> c);
    // Plays the default clip when the object becomes active and nothing is playing.
    bool playAutomatically = true;
    // Used by clips whose own wrap mode is Default.
    WrapMode wrapMode = WrapMode::Default;

    // Adds a state for the clip under the name (the clip's name when empty); an existing state of
    // that name takes the new clip.
    void AddClip(std::shared_ptr<AnimationClip> c, const std::string& name = {});
    void RemoveClip(const std::string& name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    AnimationState* GetState(const std::string& name) const;
    AnimationState* operator[](const std::string& name) const { return GetState(name); }
    // All states, in the order they were added.
    std::vector<AnimationState*> states() const;

    // Plays the state (the default clip's when no name is given) and stops the others; a state that
    // is already playing goes on from where it is. A name with no state, or no default clip, is
    // logged and reported as ended at once to the end listeners. Returns whether a state plays.
    bool Play();
    bool Play(const std::string& name);
    void Stop();
    void Stop(const std::string& name);
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // Writes the playing states' clips at their current time.
    void Sample();

    // Called with the state's name when a run ends by itself (a clip that does not repeat reached
    // its end) and when a play names no state.
    int AddEndListener(std::function<void(const std::string& state)> fn);
    void RemoveEndListener(int id);

    void OnEnable() override;
    void Update() override;

private:
    void Advance(AnimationState& s, float dt);
    void ReportEnd(const std::string& name);

    std::shared_ptr<AnimationClip> clip_;
    std::vector<std::shared_ptr<AnimationState>> states_;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> endListeners_;
    int nextListenerId_ = 1;
};

}  // namespace Engine
