/*
 * Combines flags by OR-ing the underlying integers and casting back; the result is returned and
 * the arguments stay unchanged.
 */
#pragma once
#include <type_traits>

namespace Tavix {

// Bit-flag helpers on enumerations.
struct EnumExtension final {
    EnumExtension() = delete;
    template <typename E>
        requires std::is_enum_v<E>
    static E SetFlag(E flags, E flag) {
        using U = std::underlying_type_t<E>;
        return static_cast<E>(static_cast<U>(flags) | static_cast<U>(flag));
    }
};

}  // namespace Tavix
