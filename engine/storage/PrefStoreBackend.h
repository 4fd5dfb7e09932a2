#pragma once
#include <span>
#include <string>

#include "engine/storage/PrefStoreValue.h"

namespace Engine {

// Where a preference store keeps its entries beneath its cache. Each call is all or nothing:
// on failure nothing of it is kept and `error` says why.
class PrefStoreBackend {
public:
    virtual ~PrefStoreBackend() = default;
    virtual bool Apply(std::span<const PrefChange> changes, std::string& error) = 0;
    virtual bool Clear(std::string& error) = 0;
};

}  // namespace Engine
