#pragma once
#include <string>
#include <vector>

#include "runtime/singletons/SingletonSO.h"
#include "services/achievements/ActionKey.h"
#include "services/achievements/CategoryKey.h"
#include "services/achievements/NameKey.h"

namespace Tavix::Achievement {

// The vocabulary authors pick categories, actions and names from.
class AchievePropertyKeys : public SingletonSO<AchievePropertyKeys> {
public:
    std::vector<CategoryKey> categories;
    std::vector<ActionKey> actions;
    std::vector<NameKey> names;

    bool IsExistsCategory(const std::string& category) const;
    bool IsExistsAction(const std::string& action) const;
    bool IsExistsName(const std::string& name) const;

    // {"categories": [{"type", "category"}], "actions": [{"categories", "action"}],
    //  "names": [{"name", "desc"}]}
    void Apply(const Engine::SettingsReader& values) override;
};

}  // namespace Tavix::Achievement
