#pragma once

namespace Tavix::Achievement {

// What a counter means to the author; nothing at run time looks at it.
enum class AchievePropertyType : int { Count = 0, Flag = 1 };

}  // namespace Tavix::Achievement
