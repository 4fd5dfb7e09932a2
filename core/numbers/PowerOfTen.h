#pragma once
#include <cstddef>
#include <vector>

#include "core/numbers/BigInteger.h"

namespace Tavix {

// Exact powers of ten as big integers.
struct PowerOfTen final {
    PowerOfTen() = delete;
    // 10^0 up to 10^(kTableSize-1), made once: enough for every number-suffix step.
    static constexpr std::size_t kTableSize = 260;
    static const std::vector<BigInteger>& Table();
    // 10^e: from the table when small, else by repeated squaring.
    static BigInteger Of(unsigned e);
};

}  // namespace Tavix
