#pragma once
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace Tavix {

// The member names of an enumeration, for players that parse authored names. Specialise it for
// each enumeration used that way:
//   template <> struct EnumNameTable<Music> {
//       static std::span<const std::pair<std::string_view, Music>> entries();
//   };
template <class T>
struct EnumNameTable;

// The member of that exact name, or nothing.
template <class T>
std::optional<T> ParseEnumName(std::string_view name) {
    for (const auto& [n, v] : EnumNameTable<T>::entries())
        if (n == name) return v;
    return std::nullopt;
}

}  // namespace Tavix
