#pragma once
#include <functional>
#include <string>
#include <type_traits>

#include "core/reflection/BoxedValue.h"
#include "core/errors/Exceptions.h"
#include "core/reflection/ObjectExtension.h"
#include "core/reflection/ReflectionExceptions.h"

namespace Tavix {

template <class T = void>
class NumericType;

// A boxed number that compares with another of the same numeric kind. A right operand of
// another kind is an InvalidCastException; a held value that is not a number (SetValue does
// not check) raises NumericTypeExpectedException from the comparisons. Comparisons with NaN
// are false, so two NaNs are "==" (neither is below the other).
template <>
class NumericType<void> {
public:
    // Throws NumericTypeExpectedException for a value that is not a number.
    explicit NumericType(BoxedValue obj);

    BoxedValue value;
    ValueKind type;

    const BoxedValue& GetValue() const { return value; }
    void SetValue(BoxedValue newValue) { value = std::move(newValue); }

    friend bool operator<(const NumericType& a, const NumericType& b) { return Less(a.value, b.value); }
    friend bool operator>(const NumericType& a, const NumericType& b) { return Less(b.value, a.value, &a.value); }
    friend bool operator==(const NumericType& a, const NumericType& b) { return !(a < b) && !(a > b); }
    friend bool operator!=(const NumericType& a, const NumericType& b) { return !(a == b); }
    friend bool operator<=(const NumericType& a, const NumericType& b) { return a == b || a < b; }
    friend bool operator>=(const NumericType& a, const NumericType& b) { return a == b || a > b; }

    bool Equals(const NumericType& other) const { return *this == other; }
    // Another object: equal only when it is the very value held here.
    bool Equals(const BoxedValue* obj) const { return obj != nullptr && obj == &value; }
    size_t GetHashCode() const { return value.GetHashCode(); }
    std::string ToString() const { return value.ToString(); }

private:
    // a < b in the kind of `left` (a, or for ">" the left operand b).
    static bool Less(const BoxedValue& a, const BoxedValue& b, const BoxedValue* left = nullptr);
};

// A number of the C++ type T. A T that is not numeric raises NumericTypeExpectedException
// when the object is made.
template <class T>
class NumericType {
public:
    explicit NumericType(T v) : value(std::move(v)), type(KindOf<T>()) {
        if (!ObjectExtension::IsNumbericType<T>())
            throw NumericTypeExpectedException("The type inputted into the NumericType generic must be a numeric type.");
    }

    T value;
    ValueKind type;

    const T& GetValue() const { return value; }
    void SetValue(T newValue) { value = std::move(newValue); }
    BoxedValue GetValueAsObject() const {
        if constexpr (ObjectExtension::IsNumbericType<T>()) return BoxedValue(value);
        else return {};
    }

    friend bool operator<(const NumericType& a, const NumericType& b) {
        if constexpr (ObjectExtension::IsNumbericType<T>()) return a.value < b.value;
        else throw NumericTypeExpectedException("Please compare valid numeric types with numeric generics.");
    }
    friend bool operator>(const NumericType& a, const NumericType& b) {
        if constexpr (ObjectExtension::IsNumbericType<T>()) return a.value > b.value;
        else throw NumericTypeExpectedException("Please compare valid numeric types.");
    }
    friend bool operator==(const NumericType& a, const NumericType& b) { return !(a < b) && !(a > b); }
    friend bool operator!=(const NumericType& a, const NumericType& b) { return !(a == b); }
    friend bool operator<=(const NumericType& a, const NumericType& b) { return a == b || a < b; }
    friend bool operator>=(const NumericType& a, const NumericType& b) { return a == b || a > b; }

    bool Equals(const NumericType& other) const { return *this == other; }
    size_t GetHashCode() const { return std::hash<T>{}(value); }
    std::string ToString() const { return GetValueAsObject().ToString(); }
};

}  // namespace Tavix
