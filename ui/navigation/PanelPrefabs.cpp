/*
 * Finds a panel's template row by a linear search in authored order.
 */
#include "ui/navigation/PanelPrefabs.h"

#include "runtime/storage/SettingsRows.h"

namespace Tavix {

// The result points into prefabs, so it must not be kept across a change of the rows.
const PanelPrefab* PanelPrefabs::Get(const std::string& key) const {
    for (const auto& p : prefabs)
        if (p.name == key) return &p;
    return nullptr;
}

void PanelPrefabs::Apply(const Engine::SettingsReader& values) {
    SettingsRows::Read(values, "prefabs", prefabs, [](const Engine::SettingsReader& r, PanelPrefab& p) {
        r.Get("name", p.name);
        r.Get("prefab", p.prefab);
    });
}

}  // namespace Tavix
