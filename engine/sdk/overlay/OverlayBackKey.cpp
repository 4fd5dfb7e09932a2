#include "engine/sdk/overlay/OverlayBackKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace Engine {

void OverlayBackKey::OnEnable() {
    if (!worldGone_) {
        worldGone_ = std::make_shared<bool>(false);
        World::Get().AddTeardownHook([flag = worldGone_] { *flag = true; });
    }
    Ref<OverlayBackKey> self(this);
    ownerId_ = InputSystem::Get().AddBackOwner([self] {
        OverlayBackKey* key = self.get();
        if (!key) return;
        GameObject* go = key->gameObject();
        // A second press in the same frame still belongs to this screen: it is already closing.
        if (!go->destroyPending()) Engine::Destroy(go);
    });
}

void OverlayBackKey::OnDisable() {
    if (ownerId_ && worldGone_ && !*worldGone_) InputSystem::Get().RemoveBackOwner(ownerId_);
    ownerId_ = 0;
}

}  // namespace Engine
