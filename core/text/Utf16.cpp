/*
 * Measures, cuts and decodes UTF-8 text in UTF-16 units. Length and ByteOffset step through the
 * text by the same rule, based on the lead byte alone, so their counts agree, and Right relies on
 * that to notice a cut inside a pair.
 */
#include "core/text/Utf16.h"

namespace Tavix {

namespace {
// Length in bytes of the UTF-8 sequence that starts with lead; malformed bytes count as one.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}
}  // namespace

size_t Utf16::Length(std::string_view text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
        // A sequence cut off by the end of the text is shortened to what is left and counts as one
        // unit.
        if (i + n > text.size()) n = text.size() - i;
        units += n == 4 ? 2 : 1;
        i += n;
    }
    return units;
}

size_t Utf16::ByteOffset(std::string_view text, size_t units) {
    size_t i = 0, counted = 0;
    while (i < text.size()) {
        size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
        if (i + n > text.size()) n = text.size() - i;
        const size_t w = n == 4 ? 2 : 1;
        // A pair needs two free units; with one left the walk stops before it.
        if (counted + w > units) break;
        counted += w;
        i += n;
    }
    return i;
}

std::u16string Utf16::Units(std::string_view text) {
    std::u16string out;
    // No sequence yields more units than it has bytes, so the byte count is enough room.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t n = SequenceLength(lead);
        bool whole = i + n <= text.size();
        for (size_t k = 1; whole && k < n; ++k) whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        // After a malformed lead only one byte is consumed, so the bytes behind it are decoded
        // afresh.
        if (n == 1 || !whole) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // The shift leaves the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07
        // for four.
        char32_t cp = lead & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (cp >= 0x10000) {
            // For 0x1F600 the remainder is 0xF600, which splits into 0xD83D and 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += n;
    }
    return out;
}

std::string Utf16::Right(std::string_view text, size_t units) {
    const size_t total = Length(text);
    if (units >= total) return std::string(text);
    // Skip the leading units; a pair cut in two is dropped whole.
    size_t skip = total - units;
    size_t off = ByteOffset(text, skip);
    // A shorter prefix means the cut hit a pair. For "a", a four-byte character and "b" with two
    // units asked, skip is 2 but the prefix holds 1, so off moves from 1 to 5 and only "b"
    // remains.
    if (Length(text.substr(0, off)) < skip) {
        size_t n = SequenceLength(static_cast<unsigned char>(text[off]));
        off += n;
    }
    return std::string(text.substr(off < text.size() ? off : text.size()));
}

}  // namespace Tavix
