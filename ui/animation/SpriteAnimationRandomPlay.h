#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class SpriteRenderer;
}

namespace Tavix {

class SpriteAnimation;
class Task;

// Replays a sprite animation after a random pause (scaled time), optionally hiding it while it
// waits.
class SpriteAnimationRandomPlay : public Engine::Component {
public:
    Engine::Ref<SpriteAnimation> anim;
    float startDelay = 0.0f;
    float delayRangeMin = 2.0f;
    float delayRangeMax = 5.0f;
    bool disableOnEnd = false;
    std::shared_ptr<Task> delayCall;

    SpriteAnimation* spriteAnimation() const { return anim.get(); }
    Engine::SpriteRenderer* target() const;
    void Play();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnEnd();
    void StartAnimation();
    void Schedule(float delay);
    void KillDelayCall();
};

}  // namespace Tavix
