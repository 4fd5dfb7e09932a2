/*
 * Says whether prompts end once asked or only once rated.
 */
#pragma once

namespace Tavix {

enum class RatePromptRepeatType : int { Once = 0, Rated = 1 };

}  // namespace Tavix
