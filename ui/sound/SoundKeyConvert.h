#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "core/text/Culture.h"
#include "core/errors/Exceptions.h"
#include "runtime/diagnostics/TypeNameOf.h"

namespace Tavix {

// Converts an authored key text to a key type: text as is, numbers in the current culture
// (enumerations by their number), "True"/"False" for bool. Throws InvalidCastException with
// "Can't cast value '{0}' to type '{1}'" when the text does not convert.
template <class T>
T ConvertSoundKey(const std::string& text) {
    auto fail = [&]() -> InvalidCastException {
        return InvalidCastException("Can't cast value '" + text + "' to type '" + TypeNameOf<T>::shortName() + "'");
    };
    try {
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (text == "True" || text == "true") return true;
            if (text == "False" || text == "false") return false;
            throw fail();
        } else if constexpr (std::is_enum_v<T>) {
            using U = std::underlying_type_t<T>;
            int64_t v = Culture::ParseInt64(text);
            if (v < static_cast<int64_t>(std::numeric_limits<U>::min()) ||
                v > static_cast<int64_t>(std::numeric_limits<U>::max()))
                throw fail();
            return static_cast<T>(static_cast<U>(v));
        } else if constexpr (std::is_integral_v<T>) {
            int64_t v = Culture::ParseInt64(text);
            if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
                throw fail();
            return static_cast<T>(v);
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(Culture::ParseDouble(text));
        } else {
            static_assert(std::is_same_v<T, std::string>, "no text conversion for this key type");
        }
    } catch (const FormatException&) {
        throw fail();
    } catch (const OverflowException&) {
        throw fail();
    }
}

}  // namespace Tavix
