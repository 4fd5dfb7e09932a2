#pragma once
#include <memory>

#include "engine/device/HapticPattern.h"
#include "engine/device/HapticsBackend.h"

namespace Engine {

// The device's haptics, through a replaceable back-end (desktop by default).
class Haptics final {
public:
    Haptics() = delete;

    static void Play(HapticPattern pattern);
    static void Cancel();

    // Replaces the back-end; null restores the desktop one.
    static void SetBackend(std::shared_ptr<HapticsBackend> backend);
    static HapticsBackend& backend();
};

}  // namespace Engine
