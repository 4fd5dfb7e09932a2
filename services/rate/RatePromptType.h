/*
 * Chooses no prompt, one without rules, or one its rules allow.
 */
#pragma once
#include <cstdint>

namespace Tavix {

enum class RatePromptType : int32_t { None = 0, Once = 1, ConditionPassed = 2 };

}  // namespace Tavix
