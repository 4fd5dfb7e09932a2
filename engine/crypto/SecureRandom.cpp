#include "engine/crypto/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>

#include "engine/crypto/CryptoError.h"

namespace Engine {

// The kernel's generator, straight: OpenSSL's would load its provider machinery on first use,
// which keeps about 2 MB of the library resident for the rest of the run.
void SecureRandom::Fill(std::span<uint8_t> out) {
    while (!out.empty()) {
        const ssize_t n = ::getrandom(out.data(), out.size(), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw CryptoError("The random generator failed");
        out = out.subspan(static_cast<size_t>(n));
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
