#pragma once
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/text/Culture.h"

namespace Tavix {

// The text form of a value, as string building, joins and format placeholders write it:
// numbers in the current culture's general format, truth values as "True"/"False", an
// empty optional or null pointer as the empty text, any type with ToString() by that.
template <typename T>
std::string ToText(const T& value);

namespace detail {
template <typename T>
concept HasToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

inline std::string ToText(const char* s) { return s ? std::string(s) : std::string(); }
inline std::string ToText(std::string_view s) { return std::string(s); }
inline std::string ToText(const std::string& s) { return s; }
inline std::string ToText(char* s) { return ToText(static_cast<const char*>(s)); }

template <typename T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return Culture::FormatInt(static_cast<int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(static_cast<unsigned long long>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return Culture::FormatFloat(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return Culture::FormatDouble(static_cast<double>(value));
    } else if constexpr (std::is_enum_v<T>) {
        return ToText(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (detail::IsOptional<T>::value) {
        return value ? ToText(*value) : std::string();
    } else if constexpr (std::is_pointer_v<T>) {
        return value ? ToText(*value) : std::string();
    } else if constexpr (requires { value.get(); typename T::element_type; }) {
        return value ? ToText(*value) : std::string();
    } else if constexpr (detail::HasToString<T>) {
        return value.ToString();
    } else if constexpr (std::is_convertible_v<const T&, std::string>) {
        return std::string(value);
    } else {
        static_assert(sizeof(T) == 0, "no text form for this type");
    }
}

}  // namespace Tavix
