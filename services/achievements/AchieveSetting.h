#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "services/achievements/AchieveProperty.h"

namespace Tavix::Achievement {

// One achievement: unlocked while every related property holds.
class AchieveSetting {
public:
    int32_t id = 0;
    std::vector<AchieveProperty> relatedProperties;
    // A chef id (1 to 1000), a decoration (above 1000) or no reward (0 or less).
    int32_t rewardId = 0;
    std::string description;
    // Sum of the targets, worked out once; -1 until then.
    int32_t _total = -1;

    // True for an achievement without properties.
    bool isUnlocked();
    int32_t current();
    int32_t total();
    // current / total; 0 when the targets add up to 0.
    float progress();
};

}  // namespace Tavix::Achievement
