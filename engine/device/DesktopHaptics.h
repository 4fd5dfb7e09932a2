#pragma once
#include <array>
#include <optional>

#include "engine/device/HapticsBackend.h"

namespace Engine {

// A desktop has no motor: each request is counted and logged at debug level so a developer can
// see the game asking for it.
class DesktopHaptics : public HapticsBackend {
public:
    void Play(HapticPattern pattern) override;
    void Cancel() override;

    int playCount(HapticPattern pattern) const;
    int cancelCount() const { return cancels_; }
    std::optional<HapticPattern> last() const { return last_; }

private:
    std::array<int, 9> plays_{};
    int cancels_ = 0;
    std::optional<HapticPattern> last_;
};

}  // namespace Engine
