#pragma once

namespace Tavix::Achievement {

// How a watched counter is compared with its target.
enum class AchieveCondition : int { Greater = 0, GreaterOrEquals = 1, Less = 2, LessOrEquals = 3, Equals = 4 };

}  // namespace Tavix::Achievement
