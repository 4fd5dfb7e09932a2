#pragma once
#include <string>

namespace Engine {

// The platforms the engine can tell apart at build time.
enum class PlatformKind { Editor, IOS, Android, Windows, MacOS, Linux, Other };

// Facts about the machine the program runs on. Read from the system on each call; the values
// are cheap to get and rarely change.
class DeviceInfo final {
public:
    DeviceInfo() = delete;

    // Hardware model as the firmware names it (DMI product, with the vendor in brackets when
    // known); the CPU architecture when the firmware gives nothing.
    static std::string Model();
    // The machine's network host name; "localhost" when it has none.
    static std::string Name();
    // The platform this build targets.
    static PlatformKind Platform();
};

}  // namespace Engine
