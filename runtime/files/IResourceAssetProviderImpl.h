#pragma once
#include <memory>
#include <string>

#include "engine/core/Resources.h"

namespace Tavix {

// The loader behind ResourceAssetProvider; the typed Load of the provider casts what this returns.
class IResourceAssetProviderImpl {
public:
    virtual ~IResourceAssetProviderImpl() = default;
    virtual std::shared_ptr<Engine::Asset> Load(const std::string& name) = 0;
    virtual std::shared_ptr<Engine::Asset> Load(const std::string& name, const std::string& path) = 0;
};

}  // namespace Tavix
