#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "core/text/TextForm.h"

namespace Tavix {

// One argument of a composite format: a number keeps its kind so that a format such as
// "N0", "00" or "0.00" can apply; anything else is held as its text form.
struct FormatArg {
    enum class Kind { Int, UInt, Float, Double, Text };
    Kind kind = Kind::Text;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0;
    std::string text;

    FormatArg() = default;
    template <typename T>
    FormatArg(const T& v) {  // NOLINT: implicit on purpose, arguments are written plainly
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                      std::is_signed_v<T>) {
            kind = Kind::Int;
            i = v;
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) {
            kind = Kind::UInt;
            u = v;
        } else if constexpr (std::is_same_v<T, float>) {
            kind = Kind::Float;
            d = v;
        } else if constexpr (std::is_floating_point_v<T>) {
            kind = Kind::Double;
            d = static_cast<double>(v);
        } else {
            text = ToText(v);
        }
    }
    FormatArg(const char* s) : text(ToText(s)) {}  // NOLINT
};

// Composite formatting of "{index[,alignment][:format]}" with "{{" and "}}" escapes. Formats
// of numbers: N<k>, F<k>, D<k>, G, and custom patterns of '0', '#', '.' and ',' such as "00"
// and "0.00". Throws FormatException for a malformed format or an index past the arguments.
struct CompositeFormat final {
    CompositeFormat() = delete;
    static void AppendTo(std::string& out, std::string_view format, std::span<const FormatArg> args);
    static std::string Format(std::string_view format, std::span<const FormatArg> args);
    // One value with one format ("N0", "00"); the text form for text values.
    static std::string FormatValue(const FormatArg& arg, std::string_view spec);
};

}  // namespace Tavix
