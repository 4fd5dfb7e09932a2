#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Animation;
class AnimationClip;
}  // namespace Engine

namespace Tavix {

class Task;

enum class AnimationSequenceEventType { Start = 0, AtTime = 1, Interval = 2, Finish = 3 };
enum class AnimationSequenceEventAction { Handle = 0, Sound = 1 };

// Starts several animations together, each after its own delay (scaled time), and reports the
// end once: when the clip of the first item of the greatest duration reaches its end.
class AnimationSequence : public Engine::Component {
public:
    struct SequenceItem {
        Engine::Ref<Engine::Animation> anim;
        float delay = 0.0f;
        AnimationSequenceEventType eventType = AnimationSequenceEventType::Start;
        AnimationSequenceEventAction eventAction = AnimationSequenceEventAction::Handle;
        std::string eventName;
        std::string eventSound;
        float eventInterval = 0.0f;
        float eventAtTime = 0.0f;

        // The default clip's length (0 without one) plus the delay.
        float duration() const;
    };
    using Callback = std::function<void()>;

    bool autoPlay = true;
    std::vector<SequenceItem> items;

    float duration() const;
    bool isPlaying() const;
    void Play(Callback onEnd);
    void Stop();
    // The end event of an attached clip (its name is the event's argument).
    void OnAnimationEvent(const std::string& clipName);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Attach(const std::shared_ptr<Engine::AnimationClip>& clip, Engine::Animation* anim, Callback onEnd);
    static void PlayItem(Engine::Animation* anim);

    std::map<const Engine::AnimationClip*, std::shared_ptr<Task>> delayed_;
    std::map<const Engine::AnimationClip*, std::pair<std::shared_ptr<Engine::AnimationClip>, Callback>> callbacks_;
};

}  // namespace Tavix
