#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Tavix {

// Texts are UTF-8; where a length counts characters it counts UTF-16 units, as players'
// texts were measured on the original platform (a character outside the basic plane is 2).
struct Utf16 final {
    Utf16() = delete;
    static size_t Length(std::string_view text);
    // Byte offset of the first `units` UTF-16 units (a pair is never split: a cut inside one
    // falls before it).
    static size_t ByteOffset(std::string_view text, size_t units);
    static std::string Left(std::string_view text, size_t units) { return std::string(text.substr(0, ByteOffset(text, units))); }
    static std::string Right(std::string_view text, size_t units);
    // The text as UTF-16 units; a malformed byte becomes one unit of its own value.
    static std::u16string Units(std::string_view text);
};

}  // namespace Tavix
