#pragma once
#include <cstdint>
#include <span>

#include "engine/crypto/Bytes.h"

namespace Engine {

// Cryptographically strong random bytes from the system's generator (through OpenSSL).
// Throws CryptoError when the generator cannot deliver.
class SecureRandom {
public:
    SecureRandom() = delete;

    static void Fill(std::span<uint8_t> out);
    static Bytes Next(size_t count);
    // Bytes drawn from 1 to 255, each uniformly.
    static Bytes NextNonZero(size_t count);
};

}  // namespace Engine
