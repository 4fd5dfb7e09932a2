/*
 * Keeps the application's identity in one static record that starts from build-time macros, and
 * answers whether a package is installed from a settings list.
 */
#include "engine/device/AppInfo.h"

#include <algorithm>

#include "engine/device/InstalledPackages.h"

#ifndef TAVIX_APP_ID
#define TAVIX_APP_ID "com.tavix.mergecrates"
#endif
#ifndef TAVIX_APP_LABEL
#define TAVIX_APP_LABEL "Merge Crates"
#endif
#ifndef TAVIX_APP_VERSION
#define TAVIX_APP_VERSION "1.0.0"
#endif

namespace Engine {
namespace {

struct Identity {
    std::string id = TAVIX_APP_ID;
    std::string label = TAVIX_APP_LABEL;
    std::string version = TAVIX_APP_VERSION;
};

Identity& identity() {
    static Identity i;
    return i;
}

}  // namespace

const std::string& AppInfo::Id() { return identity().id; }
const std::string& AppInfo::Label() { return identity().label; }
const std::string& AppInfo::Version() { return identity().version; }

// Overwrites the record in place, so references handed out earlier by Id, Label or Version then
// show the new texts.
void AppInfo::Set(std::string id, std::string label, std::string version) {
    identity() = {std::move(id), std::move(label), std::move(version)};
}

bool AppInfo::IsInstalled(const std::string& packageId) {
    if (packageId.empty()) return false;
    // The running application counts as installed without the list being loaded; for other ids a
    // missing list means no.
    if (packageId == Id()) return true;
    auto list = Resources::LoadSettings<InstalledPackages>("InstalledPackages");
    return list && std::find(list->packages.begin(), list->packages.end(), packageId) != list->packages.end();
}

}  // namespace Engine
