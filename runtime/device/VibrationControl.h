#pragma once
#include "engine/device/HapticPattern.h"
#include "runtime/device/VibrationStyle.h"

namespace Tavix {

// The one way the game makes the device vibrate; the player's vibration setting switches it.
struct VibrationControl final {
    VibrationControl() = delete;

    static inline bool enabled = true;

    // One feedback of the style while enabled; an unknown style plays the default vibration.
    static void Vibrate(VibrationStyle style);
    // Stops every running vibration, whether enabled or not.
    static void Cancel();

    // The device pattern that plays for a style.
    static Engine::HapticPattern PatternOf(VibrationStyle style);
};

}  // namespace Tavix
