#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "ui/sound/SoundItemInfo.h"

namespace Tavix {

// While active, turns the volume of its item's category down to `volume` (only when that
// category is audible, and with checkItemId only while its item is the current music); gives
// the volume back when it becomes inactive.
class SoundVolumeChanger : public Engine::Component {
public:
    std::optional<SoundItemInfo> target;
    bool checkItemId = false;
    float volume = 0.3f;
    float volumeOrigin = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tavix
