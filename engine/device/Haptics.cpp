#include "engine/device/Haptics.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/DesktopHaptics.h"

namespace Engine {
namespace {

std::shared_ptr<HapticsBackend>& current() {
    static std::shared_ptr<HapticsBackend> b = std::make_shared<DesktopHaptics>();
    return b;
}

}  // namespace

std::string_view HapticPatternName(HapticPattern p) {
    static constexpr std::array<std::string_view, 9> kNames = {
        "Default", "Vibrate", "LightImpact", "MediumImpact", "HeavyImpact",
        "Selection", "Success", "Warning", "Failure"};
    auto i = static_cast<std::size_t>(p);
    return i < kNames.size() ? kNames[i] : "Unknown";
}

void Haptics::Play(HapticPattern pattern) { current()->Play(pattern); }
void Haptics::Cancel() { current()->Cancel(); }

void Haptics::SetBackend(std::shared_ptr<HapticsBackend> backend) {
    current() = backend ? std::move(backend) : std::make_shared<DesktopHaptics>();
}

HapticsBackend& Haptics::backend() { return *current(); }

void DesktopHaptics::Play(HapticPattern pattern) {
    auto i = static_cast<std::size_t>(pattern);
    if (i < plays_.size()) ++plays_[i];
    last_ = pattern;
    Log::Debug("[TAVIX::Haptics] Play:: " + std::string(HapticPatternName(pattern)));
}

void DesktopHaptics::Cancel() {
    ++cancels_;
    Log::Debug("[TAVIX::Haptics] Cancel");
}

int DesktopHaptics::playCount(HapticPattern pattern) const {
    auto i = static_cast<std::size_t>(pattern);
    return i < plays_.size() ? plays_[i] : 0;
}

}  // namespace Engine
