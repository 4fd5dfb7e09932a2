/*
 * Draws a random offset by handing Min and Max to MathUtil.
 */
#include "runtime/SafeOffset.h"

#include "core/MathUtil.h"

namespace Tavix {

int32_t SafeOffset::Next() { return MathUtil::RandomRange(Min, Max); }

}  // namespace Tavix
