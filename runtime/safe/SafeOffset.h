#pragma once
#include <cstdint>

namespace Tavix {

// The masking offset of protected values and the 32-bit sums around it. Sums wrap around in
// unsigned arithmetic, so every 32-bit value survives the round trip through value + offset.
struct SafeOffset final {
    SafeOffset() = delete;

    static constexpr int32_t Min = 1;
    static constexpr int32_t Max = 0x3FFFFFFF;

    // A fresh offset from the shared random source: never 0 and never -1.
    static int32_t Next();

    static int32_t Add(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
    static int32_t Sub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
};

}  // namespace Tavix
