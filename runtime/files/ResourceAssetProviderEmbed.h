#pragma once
#include "runtime/files/IResourceAssetProviderImpl.h"

namespace Tavix {

// Reads the application's resources: `name`, or `path` + "/" + `name` when a path is given.
class ResourceAssetProviderEmbed : public IResourceAssetProviderImpl {
public:
    std::shared_ptr<Engine::Asset> Load(const std::string& name) override;
    std::shared_ptr<Engine::Asset> Load(const std::string& name, const std::string& path) override;
};

}  // namespace Tavix
