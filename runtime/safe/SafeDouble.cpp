#include "runtime/safe/SafeDouble.h"

#include <algorithm>
#include <cmath>

#include "core/math/Rounding.h"
#include "runtime/safe/SafeOffset.h"

namespace Tavix {

SafeDouble::SafeDouble(double value, std::string key, SafeData::SyncMode syncMode) {
    Init(value, std::move(key), syncMode);
}

SafeDouble::SafeDouble(std::string key, SafeData::SyncMode syncMode) { Init(0.0, std::move(key), syncMode); }

void SafeDouble::Init(double value, std::string k, SafeData::SyncMode mode) {
    key = std::move(k);
    syncMode = mode;
    if (syncMode != SafeData::SyncMode::None) value = SafeData::Get(key, value, syncMode);
    Reset(value);
}

double SafeDouble::Get() const {
    int64_t whole = SafeOffset::Sub(fake, rnd);
    return static_cast<double>(whole * 1000 + p) / 1000.0;
}

double SafeDouble::Reset(double d) {
    constexpr int64_t kLimit = int64_t{2147483647} * 1000 + 999;
    int64_t milli = std::clamp<int64_t>(Rounding::ToEvenInt64(d * 1000.0), -kLimit, kLimit);
    tmp = static_cast<int32_t>(milli / 1000);
    p = static_cast<int32_t>(milli % 1000);
    rnd = SafeOffset::Next();
    fake = SafeOffset::Add(tmp, rnd);
    SafeData::Set(key, d, syncMode);
    return d;
}

double SafeDouble::Incr(double n) { return Reset(Get() + n); }

bool SafeDouble::Equal(double d) const { return Get() == d; }

}  // namespace Tavix
