#pragma once
#include <cstdint>
#include <string>

#include "runtime/safe/SafeData.h"

namespace Tavix {

// A flag held as a random offset that is repeated for true and replaced by -1 for false.
class SafeBool {
public:
    SafeBool(bool value, std::string key, SafeData::SyncMode syncMode);
    SafeBool(std::string key, SafeData::SyncMode syncMode);

    bool Get() const;
    bool Reset(bool flag);
    bool Toggle();

private:
    void Init(bool value, std::string key, SafeData::SyncMode syncMode);

    int32_t rnd = 0;
    int32_t fake = -1;
    bool tmp = false;
    SafeData::SyncMode syncMode = SafeData::SyncMode::None;
    std::string key;
};

}  // namespace Tavix
