#pragma once
#include "core/BigInteger.h"
#include "core/BoxedValue.h"

namespace Tavix {

struct BigIntegerBox {
    BigInteger value;
};

template <>
struct ValueKindTraits<BigInteger> {
    static constexpr ValueKind kind = ValueKind::BigInteger;
};

// A value holding a big integer.
BoxedValue BoxBigInteger(BigInteger value);

namespace detail {
template <>
struct BigUnboxer<BigInteger> {
    static BigInteger Get(const BoxedValue& v) { return v.big()->value; }
};
}  // namespace detail

}  // namespace Tavix
