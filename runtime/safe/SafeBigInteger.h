#pragma once
#include <cstdint>
#include <string>

#include "core/numbers/BigNumber.h"
#include "runtime/safe/SafeData.h"

namespace Tavix {

// An arbitrary-precision integer held as value + random offset.
class SafeBigInteger {
public:
    using BigInteger = BigNumber::BigInteger;

    SafeBigInteger(const BigInteger& value, std::string key, SafeData::SyncMode syncMode);
    SafeBigInteger(int32_t value, std::string key, SafeData::SyncMode syncMode);
    SafeBigInteger(std::string key, SafeData::SyncMode syncMode);

    BigInteger Get() const;
    BigInteger Reset(const BigInteger& n);
    BigInteger Incr(const BigInteger& amount);

private:
    void Init(BigInteger value, std::string key, SafeData::SyncMode syncMode);

    int32_t rnd = 0;
    BigInteger fake = 0;
    BigInteger tmp = 0;
    SafeData::SyncMode syncMode = SafeData::SyncMode::None;
    std::string key;
};

}  // namespace Tavix
