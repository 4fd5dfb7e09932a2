/*
 * Applies the shared IsItemActive rule to a row of behaviours; a null or destroyed item throws
 * after earlier ones were toggled.
 */
#include "core/scene/BehaviourExtension.h"

namespace Tavix {

void BehaviourExtension::ToggleItems(const std::vector<Engine::Component*>& items, int index, bool onlyOne, bool reversed) {
    for (size_t i = 0; i < items.size(); ++i) ToggleActive(items[i], SceneObjectExtension::IsItemActive(static_cast<int>(i), index, onlyOne, reversed));
}

}  // namespace Tavix
