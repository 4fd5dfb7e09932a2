/*
 * Routes every request to the one audio system, splitting on isMusic: effects are handled by item
 * id, while music is treated as a single current track. The switches are read only when something
 * is about to start, so stopping, pausing and resuming work whatever their setting.
 */
#include "ui/sound/SoundUtil.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace Tavix {
namespace {
Engine::AudioSystem& Audio() { return Engine::AudioSystem::Get(); }
}  // namespace

void SoundUtil::PlayMusic(const SoundItemInfo& info, float volume) {
    if (!useBGM) return;
    // If track A is current and B is requested, A is stopped with no fade and then B starts. If B
    // is already current, both tests fail and it plays on, with the new volume ignored.
    if (IsPlayingMusic() && !IsPlaying(info)) StopMusic(0.0f);
    if (!IsPlaying(info)) Audio().PlayMusic(info.itemId, volume, 0.0f, 0.0f);
}

void SoundUtil::Play(const SoundItemInfo& info) {
    if (info.isMusic) {
        PlayMusic(info, 1.0f);
        return;
    }
    if (useSFX) Audio().Play(info.itemId);
}

void SoundUtil::Play(const SoundItemInfo& info, float volume) {
    if (info.isMusic) {
        PlayMusic(info, volume);
        return;
    }
    if (useSFX) Audio().Play(info.itemId, volume, 0.0f, 0.0f);
}

void SoundUtil::Stop(const SoundItemInfo& info, float fadeOut) {
    if (info.isMusic)
        StopMusic(fadeOut);
    else
        Audio().Stop(info.itemId, fadeOut);
}

void SoundUtil::StopMusic(float fadeOut) { Audio().StopMusic(fadeOut); }

void SoundUtil::PlaySFX(const std::string& name) {
    if (useSFX) Audio().Play(name);
}

bool SoundUtil::IsPlaying(const SoundItemInfo& info) {
    if (info.isMusic) {
        // There may be no current music, so the result is tested before it is dereferenced; a
        // music item then counts as not playing.
        auto current = Audio().currentMusicId();
        return current && *current == info.itemId;
    }
    return Audio().IsPlaying(info.itemId);
}

bool SoundUtil::IsPlaying(const std::string& itemId) { return Audio().IsPlaying(itemId); }

bool SoundUtil::IsPlayingMusic() { return Audio().hasMusic(); }

void SoundUtil::Pause() { Audio().PauseAll(); }

void SoundUtil::Resume() { Audio().ResumeAll(); }

std::vector<std::string> SoundUtil::GetCategoryNames() { return Audio().CategoryNames(); }

std::vector<std::string> SoundUtil::GetCategoryItemIds(const std::string& categoryName) {
    return Audio().CategoryItemIds(categoryName);
}

bool SoundUtil::HasAudio(const std::string& categoryName, const std::string& itemId) {
    auto names = GetCategoryNames();
    // An unknown category ends the search here, so item ids are requested only for a listed name.
    if (std::find(names.begin(), names.end(), categoryName) == names.end()) return false;
    auto ids = GetCategoryItemIds(categoryName);
    return std::find(ids.begin(), ids.end(), itemId) != ids.end();
}

}  // namespace Tavix
