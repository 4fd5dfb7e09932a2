#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "runtime/singletons/SingletonSO.h"
#include "ui/navigation/UIPanelControllerConfig.h"

namespace Tavix {

// One authored row: the backdrop type's member name ("Gray") or number, and the template path
// (an object with a widget rectangle, a sprite and a button).
struct PanelBackdropPrefab {
    std::string key;
    std::string value;
};

class BackdropTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The backdrop templates by backdrop type ("PanelBackdropPrefabs" settings asset).
class PanelBackdropPrefabs : public SingletonSO<PanelBackdropPrefabs> {
public:
    std::vector<PanelBackdropPrefab> prefabs;

    // The template for the type, or null when the table has no row for it. The map is built on
    // the first look-up made while it is empty; a key that names no type, or a type given twice,
    // raises BackdropTableError.
    std::shared_ptr<Engine::Prefab> Get(PanelBackdropType type);
    // Forgets the map so that the next look-up builds it from the rows again.
    void Rebuild() { map_.clear(); }

    void Apply(const Engine::SettingsReader& values) override;

private:
    std::map<PanelBackdropType, std::string> map_;
};

}  // namespace Tavix
