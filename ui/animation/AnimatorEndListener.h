#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavix {

// Plays a state of the animator beside it and calls back once when a state that does not loop
// reaches its end (held there), then stops the animator (speed 0, disabled).
class AnimatorEndListener : public Engine::Component {
public:
    using Callback = std::function<void()>;

    Engine::Ref<Engine::Animator> anim;
    Callback onEnd;
    std::string stateName;
    Engine::AnimatorStateInfo state;
    std::vector<Engine::AnimatorClipInfo> infos;
    bool isPlaying = false;

    void Play(const std::string& name, Callback callback);
    // The state named after the first clip playing on layer 0.
    void Play(Callback callback);
    void Stop();
    void SetSpeed(float speed);
    // Handler of an animator clip event named "OnEnd".
    void OnEnd();

    void Awake() override;
    void Update() override;
};

}  // namespace Tavix
