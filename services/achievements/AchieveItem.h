#pragma once
#include <cstdint>
#include <string>

#include "services/achievements/AchievePropertyType.h"

namespace Tavix::Achievement {

// One countable quantity, keyed by the hash of its (category, action, name) triple.
class AchieveItem {
public:
    AchieveItem() = default;
    // An empty action or name means the triple has none.
    AchieveItem(int32_t id, std::string category, std::string action, std::string name,
                AchievePropertyType type = AchievePropertyType::Count);

    int32_t id = 0;
    int32_t hash = 0;
    AchievePropertyType type = AchievePropertyType::Count;
    std::string category;
    bool hasAction = false;
    std::string action;
    bool hasName = false;
    std::string name;
};

}  // namespace Tavix::Achievement
