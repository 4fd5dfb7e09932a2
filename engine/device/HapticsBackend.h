#pragma once
#include "engine/device/HapticPattern.h"

namespace Engine {

// What actually makes the device vibrate.
class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual void Play(HapticPattern pattern) = 0;
    // Stops whatever is playing.
    virtual void Cancel() = 0;
};

}  // namespace Engine
