#pragma once
#include <string>

#include "ui/sound/SoundItemInfo.h"

namespace Tavix {

// One row of a keyed sound player's list: the key as authored text and its item.
struct SoundItemEntry {
    std::string key;
    SoundItemInfo value;
};

}  // namespace Tavix
