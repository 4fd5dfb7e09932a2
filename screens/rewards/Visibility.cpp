/*
 * Toggles an object's active state and ignores null, sparing callers the check.
 */
#include "screens/rewards/Visibility.h"

#include "core/scene/SceneObjectExtension.h"

void Visibility::Set(Engine::GameObject* go, bool visible) {
    if (go) Tavix::SceneObjectExtension::ToggleActive(go, visible);
}
