#include "runtime/safe/SafeOffset.h"

#include "core/math/MathUtil.h"

namespace Tavix {

int32_t SafeOffset::Next() { return MathUtil::RandomRange(Min, Max); }

}  // namespace Tavix
