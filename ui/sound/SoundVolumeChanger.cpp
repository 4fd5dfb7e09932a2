/*
 * Lowers a category's volume on enable and restores it on disable, with volumeOrigin carrying the
 * old value between the two.
 */
#include "ui/sound/SoundVolumeChanger.h"

#include "engine/audio/AudioSystem.h"
#include "ui/sound/SoundUtil.h"

namespace Tavix {

void SoundVolumeChanger::OnEnable() {
    if (!target) return;
    auto& audio = Engine::AudioSystem::Get();
    // Read before the change: a category at 0.8 is stored, set to 0.3 by default, and later
    // returned to 0.8.
    volumeOrigin = audio.CategoryVolume(target->categoryName);
    if (volumeOrigin <= 0.0f) return;
    if (checkItemId && !(SoundUtil::IsPlayingMusic() && SoundUtil::IsPlaying(*target))) return;
    audio.CategoryVolume(target->categoryName, volume);
}

void SoundVolumeChanger::OnDisable() {
    if (!target || !(volumeOrigin > 0.0f)) return;
    Engine::AudioSystem::Get().CategoryVolume(target->categoryName, volumeOrigin);
}

}  // namespace Tavix
