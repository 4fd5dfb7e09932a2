/*
 * Walks UTF-8 text one character at a time and counts what each would take in UTF-16. Length,
 * CharStarts and Take all step by SizeAt, so they agree on where characters begin, even in
 * malformed text. SizeAt moves at least one byte, which guarantees that the loops end.
 */
#include "runtime/cipher/Utf16Text.h"

#include <cstdint>

namespace Tavix {

namespace {

// Bytes and UTF-16 units of the character at `pos`.
struct CharSize {
    size_t bytes;
    size_t units;
};

CharSize SizeAt(std::string_view s, size_t pos) {
    auto b = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    uint8_t c = b(pos);
    // The lead byte gives the sequence length; 0 marks a stray continuation byte or an invalid
    // lead.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n <= 1 || pos + n > s.size()) return {1, 1};
    // The mask keeps the payload bits of the lead byte: for n = 3 it is 0x0F.
    uint32_t cp = c & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) {
        if ((b(pos + i) & 0xC0) != 0x80) return {1, 1};
        cp = (cp << 6) | (b(pos + i) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not well formed.
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // kMin is indexed by the sequence length. C0 80 decodes to 0, below the 0x80 minimum for two
    // bytes, so C0 counts as a single unit and the walk resumes at 80.
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {1, 1};
    return {n, cp >= 0x10000 ? 2u : 1u};
}

}  // namespace

size_t Utf16Text::Length(std::string_view text) {
    size_t units = 0;
    for (size_t pos = 0; pos < text.size();) {
        auto cs = SizeAt(text, pos);
        pos += cs.bytes;
        units += cs.units;
    }
    return units;
}

std::vector<size_t> Utf16Text::CharStarts(std::string_view text) {
    std::vector<size_t> starts;
    for (size_t pos = 0; pos < text.size();) {
        starts.push_back(pos);
        pos += SizeAt(text, pos).bytes;
    }
    starts.push_back(text.size());
    return starts;
}

std::optional<size_t> Utf16Text::Take(std::string_view text, size_t units) {
    size_t pos = 0;
    size_t taken = 0;
    while (taken < units) {
        if (pos >= text.size()) return std::nullopt;
        auto cs = SizeAt(text, pos);
        // For "a" followed by U+1F600, two units would split the pair and give nullopt, while
        // three units give 5 bytes.
        if (taken + cs.units > units) return std::nullopt;
        taken += cs.units;
        pos += cs.bytes;
    }
    return pos;
}

}  // namespace Tavix
