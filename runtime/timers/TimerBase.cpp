/*
 * Clamped at 0, because delayTimer runs on past delay.
 */
#include "runtime/timers/TimerBase.h"

#include <algorithm>

namespace Tavix {

float TimerBase::remain() const { return isOver_ ? 0.0f : std::max(0.0f, delay - delayTimer); }

}  // namespace Tavix
