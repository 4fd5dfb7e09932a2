#include "engine/sdk/overlay/OverlayBackKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace Engine {

void OverlayBackKey::OnEnable() {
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
    // The input goes away with the world, before its objects: nothing to remove from then on.
    if (InputSystem* input = InputSystem::Find(); input && ownerId_) input->RemoveBackOwner(ownerId_);
    ownerId_ = 0;
}

}  // namespace Engine
