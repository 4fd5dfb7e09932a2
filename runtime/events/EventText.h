#pragma once
#include <any>
#include <concepts>
#include <sstream>
#include <string>
#include <type_traits>

#include "runtime/diagnostics/TypeNameOf.h"

namespace Tavix::EventBusSystem::detail {

template <class T>
concept Streamable = requires(std::ostream& os, const T& v) { os << v; };

// Text of an event value for log lines: texts as they are, numbers in plain form, enumerations by
// their value, anything else by its type name.
template <class T>
std::string EventValueText(const T& value) {
    if constexpr (std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>) {
        return value ? std::string(value) : std::string();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (Streamable<T>) {
        std::ostringstream os;
        os << value;
        return os.str();
    } else {
        return TypeNameOf<T>::full();
    }
}

// Same for the extra parameter of a dispatch; empty when there is none.
std::string ParamText(const std::any& param);

}  // namespace Tavix::EventBusSystem::detail
