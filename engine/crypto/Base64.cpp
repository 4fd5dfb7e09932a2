/*
 * Turns bytes into Base64 text and back, three bytes to four characters through a 24-bit group.
 * Encoding indexes the alphabet directly, while decoding uses a reverse table built from it at
 * compile time. Decode is the throwing form of TryDecode, which does all the checking.
 */
#include "engine/crypto/Base64.h"

#include <array>
#include <cstdint>

#include "engine/crypto/CryptoError.h"

namespace Engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Characters outside the alphabet map to -1, and so does "=", which makes misplaced padding fail
// like any bad character.
constexpr std::array<int8_t, 256> MakeTable() {
    std::array<int8_t, 256> t{};
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return t;
}
constexpr auto kTable = MakeTable();

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> data) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    size_t rest = data.size() - i;
    if (rest == 1) {
        // One byte fills 8 of the 12 bits in two characters, the rest being zero: 0x4D gives
        // indexes 19 and 16, "TQ==".
        uint32_t v = uint32_t{data[i]} << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string Base64::Encode(std::string_view text) {
    return Encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<Bytes> Base64::TryDecode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t pad = 0;
    // Counts at most two closing "="; a third is looked up as a digit and refused.
    if (!text.empty() && text.back() == '=') pad = (text.size() >= 2 && text[text.size() - 2] == '=') ? 2 : 1;
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        size_t used = last ? 4 - pad : 4;
        uint32_t v = 0;
        for (size_t j = 0; j < 4; ++j) {
            v <<= 6;
            // Padding places still shift, so the bytes sit at the same positions in every group.
            if (j >= used) continue;
            // The cast keeps characters above 127 from becoming negative indexes.
            int8_t d = kTable[static_cast<uint8_t>(text[i + j])];
            if (d < 0) return std::nullopt;
            v |= static_cast<uint32_t>(d);
        }
        out.push_back(static_cast<uint8_t>(v >> 16));
        if (used >= 3) out.push_back(static_cast<uint8_t>(v >> 8));
        if (used == 4) out.push_back(static_cast<uint8_t>(v));
        // Non-canonical texts (stray bits under the padding) are refused, so each byte string
        // has exactly one accepted form.
        if (used == 2 && (v & 0xFFFF) != 0) return std::nullopt;
        // Three digits carry 18 bits for two bytes, so the two left over must be zero.
        if (used == 3 && (v & 0xFF) != 0) return std::nullopt;
    }
    return out;
}

Bytes Base64::Decode(std::string_view text) {
    auto r = TryDecode(text);
    if (!r) throw CryptoError("The input is not a valid Base64 text");
    return std::move(*r);
}

}  // namespace Engine
