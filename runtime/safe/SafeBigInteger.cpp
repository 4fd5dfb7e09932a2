#include "runtime/safe/SafeBigInteger.h"

#include "runtime/safe/SafeOffset.h"

namespace Tavix {

SafeBigInteger::SafeBigInteger(const BigInteger& value, std::string key, SafeData::SyncMode syncMode) {
    Init(value, std::move(key), syncMode);
}

SafeBigInteger::SafeBigInteger(int32_t value, std::string key, SafeData::SyncMode syncMode) {
    Init(BigInteger(value), std::move(key), syncMode);
}

SafeBigInteger::SafeBigInteger(std::string key, SafeData::SyncMode syncMode) {
    Init(BigInteger(0), std::move(key), syncMode);
}

void SafeBigInteger::Init(BigInteger value, std::string k, SafeData::SyncMode mode) {
    key = std::move(k);
    syncMode = mode;
    if (syncMode != SafeData::SyncMode::None) value = SafeData::Get(key, value, syncMode);
    Reset(value);
}

SafeBigInteger::BigInteger SafeBigInteger::Get() const { return fake - rnd; }

SafeBigInteger::BigInteger SafeBigInteger::Reset(const BigInteger& n) {
    rnd = SafeOffset::Next();
    fake = n + rnd;
    SafeData::Set(key, n, syncMode);
    return n;
}

SafeBigInteger::BigInteger SafeBigInteger::Incr(const BigInteger& amount) {
    tmp = fake - rnd + amount;
    rnd = SafeOffset::Next();
    fake = tmp + rnd;
    SafeData::Set(key, tmp, syncMode);
    return tmp;
}

}  // namespace Tavix
