#pragma once
#include <vector>

#include "engine/device/HapticsBackend.h"

namespace Engine {

// Test back-end: keeps every call in order.
class RecordingHaptics : public HapticsBackend {
public:
    struct Call {
        bool cancel = false;
        HapticPattern pattern = HapticPattern::Default;  // meaningful when not a cancel
        bool operator==(const Call&) const = default;
    };

    void Play(HapticPattern pattern) override { calls.push_back({false, pattern}); }
    void Cancel() override { calls.push_back({true, HapticPattern::Default}); }

    std::vector<Call> calls;
};

}  // namespace Engine
