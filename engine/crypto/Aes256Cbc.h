#pragma once
#include <cstddef>
#include <span>

#include "engine/crypto/Bytes.h"

namespace Engine {

// AES with a 256-bit key in CBC mode and PKCS7 padding, one whole message per call.
// Throws CryptoError for a key other than 32 bytes, a vector other than 16 bytes, or (when
// deciphering) a cipher text that is not whole blocks or whose padding does not check out.
class Aes256Cbc {
public:
    static constexpr size_t KeySize = 32;
    static constexpr size_t BlockSize = 16;

    Aes256Cbc(std::span<const uint8_t> key, std::span<const uint8_t> iv);

    Bytes Encrypt(std::span<const uint8_t> plain) const;
    Bytes Decrypt(std::span<const uint8_t> cipher) const;

private:
    Bytes key_;
    Bytes iv_;
};

}  // namespace Engine
