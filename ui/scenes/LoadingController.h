#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "ui/scenes/LoadingControllerBase.h"

namespace Engine {
class UITweener;
}

namespace Tavix {

// The framework's loading screen: a mask tweener whose forward play covers the screen and whose
// reverse play uncovers it.
class LoadingController : public LoadingControllerBase {
public:
    Engine::Ref<Engine::UITweener> animMask;
    // The pending completion.
    std::function<void()> callback;

    void Init(LoadingState newState, std::function<void()> cb) override;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnFinished();
    uint64_t listenerId_ = 0;
};

}  // namespace Tavix
