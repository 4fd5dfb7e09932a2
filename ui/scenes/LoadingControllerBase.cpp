/*
 * Stores the new state before calling back, so the callback already sees it.
 */
#include "ui/scenes/LoadingControllerBase.h"

namespace Tavix {

void LoadingControllerBase::Init(LoadingState newState, std::function<void()> callback) {
    state = newState;
    if (callback) callback();
}

}  // namespace Tavix
