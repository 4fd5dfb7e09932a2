/*
 * Turns back key callbacks into at most one GoBack per Update: the listener only sets pressed_,
 * and Update clears it before acting. Disabling also drops a press still waiting.
 */
#include "ui/navigation/BackButtonController.h"

#include "engine/input/InputSystem.h"

namespace Tavix {

void BackButtonController::Init(IBackButtonTarget* target) {
    backButtonTarget = target;
    auto* obj = dynamic_cast<Engine::Object*>(target);
    // Tells a destroyed object from a target that never was one, since targetObject_ is null in
    // both cases.
    targetIsObject_ = obj != nullptr;
    targetObject_ = obj;
}

void BackButtonController::OnEnable() {
    Engine::Ref<BackButtonController> self(this);
    listenerId_ = Engine::InputSystem::Get().AddBackListener([self] {
        if (auto* s = self.get()) s->pressed_ = true;
    });
}

void BackButtonController::OnDisable() {
    // The input goes away with the world, before its objects: nothing to remove from then on.
    if (auto* input = Engine::InputSystem::Find(); input && listenerId_) input->RemoveBackListener(listenerId_);
    listenerId_ = 0;
    pressed_ = false;
}

void BackButtonController::Update() {
    if (!pressed_) return;
    pressed_ = false;
    if (targetIsObject_ && !targetObject_) return;
    if (backButtonTarget && backButtonTarget->CanGoBack()) backButtonTarget->GoBack();
}

}  // namespace Tavix
