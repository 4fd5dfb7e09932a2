#pragma once
#include <cstdint>

#include "services/rate/RateCondition.h"

namespace Tavix {

// Seconds for the two time conditions, a number of evaluations for Count.
struct RatePromptRule {
    RateCondition condition = RateCondition::LaunchTime;
    int32_t amount = 0;
};

}  // namespace Tavix
