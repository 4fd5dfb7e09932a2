#pragma once
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace Tavix {

// Measures UTF-8 texts in UTF-16 code units, the unit that lengths in saved data and names are
// counted in. A byte that is not part of a well-formed sequence counts as one unit (it stands for
// one replacement character).
struct Utf16Text final {
    Utf16Text() = delete;

    static size_t Length(std::string_view text);
    // Byte offsets of the start of every character (code point), plus the text's size at the end.
    static std::vector<size_t> CharStarts(std::string_view text);
    // The byte length of the first `units` code units of `text`; nullopt when the text is shorter
    // or the cut would fall inside a character that takes two units.
    static std::optional<size_t> Take(std::string_view text, size_t units);
};

}  // namespace Tavix
