#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

namespace Tavix {

// Raised when a bound value cannot be converted to the type a widget wants.
class InvalidCastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An untyped bindable value: empty, or one of the primitive kinds the data store publishes.
// Two values are equal when both are empty or both hold the same kind with the same content
// (two float NaNs count as equal), as a boxed value's own equality would say.
class DataValue {
public:
    using Storage = std::variant<std::monostate, bool, int, long long, float, double, std::string>;

    DataValue() = default;
    DataValue(bool v) : v_(v) {}
    DataValue(int v) : v_(v) {}
    DataValue(long long v) : v_(v) {}
    DataValue(float v) : v_(v) {}
    DataValue(double v) : v_(v) {}
    DataValue(std::string v) : v_(std::move(v)) {}
    DataValue(const char* v) : v_(std::string(v ? v : "")) {}

    bool empty() const { return std::holds_alternative<std::monostate>(v_); }
    template <class T>
    bool is() const {
        return std::holds_alternative<T>(v_);
    }
    template <class T>
    const T* get_if() const {
        return std::get_if<T>(&v_);
    }
    const Storage& storage() const { return v_; }

    bool operator==(const DataValue& o) const;
    bool operator!=(const DataValue& o) const { return !(*this == o); }

    // Text form: numbers in the current culture's general format, truth values "True"/"False",
    // empty as the empty text.
    std::string ToString() const;

    // The value as T: empty gives T's default, the same kind is taken as it is, other primitive
    // kinds go through the standard conversion (texts parsed in the current culture, numbers
    // written in their general form, non-zero is true, floats rounded to the nearest integer with
    // halves to even). A value that does not convert raises "Can't cast value '{0}' to type '{1}'".
    template <class T>
    T As() const;

    // Short type names used in conversion messages.
    template <class T>
    static const char* TypeName();

private:
    bool ToBool() const;
    long long ToInt64(long long min, long long max) const;
    double ToDouble(const char* typeName) const;
    [[noreturn]] void Fail(const char* typeName) const;

    Storage v_;
};

template <>
inline const char* DataValue::TypeName<bool>() { return "bool"; }
template <>
inline const char* DataValue::TypeName<int>() { return "int"; }
template <>
inline const char* DataValue::TypeName<long long>() { return "long"; }
template <>
inline const char* DataValue::TypeName<float>() { return "float"; }
template <>
inline const char* DataValue::TypeName<double>() { return "double"; }
template <>
inline const char* DataValue::TypeName<std::string>() { return "string"; }

template <class T>
T DataValue::As() const {
    if (empty()) return T{};
    if (const T* same = get_if<T>()) return *same;
    if constexpr (std::is_same_v<T, std::string>) {
        return ToString();
    } else if constexpr (std::is_same_v<T, bool>) {
        return ToBool();
    } else if constexpr (std::is_same_v<T, int>) {
        return static_cast<int>(ToInt64(INT32_MIN, INT32_MAX));
    } else if constexpr (std::is_same_v<T, long long>) {
        return ToInt64(INT64_MIN, INT64_MAX);
    } else if constexpr (std::is_same_v<T, float>) {
        return static_cast<float>(ToDouble("float"));
    } else if constexpr (std::is_same_v<T, double>) {
        return ToDouble("double");
    } else {
        static_assert(sizeof(T) == 0, "no conversion to this type");
    }
}

}  // namespace Tavix
