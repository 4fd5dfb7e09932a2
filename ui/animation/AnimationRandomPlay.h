#pragma once
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Animation;
}

namespace Tavix {

class Task;

// Replays one clip forever with random pauses (scaled time); a ping-pong clip runs forward, at
// once backward, then pauses. Takes the clip over while it lives (plays once, one end event) and
// gives back its wrap mode when destroyed.
class AnimationRandomPlay : public Engine::Component {
public:
    Engine::Ref<Engine::Animation> anim;
    std::shared_ptr<Engine::AnimationClip> clip;
    float startDelay = 0.0f;
    float delayRangeMin = 2.0f;
    float delayRangeMax = 5.0f;
    int direction = 1;

    void KillDelayCall();

    void Awake() override;
    void OnDestroy() override;
    void OnEnd();

private:
    void PlayNow();
    void PlayLater(float delay);

    Engine::WrapMode savedWrapMode_ = Engine::WrapMode::Once;
    bool owned_ = false;
    std::shared_ptr<Task> pending_;
};

}  // namespace Tavix
