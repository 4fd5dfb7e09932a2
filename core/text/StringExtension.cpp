/*
 * Cuts and strips texts, and parses them into vectors, rotations, number lists and colours. The
 * comma-separated forms go through Split, and the vector and rotation forms share ReadVector,
 * which lays the parsed parts over a fallback. Parsed vectors and rotations stay in two
 * function-local caches, so a repeated text can be answered without parsing it again. Number lists
 * and colours are worked out anew on each call.
 */
#include "core/text/StringExtension.h"

#include <cstring>
#include <utility>

#include "core/text/Culture.h"
#include "core/errors/Exceptions.h"
#include "core/collections/LRUCache.h"
#include "core/text/Utf16.h"
#include "core/math/Vector3Extension.h"

namespace Tavix {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Both ToVector3 overloads use this one cache, so a key has to tell which overload made it.
LRUCache<std::string, Vector3>& vector3Lookup() {
    static LRUCache<std::string, Vector3> cache(100);
    return cache;
}

LRUCache<std::string, Quaternion>& quaternionLookup() {
    static LRUCache<std::string, Quaternion> cache(100);
    return cache;
}

// Cache keys: the plain form keys by its text; the form with a default keys by text and
// default together, so one text with two defaults never returns the other's result.
std::string PlainKey(const std::string& str) { return "T" + str; }
// The "T" or "D" in front keeps the two kinds of key apart, and the default takes a fixed number
// of bytes, so the text starts at the same place in each "D" key and no two pairs run together.
// Defaults are compared by their bits: 0.0 and -0.0 give different keys.
std::string DefaultKey(const std::string& str, Vector3 d) {
    std::string key = "D";
    char bytes[sizeof(float) * 3];
    std::memcpy(bytes, &d.x, sizeof(float));
    std::memcpy(bytes + sizeof(float), &d.y, sizeof(float));
    std::memcpy(bytes + 2 * sizeof(float), &d.z, sizeof(float));
    key.append(bytes, sizeof bytes);
    return key + str;
}

// Empty parts are kept: "a,,b" gives three parts, "a," gives two, and an empty text gives one
// empty part.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    // The loop runs one step past the last character so that the final part is pushed too; the
    // size test comes first and keeps s[i] from being read there.
    for (size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

// The first three parts as floats; a missing or empty part keeps the fallback's coordinate.
Vector3 ReadVector(const std::string& str, Vector3 fallback) {
    // The fallback is a copy that is overwritten one coordinate at a time: "5,,7" over (1, 2, 3)
    // gives (5, 2, 7), and a fourth part is ignored.
    const auto parts = Split(str, ',');
    for (int i = 0; i < 3; ++i)
        if (static_cast<size_t>(i) < parts.size() && !parts[static_cast<size_t>(i)].empty())
            fallback[i] = Culture::ParseFloat(parts[static_cast<size_t>(i)]);
    return fallback;
}

// Value of one hex digit in either case, or -1 for another character, which ToColor uses to reject
// the text.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string StringExtension::Left(const std::string& str, int length) {
    if (str.empty()) return str;
    // The negation is done in 64 bits because -INT_MIN does not fit in an int.
    const size_t n = static_cast<size_t>(length < 0 ? -static_cast<int64_t>(length) : length);
    if (n >= Utf16::Length(str)) return str;
    return Utf16::Left(str, n);
}

std::string StringExtension::Right(const std::string& str, int length) {
    if (str.empty()) return str;
    const size_t n = static_cast<size_t>(length < 0 ? -static_cast<int64_t>(length) : length);
    if (n >= Utf16::Length(str)) return str;
    return Utf16::Right(str, n);
}

// Removes the prefix once, not repeatedly: "aab" without "a" is "ab". The comparison is by bytes
// and case matters.
std::string StringExtension::EnsureNotStartWith(const std::string& str, std::string_view start) {
    if (!start.empty() && std::string_view(str).starts_with(start)) return str.substr(start.size());
    return str;
}

Vector3 StringExtension::ToVector3(const std::string& str) {
    if (str.empty() || str == "0") return Vector3::zero();
    auto& cache = vector3Lookup();
    const std::string key = PlainKey(str);
    if (cache.Has(key)) return cache.Get(key);
    // The texts "1", "2" and "3" are shorthand for quarter turns about y, so "1" is (0, 90, 0)
    // while "1,0" is read as coordinates and gives (1, 0, 0). They return before Add and never
    // enter the cache.
    if (str == "1") return {0, 90, 0};
    if (str == "2") return {0, 180, 0};
    if (str == "3") return {0, 270, 0};
    return cache.Add(key, ReadVector(str, Vector3::zero()));
}

// The shorthands of the other overload do not apply here: "1" sets x to 1 and leaves y and z at
// the default.
Vector3 StringExtension::ToVector3(const std::string& str, Vector3 defaultValue) {
    if (str.empty()) return defaultValue;
    auto& cache = vector3Lookup();
    const std::string key = DefaultKey(str, defaultValue);
    if (cache.Has(key)) return cache.Get(key);
    return cache.Add(key, ReadVector(str, defaultValue));
}

Quaternion StringExtension::ToQuaternion(const std::string& str) {
    if (str.empty() || str == "0") return Quaternion::identity();
    auto& cache = quaternionLookup();
    // Only this method uses the cache, so the bare text is enough as a key.
    if (cache.Has(str)) return cache.Get(str);
    if (str == "1") return Quaternion::Euler(0, 90, 0);
    if (str == "2") return Quaternion::Euler(0, 180, 0);
    if (str == "3") return Quaternion::Euler(0, 270, 0);
    // The coordinates are read first and then converted to a rotation. A part that throws does so
    // before Add is called, so no entry is left behind.
    return cache.Add(str, Vector3Extension::ToQuaternion(ReadVector(str, Vector3::zero())));
}

std::vector<float> StringExtension::ToFloatArray(const std::string& str) {
    std::vector<float> out;
    // Each part goes to the parser, empty ones included; ReadVector, in contrast, skips those.
    for (const auto& part : Split(str, ',')) out.push_back(Culture::ParseFloat(part));
    return out;
}

std::vector<int> StringExtension::ToIntArray(const std::string& str) {
    std::vector<int> out;
    const auto parts = Split(str, ',');
    // A single comma switches from digits to whole numbers: "12,3" gives 12 and 3, while "123"
    // gives 1, 2, 3. An empty text has one part and no characters, so the result is empty.
    if (parts.size() >= 2) {
        for (const auto& part : parts) out.push_back(Culture::ParseInt(part));
        return out;
    }
    // One part: each character is one digit ("123" gives 1, 2, 3).
    for (char c : str) {
        if (c < '0' || c > '9') throw FormatException("Input string was not in a correct format: '" + str + "'");
        out.push_back(c - '0');
    }
    return out;
}

Engine::Color StringExtension::ToColor(const std::string& color) {
    const Engine::Color failed(0, 0, 0, 0);
    if (color.empty()) return failed;
    if (color[0] == '#') {
        const std::string_view hex(color.c_str() + 1, color.size() - 1);
        // All digits are checked before any is used, so the two lambdas below never compute with
        // -1.
        for (char c : hex)
            if (Hex(c) < 0) return failed;
        auto byteAt = [&](size_t i) { return static_cast<float>(Hex(hex[i]) * 16 + Hex(hex[i + 1])) / 255.0f; };
        // Times 17 doubles the digit: 8 becomes 136, which is 0x88, so "#8" style digits match
        // their two-digit form and f reaches 255.
        auto nibbleAt = [&](size_t i) { return static_cast<float>(Hex(hex[i]) * 17) / 255.0f; };
        switch (hex.size()) {
            case 3: return {nibbleAt(0), nibbleAt(1), nibbleAt(2), 1};
            case 4: return {nibbleAt(0), nibbleAt(1), nibbleAt(2), nibbleAt(3)};
            case 6: return {byteAt(0), byteAt(2), byteAt(4), 1};
            case 8: return {byteAt(0), byteAt(2), byteAt(4), byteAt(6)};
            default: return failed;
        }
    }
    // Each value packs red in the top byte, then green, blue and alpha: orange, 0xffa500ff,
    // unpacks to 255, 165, 0, 255 before the division by 255.
    static const std::pair<const char*, uint32_t> names[] = {
        {"red", 0xff0000ff},     {"cyan", 0x00ffffff},    {"blue", 0x0000ffff},      {"darkblue", 0x0000a0ff},
        {"lightblue", 0xadd8e6ff}, {"purple", 0x800080ff}, {"yellow", 0xffff00ff},  {"lime", 0x00ff00ff},
        {"fuchsia", 0xff00ffff}, {"white", 0xffffffff},   {"silver", 0xc0c0c0ff},    {"grey", 0x808080ff},
        {"gray", 0x808080ff},    {"black", 0x000000ff},   {"orange", 0xffa500ff},    {"brown", 0xa52a2aff},
        {"maroon", 0x800000ff},  {"green", 0x008000ff},   {"olive", 0x808000ff},     {"navy", 0x000080ff},
        {"teal", 0x008080ff},    {"aqua", 0x00ffffff},    {"magenta", 0xff00ffff},
    };
    std::string lower = color;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const auto& [name, rgba] : names)
        if (lower == name)
            return {static_cast<float>((rgba >> 24) & 0xff) / 255.0f, static_cast<float>((rgba >> 16) & 0xff) / 255.0f,
                    static_cast<float>((rgba >> 8) & 0xff) / 255.0f, static_cast<float>(rgba & 0xff) / 255.0f};
    return failed;
}

}  // namespace Tavix
