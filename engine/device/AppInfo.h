#pragma once
#include <string>

namespace Engine {

// Identity of the running application: its package id, display label and version. The build
// gives the defaults; the app may replace them at start-up.
class AppInfo final {
public:
    AppInfo() = delete;

    static const std::string& Id();
    static const std::string& Label();
    static const std::string& Version();
    static void Set(std::string id, std::string label, std::string version);

    // Whether another application is installed. A desktop cannot ask a package manager, so the
    // answer comes from the "InstalledPackages" settings list.
    static bool IsInstalled(const std::string& packageId);
};

}  // namespace Engine
