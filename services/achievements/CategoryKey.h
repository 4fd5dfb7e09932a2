/*
 * Pairs a category text with a property type that starts as Count.
 */
#pragma once
#include <string>

#include "services/achievements/AchievePropertyType.h"

namespace Tavix::Achievement {

struct CategoryKey {
    AchievePropertyType type = AchievePropertyType::Count;
    std::string category;
};

}  // namespace Tavix::Achievement
