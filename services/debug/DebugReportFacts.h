#pragma once
#include <string>

namespace Tavix {

// Facts about the engine and the running build that a developer report carries.
struct DebugReportFacts final {
    DebugReportFacts() = delete;

    // Form keys of the engine's version and the build's id, named after what reports them.
    static constexpr const char* ENGINE_VERSION_KEY = "sdl_version";
    static constexpr const char* BUILD_ID_KEY = "gnu_build_id";

    // The version of the SDL library the engine runs on ("2.26.5").
    static std::string EngineVersion();
    // The linker's build id of the running program in lower-case hex; empty when it has none.
    static std::string BuildId();
    // The engine's platform name ("Linux").
    static std::string PlatformName();
    // How the program was installed, from the sandbox it runs in: "flatpak", "snap", or empty.
    static std::string InstallerName();
    // "Store" inside a store's sandbox, else "Unknown".
    static std::string InstallMode();
    // "Flatpak", "Snap" or "None".
    static std::string SandboxType();
    // The language of the system locale as its code ("en").
    static std::string SystemLanguage();
};

}  // namespace Tavix
