#pragma once
#include <cstdint>

namespace Tavix {

// What a promotion rewards.
enum class PromotionReward : int32_t { None = 0, Click = 1, Install = 2 };

}  // namespace Tavix
