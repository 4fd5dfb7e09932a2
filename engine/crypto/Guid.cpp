/*
 * Makes a GUID from 16 random bytes with the version and variant bits forced, and formats it byte
 * by byte in array order. A failure of the random source passes to the caller as CryptoError.
 */
#include "engine/crypto/Guid.h"

#include "engine/crypto/SecureRandom.h"

namespace Engine {

std::array<uint8_t, 16> Guid::NewBytes() {
    std::array<uint8_t, 16> b{};
    SecureRandom::Fill(b);
    b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return b;
}

std::string Guid::ToText(const std::array<uint8_t, 16>& bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s;
    s.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Dashes precede bytes 4, 6, 8 and 10, giving 32 digits plus 4 dashes.
        if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
        s += kHex[bytes[i] >> 4];
        s += kHex[bytes[i] & 0xF];
    }
    return s;
}

std::string Guid::NewText() { return ToText(NewBytes()); }

}  // namespace Engine
