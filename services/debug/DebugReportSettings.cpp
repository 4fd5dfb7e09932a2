#include "services/debug/DebugReportSettings.h"

namespace Tavix {

std::string DebugReportSettings::UploadUrl() const {
    if (server.empty()) return {};
    std::string base = server;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + UPLOAD_PATH;
}

void DebugReportSettings::Apply(const Engine::SettingsReader& values) { values.Get("server", server); }

}  // namespace Tavix
