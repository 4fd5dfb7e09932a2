#include "engine/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <algorithm>
#include <limits>

#include "engine/crypto/CryptoError.h"

namespace Engine {

void SecureRandom::Fill(std::span<uint8_t> out) {
    while (!out.empty()) {
        size_t n = std::min<size_t>(out.size(), static_cast<size_t>(std::numeric_limits<int>::max()));
        if (RAND_bytes(out.data(), static_cast<int>(n)) != 1) throw CryptoError("The random generator failed");
        out = out.subspan(n);
    }
}

Bytes SecureRandom::Next(size_t count) {
    Bytes b(count);
    Fill(b);
    return b;
}

Bytes SecureRandom::NextNonZero(size_t count) {
    Bytes b = Next(count);
    // Redraw zeros rather than mapping them, so every non-zero value stays equally likely.
    for (auto& v : b) {
        while (v == 0) {
            uint8_t one = 0;
            Fill(std::span<uint8_t>(&one, 1));
            v = one;
        }
    }
    return b;
}

}  // namespace Engine
