#pragma once
#include <cstdint>
#include <string>

namespace Tavix {

// The plain preference store as core sees it. Core sits below the storage layer's users, so
// the application installs an adapter over the engine's store at start-up.
class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;
    virtual bool HasKey(const std::string& key) = 0;
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue) = 0;
    virtual bool SetInt(const std::string& key, int32_t value) = 0;
};

}  // namespace Tavix
