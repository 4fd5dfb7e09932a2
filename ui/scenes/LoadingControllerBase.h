#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "ui/scenes/LoadingState.h"

namespace Tavix {

// Base of every loading screen. The navigator calls Init on each scene change; an
// implementation calls the callback once the state is reached.
class LoadingControllerBase : public Engine::Component {
public:
    LoadingState state = LoadingState::Closed;

    // Default: takes the state and calls back at once.
    virtual void Init(LoadingState newState, std::function<void()> callback);
};

}  // namespace Tavix
