#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "runtime/singletons/SingletonSO.h"

namespace Tavix {

// One row of the panel template table: the panel key and the template's resource path (its root
// object carries the toolkit panel and a UIPanelController).
struct PanelPrefab {
    std::string name;
    std::string prefab;
};

// The panel template table ("PanelPrefabs" settings asset).
class PanelPrefabs : public SingletonSO<PanelPrefabs> {
public:
    static inline const std::string UNKNOWN = "UNKNOWN";
    static inline const std::string STATIC = "STATIC";

    std::vector<PanelPrefab> prefabs;

    // The first row whose name equals the key exactly, or null.
    const PanelPrefab* Get(const std::string& key) const;

    void Apply(const Engine::SettingsReader& values) override;
};

}  // namespace Tavix
