#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Animation;
class AnimationClip;
}  // namespace Engine

namespace Tavix {

class Task;

// Plays a state of the clip animation beside it from its start (or a given progress, at a speed,
// after a delay) and calls back once when the clip reaches its end, through an event at the
// clip's length; then it can deactivate or destroy its object. A missing state name means the
// animation's default clip.
class AnimationEndListener : public Engine::Component {
public:
    enum class ActionPreset { None = 0, Deactivate = 1, Destroy = 2 };
    using Callback = std::function<void()>;

    Engine::Ref<Engine::Animation> anim;
    std::shared_ptr<Engine::AnimationClip> clip;
    ActionPreset onEndAction = ActionPreset::None;
    std::string lastPlayedClip;

    Engine::Animation* targetAnimation() const { return anim.get(); }
    const std::shared_ptr<Engine::AnimationClip>& targetClip() const { return clip; }
    // Length in seconds of the animation's default clip.
    float duration() const;
    bool isPlaying() const;

    void Play(Callback onEnd);
    void Play(const std::string& name, Callback onEnd);
    void Play(Callback onEnd, float speed);
    void Play(const std::string& name, Callback onEnd, float speed);
    // After `delay` seconds of scaled time when delay > 0, else now.
    void Play(float delay, Callback onEnd, float speed);
    void Play(float delay, const std::string& name, Callback onEnd, float speed);
    // From the normalised position `progress` (0 start, 1 end).
    void Resume(float progress, Callback onEnd, float speed);
    void Resume(float progress, const std::string& name, Callback onEnd, float speed);
    void Stop();
    void KillDelayCall();
    void EndAtOnce(Callback onEnd);
    // Gives the clip (shared by every user) one end event calling "OnEnd", which each object
    // playing the clip hears for itself; the clip's other events stay.
    void AddEndEventTo(const std::shared_ptr<Engine::AnimationClip>& target, Callback onEnd);

    // The end event's handler.
    void OnEnd();

    void Awake() override;
    void OnDestroy() override;

private:
    std::string DefaultName() const;
    std::shared_ptr<Engine::AnimationClip> ClipOf(const std::string& name) const;
    void PlayNow(const std::string& name, Callback onEnd, float speed, bool setSpeed);

    Callback onEnd_;
    std::shared_ptr<Task> pending_;
};

}  // namespace Tavix
