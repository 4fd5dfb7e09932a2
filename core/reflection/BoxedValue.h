#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Tavix {

// The kinds of value a BoxedValue can hold; also the "type" a conversion is asked for.
// Empty is the absent value (no kind).
enum class ValueKind : uint8_t {
    Empty,
    Bool,
    Char,  // one UTF-16 unit
    SByte,
    Byte,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Single,
    Double,
    String,
    BigInteger,
};

// The name of a kind as written in conversion messages ("bool", "int", "string", ...).
const char* ValueKindName(ValueKind kind);

// Holds a big integer without pulling the multiprecision headers into every user of
// BoxedValue; defined in core/reflection/BoxedBigInteger.h.
struct BigIntegerBox;

namespace detail {

template <class T>
inline constexpr bool kPlainInteger = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                                      !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
                                      !std::is_same_v<T, char32_t> && !std::is_same_v<T, wchar_t>;

// The stored type of an integer T: the one of the same width and signedness.
template <class T>
struct IntegerStorage;
template <class T>
    requires(kPlainInteger<T>)
struct IntegerStorage<T> {
    static constexpr bool s = std::is_signed_v<T>;
    using type = std::conditional_t<
        sizeof(T) == 1, std::conditional_t<s, int8_t, uint8_t>,
        std::conditional_t<sizeof(T) == 2, std::conditional_t<s, int16_t, uint16_t>,
                           std::conditional_t<sizeof(T) == 4, std::conditional_t<s, int32_t, uint32_t>,
                                              std::conditional_t<s, long long, unsigned long long>>>>;
};

// Reads the big integer out of a value; defined in core/reflection/BoxedBigInteger.h so that only its
// users compile the multiprecision headers.
template <class T>
struct BigUnboxer;

template <class U>
constexpr ValueKind PrimitiveKind() {
    if constexpr (std::is_same_v<U, bool>) return ValueKind::Bool;
    else if constexpr (std::is_same_v<U, char16_t>) return ValueKind::Char;
    else if constexpr (detail::kPlainInteger<U>) {
        constexpr bool s = std::is_signed_v<U>;
        if constexpr (sizeof(U) == 1) return s ? ValueKind::SByte : ValueKind::Byte;
        else if constexpr (sizeof(U) == 2) return s ? ValueKind::Int16 : ValueKind::UInt16;
        else if constexpr (sizeof(U) == 4) return s ? ValueKind::Int32 : ValueKind::UInt32;
        else return s ? ValueKind::Int64 : ValueKind::UInt64;
    } else if constexpr (std::is_same_v<U, float>) return ValueKind::Single;
    else if constexpr (std::is_same_v<U, double>) return ValueKind::Double;
    else if constexpr (std::is_same_v<U, std::string>) return ValueKind::String;
    else return ValueKind::Empty;
}

}  // namespace detail

// The kind a C++ type maps to (Empty for a type that has none); specialised for the big
// integer in core/reflection/BoxedBigInteger.h.
template <class T>
struct ValueKindTraits {
    static constexpr ValueKind kind = detail::PrimitiveKind<T>();
};

template <class T>
constexpr ValueKind KindOf() {
    return ValueKindTraits<std::remove_cv_t<T>>::kind;
}

// An untyped value: empty, or one primitive value (truth value, UTF-16 unit, integer of any
// width, float, double, text) or a big integer. Used where a value travels without its type:
// data binding, authored tables, conversions.
//
// Equality is the held value's own: both empty, or the same kind with the same content
// (texts by content, numbers by value, two NaNs of the same kind equal). Values of different
// kinds are never equal, even when they would convert to each other (int 1 != long long 1).
class BoxedValue {
public:
    using BigPtr = std::shared_ptr<const BigIntegerBox>;
    using Storage = std::variant<std::monostate, bool, char16_t, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t,
                                 long long, unsigned long long, float, double, std::string, BigPtr>;

    BoxedValue() = default;
    BoxedValue(bool v) : v_(v) {}
    BoxedValue(char16_t v) : v_(v) {}
    template <class T>
        requires(detail::kPlainInteger<T>)
    BoxedValue(T v) : v_(static_cast<typename detail::IntegerStorage<T>::type>(v)) {}
    BoxedValue(float v) : v_(v) {}
    BoxedValue(double v) : v_(v) {}
    BoxedValue(std::string v) : v_(std::move(v)) {}
    BoxedValue(std::string_view v) : v_(std::string(v)) {}
    BoxedValue(const char* v) : v_(std::string(v ? v : "")) {}
    // A big integer: see BoxBigInteger in core/reflection/BoxedBigInteger.h.
    explicit BoxedValue(BigPtr big);

    ValueKind kind() const { return static_cast<ValueKind>(v_.index()); }
    bool empty() const { return v_.index() == 0; }
    // Whether the held value is of T's kind (for integers: same width and signedness).
    template <class T>
    bool is() const {
        return KindOf<T>() != ValueKind::Empty && kind() == KindOf<T>();
    }
    // The held value when it is exactly a T of the storage (nullptr otherwise).
    template <class T>
    const T* get_if() const {
        return std::get_if<T>(&v_);
    }
    const Storage& storage() const { return v_; }
    // The held big integer's box, or nullptr.
    const BigIntegerBox* big() const;

    bool operator==(const BoxedValue& o) const;
    bool operator!=(const BoxedValue& o) const { return !(*this == o); }

    // Text form: numbers in the current culture's general format (7 significant digits for
    // float, 15 for double), truth values "True"/"False", a UTF-16 unit as its UTF-8 text,
    // big integers as plain digits, empty as the empty text.
    std::string ToString() const;
    size_t GetHashCode() const;

    // The value as T by ReflectionUtil::GetValue<T> (defined in core/reflection/ReflectionUtil.h).
    template <class T>
    T As() const;

    // Short type names used in conversion messages.
    template <class T>
    static const char* TypeName() {
        return ValueKindName(KindOf<T>());
    }

private:
    Storage v_;
};

static_assert(std::variant_size_v<BoxedValue::Storage> == static_cast<size_t>(ValueKind::BigInteger) + 1,
              "storage order follows ValueKind");

}  // namespace Tavix
