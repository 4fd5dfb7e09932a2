/*
 * Names what a rule measures before a rating prompt may show.
 */
#pragma once

namespace Tavix {

enum class RateCondition : int { LaunchTime = 0, Count = 1, Time = 2 };

}  // namespace Tavix
