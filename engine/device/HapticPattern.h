#pragma once
#include <string_view>

namespace Engine {

// The haptic feedback a device can play: a plain buzz, three impact strengths, a selection
// tick and three notification patterns.
enum class HapticPattern { Default, Vibrate, LightImpact, MediumImpact, HeavyImpact, Selection, Success, Warning, Failure };

std::string_view HapticPatternName(HapticPattern p);

}  // namespace Engine
