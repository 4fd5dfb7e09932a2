#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/widgets/UITweener.h"

namespace Tavix {

class Task;

// Replays a tweener forever with random pauses (scaled time) between runs; a ping-pong tweener
// runs forward, at once backward, then pauses.
class UITweenRandomPlay : public Engine::Component {
public:
    Engine::Ref<Engine::UITweener> tween;
    float delayRangeMin = 2.0f;
    float delayRangeMax = 5.0f;
    int direction = 1;

    void KillDelayCall();

    void Awake() override;
    void OnDestroy() override;
    void OnEnd();

private:
    void PlayForwardAfterPause();

    Engine::UITweener::Style savedStyle_ = Engine::UITweener::Style::Once;
    float savedDelay_ = 0.0f;
    std::shared_ptr<Task> pending_;
};

}  // namespace Tavix
