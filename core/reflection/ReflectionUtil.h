#pragma once
#include <string>
#include <type_traits>

#include "core/reflection/BoxedValue.h"
#include "core/errors/Exceptions.h"

namespace Tavix {

// Converts raw values to the type a caller wants: bound widgets get their value in their own
// type, authored key texts become keys.
struct ReflectionUtil final {
    ReflectionUtil() = delete;

    static constexpr ValueKind BIG_INTEGER_TYPE = ValueKind::BigInteger;
    static constexpr ValueKind STRING_TYPE = ValueKind::String;

    // An empty raw value gives the type's default (zero, false, an empty text for String, a
    // big integer 0); otherwise TryConvertValue's result when it succeeds, else the raw value
    // unchanged.
    static BoxedValue ConvertValue(ValueKind type, const BoxedValue& rawValue);
    // A big integer wanted as text gives its FormatNumber text; anything else goes through
    // ChangeType. Any error gives false with convertedValue empty.
    static bool TryConvertValue(const BoxedValue& rawValue, ValueKind type, BoxedValue& convertedValue);
    // The standard conversion between primitive kinds: the same kind is kept; texts are parsed
    // in the current culture (FormatException on a malformed text); numbers become texts in
    // the general format; non-zero is true and true is 1; floats become integers rounded
    // with halves to even; an out-of-range number raises OverflowException; any other pair
    // (a big integer with anything, a truth value or float with a UTF-16 unit) raises
    // InvalidCastException.
    static BoxedValue ChangeType(const BoxedValue& value, ValueKind type);
    // The default of a kind: 0, false, unit 0, big integer 0; empty for String and Empty.
    static BoxedValue DefaultOf(ValueKind type);

    // The raw value converted to T (bool, char16_t, any integer, float, double, std::string;
    // BigInteger with core/reflection/BoxedBigInteger.h). An empty value gives T's default. A value that
    // does not convert raises InvalidCastException "Can't cast value '{0}' to type '{1}'"
    // with the raw value's text and T's name.
    template <class T>
    static T GetValue(const BoxedValue& rawValue);

    // The message of GetValue's error.
    static std::string CastMessage(const BoxedValue& rawValue, ValueKind type);
};

template <class T>
T ReflectionUtil::GetValue(const BoxedValue& rawValue) {
    constexpr ValueKind kind = KindOf<T>();
    static_assert(kind != ValueKind::Empty, "GetValue converts only to the kinds a BoxedValue holds");
    BoxedValue v = ConvertValue(kind, rawValue);
    if (kind == ValueKind::String && v.empty()) return T{};
    if (v.kind() != kind) throw InvalidCastException(CastMessage(rawValue, kind));
    if constexpr (kind == ValueKind::BigInteger) {
        return detail::BigUnboxer<T>::Get(v);
    } else if constexpr (detail::kPlainInteger<T>) {
        return static_cast<T>(*v.get_if<typename detail::IntegerStorage<T>::type>());
    } else {
        return *v.get_if<T>();
    }
}

template <class T>
T BoxedValue::As() const {
    return ReflectionUtil::GetValue<T>(*this);
}

}  // namespace Tavix
