#include "runtime/safe/SafeInt.h"

#include "runtime/safe/SafeOffset.h"

namespace Tavix {

SafeInt::SafeInt(int32_t value, std::string key, SafeData::SyncMode syncMode) { Init(value, std::move(key), syncMode); }

SafeInt::SafeInt(std::string key, SafeData::SyncMode syncMode) { Init(0, std::move(key), syncMode); }

void SafeInt::Init(int32_t value, std::string k, SafeData::SyncMode mode) {
    key = std::move(k);
    syncMode = mode;
    if (syncMode != SafeData::SyncMode::None) value = SafeData::Get(key, value, syncMode);
    Reset(value);
}

int32_t SafeInt::Get() const { return SafeOffset::Sub(fake, rnd); }

int32_t SafeInt::Reset(int32_t n) {
    rnd = SafeOffset::Next();
    fake = SafeOffset::Add(n, rnd);
    SafeData::Set(key, n, syncMode);
    return n;
}

int32_t SafeInt::Incr(int32_t amount) {
    tmp = SafeOffset::Add(SafeOffset::Sub(fake, rnd), amount);
    rnd = SafeOffset::Next();
    fake = SafeOffset::Add(tmp, rnd);
    SafeData::Set(key, tmp, syncMode);
    return tmp;
}

}  // namespace Tavix
