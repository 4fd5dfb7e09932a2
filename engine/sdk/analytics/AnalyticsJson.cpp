/*
 * Writes strings and flat key-value objects as JSON text onto the end of a caller's buffer.
 * AppendObject passes its keys and values through AppendString, which checks non-ASCII bytes with
 * SequenceLength before copying them.
 */
#include "engine/sdk/analytics/AnalyticsJson.h"

namespace Engine {
namespace {

constexpr char kHex[] = "0123456789abcdef";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence starting at text[i], or 0 when it is malformed.
size_t SequenceLength(std::string_view text, size_t i) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could compare as negative.
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i);
    size_t len = 0;
    // Range allowed for the second byte. It is narrowed for some lead bytes to refuse overlong
    // forms (E0, F0) and code points above U+10FFFF (F4).
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) len = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;  // no surrogate halves
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed; this also keeps the reads below in
    // bounds.
    if (i + len > text.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (size_t k = 2; k < len; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return len;
}

}  // namespace

void AnalyticsJson::AppendString(std::string& out, std::string_view text) {
    out.push_back('"');
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    if (c < 0x20 || c == 0x7F) {
                        out += "\\u00";
                        out.push_back(kHex[c >> 4]);
                        out.push_back(kHex[c & 0xF]);
                    } else {
                        out.push_back(static_cast<char>(c));
                    }
            }
            ++i;
            continue;
        }
        size_t len = SequenceLength(text, i);
        if (len == 0) {
            out += kReplacement;
            // Only one byte is skipped, so valid text right after a bad byte survives: E2 82 41
            // gives two replacement characters and then "A".
            ++i;
        } else {
            out.append(text.substr(i, len));
            i += len;
        }
    }
    out.push_back('"');
}

void AnalyticsJson::AppendObject(std::string& out, const EventParams& params) {
    out.push_back('{');
    bool first = true;
    for (const auto& [key, value] : params) {
        // The comma goes before every pair but the first, so empty parameters give {}.
        if (!first) out.push_back(',');
        first = false;
        AppendString(out, key);
        out.push_back(':');
        AppendString(out, value);
    }
    out.push_back('}');
}

}  // namespace Engine
