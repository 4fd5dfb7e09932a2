/*
 * Compares trigger with one value in each of four engine hooks, so a given setting plays at one
 * kind of moment.
 */
#include "ui/sound/SoundPlaySingle.h"

namespace Tavix {

void SoundPlaySingle::Awake() {
    if (trigger == Trigger::OnAwake && canPlay()) Play();
}

void SoundPlaySingle::Start() {
    if (trigger == Trigger::OnStart && canPlay()) Play();
}

void SoundPlaySingle::OnEnable() {
    if (trigger == Trigger::OnActivate) Play();
}

void SoundPlaySingle::OnDisable() {
    if (trigger == Trigger::OnDeactivate) Play();
}

}  // namespace Tavix
