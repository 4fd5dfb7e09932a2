#pragma once
#include <cstdint>
#include <string>

#include "runtime/safe/SafeData.h"

namespace Tavix {

// A double kept to three decimals: the whole part plus a random offset, and the thousandths.
// The whole part is kept within the 32-bit range.
class SafeDouble {
public:
    SafeDouble(double value, std::string key, SafeData::SyncMode syncMode);
    SafeDouble(std::string key, SafeData::SyncMode syncMode);

    double Get() const;
    double Reset(double d);
    double Incr(double n);
    bool Equal(double d) const;

private:
    void Init(double value, std::string key, SafeData::SyncMode syncMode);

    int32_t rnd = 0;
    int32_t fake = 0;
    int32_t tmp = 0;
    // The thousandths, carrying the value's sign (-999 to 999), so a value between -1 and 0
    // keeps its minus sign although its whole part is 0.
    int32_t p = 0;
    SafeData::SyncMode syncMode = SafeData::SyncMode::None;
    std::string key;
};

}  // namespace Tavix
