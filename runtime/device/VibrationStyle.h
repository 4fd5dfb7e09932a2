#pragma once

namespace Tavix {

// Kinds of haptic feedback a caller can ask for.
enum class VibrationStyle {
    DEFAULT = 0,
    VIBRATE = 1,
    LIGHT = 2,
    MEDIUM = 3,
    HEAVY = 4,
    SELECTION = 5,
    SUCCESS = 6,
    WARNING = 7,
    FAILURE = 8,
};

}  // namespace Tavix
