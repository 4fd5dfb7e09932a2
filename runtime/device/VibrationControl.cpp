/*
 * Maps each vibration style to a device haptic pattern and plays it unless vibration is switched
 * off.
 */
#include "runtime/device/VibrationControl.h"

#include "engine/device/Haptics.h"

namespace Tavix {

Engine::HapticPattern VibrationControl::PatternOf(VibrationStyle style) {
    using P = Engine::HapticPattern;
    switch (style) {
        case VibrationStyle::VIBRATE: return P::Vibrate;
        case VibrationStyle::LIGHT: return P::LightImpact;
        case VibrationStyle::MEDIUM: return P::MediumImpact;
        case VibrationStyle::HEAVY: return P::HeavyImpact;
        case VibrationStyle::SELECTION: return P::Selection;
        case VibrationStyle::SUCCESS: return P::Success;
        case VibrationStyle::WARNING: return P::Warning;
        case VibrationStyle::FAILURE: return P::Failure;
        // Without a default label, compilers that check enum switches can point out a style
        // missing here; a value outside the enum still reaches the return below.
        case VibrationStyle::DEFAULT: break;
    }
    return P::Default;
}

void VibrationControl::Vibrate(VibrationStyle style) {
    if (!enabled) return;
    Engine::Haptics::Play(PatternOf(style));
}

void VibrationControl::Cancel() { Engine::Haptics::Cancel(); }

}  // namespace Tavix
