#pragma once
#include <string>
#include <vector>

namespace Engine {
class AudioSystem;
}

// The game's sound items, synthesised on first use (or cached): effects in "SFX", the music loop in "BGM".
struct GameSounds final {
    GameSounds() = delete;
    static constexpr const char* kCategorySfx = "SFX";
    static constexpr const char* kCategoryBgm = "BGM";
    static constexpr const char* kMusicMain = "BGM_main";

    // Adds the two categories (when missing) and every item to the audio system.
    static void Register(Engine::AudioSystem& audio);
    static std::vector<std::string> EffectIds();
};
