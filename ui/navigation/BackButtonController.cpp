#include "ui/navigation/BackButtonController.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace Tavix {

void BackButtonController::Init(IBackButtonTarget* target) {
    backButtonTarget = target;
    auto* obj = dynamic_cast<Engine::Object*>(target);
    targetIsObject_ = obj != nullptr;
    targetObject_ = obj;
}

void BackButtonController::OnEnable() {
    if (!worldGone_) {
        // The input goes away with the world, before its objects: no removal after that.
        worldGone_ = std::make_shared<bool>(false);
        Engine::World::Get().AddTeardownHook([flag = worldGone_] { *flag = true; });
    }
    Engine::Ref<BackButtonController> self(this);
    listenerId_ = Engine::InputSystem::Get().AddBackListener([self] {
        if (auto* s = self.get()) s->pressed_ = true;
    });
}

void BackButtonController::OnDisable() {
    if (listenerId_ && worldGone_ && !*worldGone_) Engine::InputSystem::Get().RemoveBackListener(listenerId_);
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
