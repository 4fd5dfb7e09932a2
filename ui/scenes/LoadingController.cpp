/*
 * Plays the loading screen's mask tween and reports through a single callback slot when the
 * requested state is reached. Init starts the tween or jumps straight to an end state, and the
 * mask's finish listener, added on wake, completes the animated states.
 */
#include "ui/scenes/LoadingController.h"

#include "engine/widgets/UITweener.h"

namespace Tavix {

void LoadingController::Awake() {
    Engine::UITweener* mask = animMask.get();
    if (!mask) return;
    // Keeps the mask from playing before Init asks for it.
    mask->enabled(false);
    Engine::Ref<LoadingController> self(this);
    listenerId_ = Engine::EventDelegate::Add(mask->onFinished, [self] {
                      if (auto* s = self.get()) s->OnFinished();
                  })->id();
}

void LoadingController::OnDestroy() {
    if (auto* mask = animMask.get(); mask && listenerId_) Engine::EventDelegate::Remove(mask->onFinished, listenerId_);
    listenerId_ = 0;
    callback = nullptr;
}

void LoadingController::Init(LoadingState newState, std::function<void()> cb) {
    state = newState;
    // Replaces a callback still waiting, which then never runs.
    callback = std::move(cb);
    Engine::UITweener* mask = animMask.get();
    if (!mask) {
        // Without a mask there is nothing to wait for.
        if (state == LoadingState::Opening) state = LoadingState::Opened;
        if (state == LoadingState::Closing) state = LoadingState::Closed;
        // The slot is emptied before the call, so a callback that calls Init again does not have
        // its new callback wiped.
        auto take = std::move(callback);
        callback = nullptr;
        if (take) take();
        return;
    }
    switch (state) {
        case LoadingState::Opening:
            mask->ResetToBeginning();
            mask->tweenFactor(0.0f);
            mask->PlayForward();
            break;
        case LoadingState::Closing:
            mask->tweenFactor(1.0f);
            mask->PlayReverse();
            break;
        case LoadingState::Opened:
        case LoadingState::Closed: {
            float f = state == LoadingState::Opened ? 1.0f : 0.0f;
            mask->enabled(false);
            mask->tweenFactor(f);
            // The tweener is disabled, so the factor must be applied by hand: 1 for Opened, 0 for
            // Closed.
            mask->Sample(f, true);
            auto take = std::move(callback);
            callback = nullptr;
            if (take) take();
            break;
        }
    }
}

void LoadingController::OnFinished() {
    if (state == LoadingState::Opening) state = LoadingState::Opened;
    else if (state == LoadingState::Closing) state = LoadingState::Closed;
    auto take = std::move(callback);
    callback = nullptr;
    if (take) take();
}

}  // namespace Tavix
