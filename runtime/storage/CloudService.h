#pragma once
#include <functional>
#include <string>

#include "runtime/singletons/SingletonMB.h"

namespace Tavix {

// Placeholder for a cloud save service: it stores nothing and never answers a load.
class CloudService : public SingletonMB<CloudService> {
public:
    bool isDirty = false;
    std::string lastSavedData;
    void Save(const std::string& /*data*/, float /*syncDelay*/) {}
    void Load(const std::function<void(const std::string&)>& /*callback*/) {}
};

}  // namespace Tavix
