#pragma once
#include <memory>

#include "engine/core/Vector3.h"
#include "ui/widgets/ToastMessage.h"

namespace Engine {
class Animation;
}

namespace Tavix {

class Task;

// A toast that plays its animation once and ends after the animation's length in scaled time.
class ToastMessageAnim : public ToastMessage {
public:
    Engine::Ref<Engine::Animation> anim;
    // Local position taken when shown.
    Engine::Vector3 pos;
    std::shared_ptr<Task> delayCall;

    void Show(std::function<void()> ended) override;
    void Stop() override;
    void OnDestroy() override;

    // Length of the animation's default clip; 0 without one.
    float AnimationLength() const;
};

}  // namespace Tavix
