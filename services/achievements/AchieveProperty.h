#pragma once
#include <cstdint>

#include "services/achievements/AchieveCondition.h"

namespace Tavix::Achievement {

// One condition of an achievement: the counter of an item compared with a target.
class AchieveProperty {
public:
    int32_t itemId = 0;
    AchieveCondition condition = AchieveCondition::GreaterOrEquals;
    int32_t target = 0;
    // The watched item's hash, looked up once; 0 until then.
    int32_t _hash = 0;

    int32_t hash();
    int32_t current();
    bool isActive();
};

}  // namespace Tavix::Achievement
