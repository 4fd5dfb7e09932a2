#pragma once
#include "core/numbers/BigInteger.h"
#include "core/reflection/BoxedValue.h"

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
