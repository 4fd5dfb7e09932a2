#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/CompositeFormat.h"
#include "core/text/TextForm.h"

namespace Tavix {

// Formatting, concatenation and joins through one shared builder (main thread only).
struct StringUtil final {
    StringUtil() = delete;

    template <typename... Args>
        requires(sizeof...(Args) >= 1)
    static std::string Format(std::string_view format, const Args&... args) {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArray(format, list);
    }
    // "" for an empty format or no arguments.
    static std::string FormatArray(std::string_view format, std::span<const FormatArg> args);

    // The texts in order; a null pointer or empty optional adds nothing.
    template <typename... Args>
    static std::string Concat(const Args&... args) {
        std::string& b = Builder();
        (b.append(ToText(args)), ...);
        return b;
    }
    template <typename T>
    static std::string ConcatArray(std::span<const T> items) {
        std::string& b = Builder();
        for (const auto& item : items) b.append(ToText(item));
        return b;
    }
    template <typename T>
    static std::string Join(std::string_view separator, std::span<const T> items) {
        std::string& b = Builder();
        for (size_t i = 0; i < items.size(); ++i) {
            if (i) b.append(separator);
            b.append(ToText(items[i]));
        }
        return b;
    }
    template <typename T>
    static std::string Join(std::string_view separator, const std::vector<T>& items) {
        return Join(separator, std::span<const T>(items));
    }
    static std::string Join(std::string_view separator, std::initializer_list<std::string_view> items);
    // Parts joined with "/"; leading empty parts vanish, later empty parts still add a "/".
    static std::string Combine(std::initializer_list<std::string_view> parts);
    static std::string Combine(std::span<const std::string> parts);

private:
    // The shared builder, emptied.
    static std::string& Builder();
};

}  // namespace Tavix
