#pragma once
#include <string>
#include <vector>

#include "ui/sound/SoundItemInfo.h"

namespace Tavix {

// All sound goes through here. Two switches decide what may start: effects (useSFX) and music
// (useBGM); flipping one stops nothing that already plays. The same music is never restarted.
struct SoundUtil final {
    SoundUtil() = delete;

    static inline bool useSFX = true;
    static inline bool useBGM = true;

    // Music at volume 1, an effect at its item's own volume.
    static void Play(const SoundItemInfo& info);
    static void Play(const SoundItemInfo& info, float volume);
    // A music item stops whatever music is current; an effect stops that item.
    static void Stop(const SoundItemInfo& info, float fadeOut);
    static void StopMusic(float fadeOut);
    static void PlaySFX(const std::string& name);
    static bool IsPlaying(const SoundItemInfo& info);
    static bool IsPlaying(const std::string& itemId);
    static bool IsPlayingMusic();
    static void Pause();
    static void Resume();
    static std::vector<std::string> GetCategoryNames();
    static std::vector<std::string> GetCategoryItemIds(const std::string& categoryName);
    static bool HasAudio(const std::string& categoryName, const std::string& itemId);

private:
    static void PlayMusic(const SoundItemInfo& info, float volume);
};

}  // namespace Tavix
