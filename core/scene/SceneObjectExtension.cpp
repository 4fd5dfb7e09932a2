/*
 * Switches scene objects on or off and sets layers down a hierarchy. The toggles funnel into the
 * two-argument ToggleActive, which reaches the engine through the shared, replaceable
 * SetActiveCall.
 */
#include "core/scene/SceneObjectExtension.h"

namespace Tavix {

namespace {

void SetLayerActive(Engine::GameObject* go, int layer) {
    // Ends the walk for the whole branch.
    if (!go->activeInHierarchy()) return;
    go->layer(layer);
    for (int i = 0, n = go->childCount(); i < n; ++i) SetLayerActive(go->childAt(i), layer);
}
}  // namespace

// With index 1 in a row of four, items 0 and 1 are active, or item 1 alone with onlyOne; reversed
// gives the exact complement.
bool SceneObjectExtension::IsItemActive(int i, int index, bool onlyOne, bool reversed) {
    if (onlyOne) return reversed ? i != index : i == index;
    return reversed ? i > index : i <= index;
}

std::function<void(Engine::GameObject*, bool)>& SceneObjectExtension::SetActiveCall() {
    static std::function<void(GameObject*, bool)> call = [](GameObject* go, bool on) { go->SetActive(on); };
    return call;
}

void SceneObjectExtension::ToggleActive(GameObject* go, bool active) {
    if (detail::Require(go).activeSelf() != active) SetActiveCall()(go, active);
}

void SceneObjectExtension::ToggleActive(GameObject* go) { ToggleActive(go, !detail::Require(go).activeSelf()); }

void SceneObjectExtension::ToggleItems(const std::vector<GameObject*>& items, int index, bool onlyOne, bool reversed) {
    for (size_t i = 0; i < items.size(); ++i) ToggleActive(items[i], IsItemActive(static_cast<int>(i), index, onlyOne, reversed));
}

void SceneObjectExtension::SetLayer(GameObject* go, int layer) { SetLayerActive(&detail::Require(go), layer); }

}  // namespace Tavix
