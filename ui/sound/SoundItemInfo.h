#pragma once
#include <string>

namespace Tavix {

// An authored reference to one sound item of the audio system.
struct SoundItemInfo {
    std::string categoryName;
    std::string itemId;
    // Played as the music when set, else as an effect.
    bool isMusic = false;
};

}  // namespace Tavix
