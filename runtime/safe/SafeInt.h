#pragma once
#include <cstdint>
#include <string>

#include "runtime/safe/SafeData.h"

namespace Tavix {

// A 32-bit integer held as value + random offset, optionally written through to storage.
class SafeInt {
public:
    SafeInt(int32_t value, std::string key, SafeData::SyncMode syncMode);
    SafeInt(std::string key, SafeData::SyncMode syncMode);

    int32_t Get() const;
    int32_t Reset(int32_t n);
    // Wraps around at the 32-bit bounds.
    int32_t Incr(int32_t amount);

private:
    void Init(int32_t value, std::string key, SafeData::SyncMode syncMode);

    int32_t rnd = 0;
    int32_t fake = 0;
    int32_t tmp = 0;
    SafeData::SyncMode syncMode = SafeData::SyncMode::None;
    std::string key;
};

}  // namespace Tavix
