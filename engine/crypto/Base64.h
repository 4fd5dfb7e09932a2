#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace Engine {

// Standard Base64 (RFC 4648 alphabet, "=" padding). Decoding is strict: the length must be a
// multiple of four, padding may only close the text, no other characters (no white space) are
// allowed, and unused bits of the last group must be zero.
class Base64 {
public:
    Base64() = delete;

    static std::string Encode(std::span<const uint8_t> data);
    static std::string Encode(std::string_view text);
    // Throws CryptoError on malformed text.
    static Bytes Decode(std::string_view text);
    static std::optional<Bytes> TryDecode(std::string_view text);
};

}  // namespace Engine
