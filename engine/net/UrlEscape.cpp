/*
 * Turns text into its percent-encoded form one byte at a time, in a single loop whose flag only
 * decides how a space is written.
 */
#include "engine/net/UrlEscape.h"

namespace Engine {
namespace {

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string Encode(std::string_view text, bool plusForSpace) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Unsigned, so that the shift below gives 0 to 15 for bytes above 0x7F too: 0xE9 yields 14
        // and 9, written as %E9.
        auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out += ch;
        } else if (c == ' ' && plusForSpace) {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace

std::string UrlEscape::Escape(std::string_view text) { return Encode(text, false); }
std::string UrlEscape::EscapeForm(std::string_view text) { return Encode(text, true); }

}  // namespace Engine
