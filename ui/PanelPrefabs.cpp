#include "ui/PanelPrefabs.h"

namespace Tavix {

const PanelPrefab* PanelPrefabs::Get(const std::string& key) const {
    for (const auto& p : prefabs)
        if (p.name == key) return &p;
    return nullptr;
}

void PanelPrefabs::Apply(const Engine::SettingsReader& values) {
    if (!values.Has("prefabs")) return;
    std::vector<PanelPrefab> rows;
    values.ForEach("prefabs", [&rows](const Engine::SettingsReader& r) {
        PanelPrefab p;
        r.Get("name", p.name);
        r.Get("prefab", p.prefab);
        rows.push_back(std::move(p));
    });
    prefabs = std::move(rows);
}

}  // namespace Tavix
