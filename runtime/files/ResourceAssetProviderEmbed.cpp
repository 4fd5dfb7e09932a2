/*
 * Forwards both kinds of load to the engine's resources under a single combined name.
 */
#include "runtime/files/ResourceAssetProviderEmbed.h"

namespace Tavix {

std::shared_ptr<Engine::Asset> ResourceAssetProviderEmbed::Load(const std::string& name) {
    return Engine::Resources::LoadAsset(name);
}

std::shared_ptr<Engine::Asset> ResourceAssetProviderEmbed::Load(const std::string& name, const std::string& path) {
    // Path "ui" and name "icon" give "ui/icon"; an empty path gives "icon", without a leading
    // slash.
    return Engine::Resources::LoadAsset(path.empty() ? name : path + "/" + name);
}

}  // namespace Tavix
