/*
 * Ties the vibration to OnEnable, so activating the object is the trigger.
 */
#include "game/effects/VfxBombExplode_Particle.h"

#include "runtime/device/VibrationControl.h"

void VfxBombExplode_Particle::OnEnable() { Tavix::VibrationControl::Vibrate(Tavix::VibrationStyle::HEAVY); }
