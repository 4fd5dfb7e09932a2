#pragma once
#include <vector>

#include "core/scene/ComponentExtension.h"

namespace Tavix {

// Behaviours are the engine's components with an enabled flag; their toggles act on the object.
struct BehaviourExtension final {
    BehaviourExtension() = delete;
    static void ToggleActive(Engine::Component* b, bool active) { SceneObjectExtension::ToggleActive(ComponentExtension::Owner(b), active); }
    static void ToggleActive(Engine::Component* b) { SceneObjectExtension::ToggleActive(ComponentExtension::Owner(b)); }
    static void ToggleItems(const std::vector<Engine::Component*>& items, int index, bool onlyOne, bool reversed);
};

}  // namespace Tavix
