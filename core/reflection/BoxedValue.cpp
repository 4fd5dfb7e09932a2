/*
 * Gives a boxed value its text, equality and hash by looking at which alternative the variant
 * holds. Equality and hashing follow the same rules, so that equal values hash alike: the kind
 * counts, NaN equals NaN, and big integers compare by number. Text goes through the current
 * culture for floating-point and signed numbers, while unsigned ones are written as plain digits.
 */
#include "core/reflection/BoxedValue.h"

#include <cmath>
#include <functional>

#include "core/reflection/BoxedBigInteger.h"
#include "core/text/Culture.h"

namespace Tavix {

namespace {

// UTF-8 of one UTF-16 unit; a lone surrogate has no text of its own.
std::string UnitText(char16_t unit) {
    uint32_t c = unit;
    // UTF-8 has no encoding for surrogates, so each becomes U+FFFD. Only one unit is seen at a
    // time, so a boxed half of a pair is replaced as well.
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Three bytes cover the rest of the 16-bit range: U+20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

template <class F>
bool SameFloat(F a, F b) {
    // NaN differs from itself under ==, so without the second test a boxed NaN would not equal its
    // own copy.
    return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

const char* ValueKindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Empty: return "null";
        case ValueKind::Bool: return "bool";
        case ValueKind::Char: return "char16_t";
        case ValueKind::SByte: return "int8_t";
        case ValueKind::Byte: return "uint8_t";
        case ValueKind::Int16: return "int16_t";
        case ValueKind::UInt16: return "uint16_t";
        case ValueKind::Int32: return "int";
        case ValueKind::UInt32: return "uint32_t";
        case ValueKind::Int64: return "int64_t";
        case ValueKind::UInt64: return "uint64_t";
        case ValueKind::Single: return "float";
        case ValueKind::Double: return "double";
        case ValueKind::String: return "string";
        case ValueKind::BigInteger: return "BigInteger";
    }
    // Reached only by a value that is not one of the enumerators.
    return "?";
}

BoxedValue::BoxedValue(BigPtr big) {
    // A null pointer leaves the value empty. Comparison, text and hashing rely on this when they
    // dereference a held pointer without a test.
    if (big) v_ = std::move(big);
}

BoxedValue BoxBigInteger(BigInteger value) {
    return BoxedValue(std::make_shared<const BigIntegerBox>(BigIntegerBox{std::move(value)}));
}

const BigIntegerBox* BoxedValue::big() const {
    const BigPtr* p = std::get_if<BigPtr>(&v_);
    return p ? p->get() : nullptr;
}

bool BoxedValue::operator==(const BoxedValue& o) const {
    // Different kinds are never equal, even with the same number: an int 1 is not an int64_t 1.
    // The lines below also need this test, since they read the other side as the same type without
    // checking for null.
    if (v_.index() != o.v_.index()) return false;
    if (const float* a = get_if<float>()) return SameFloat(*a, *o.get_if<float>());
    if (const double* a = get_if<double>()) return SameFloat(*a, *o.get_if<double>());
    // Compares the numbers. The variant's own comparison at the end would compare the shared
    // pointers, so two boxes holding 5 would differ.
    if (const BigIntegerBox* a = big()) return a->value == o.big()->value;
    return v_ == o.v_;
}

std::string BoxedValue::ToString() const {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<V, char16_t>) {
                return UnitText(v);
            } else if constexpr (std::is_same_v<V, float>) {
                return Culture::FormatFloat(v);
            } else if constexpr (std::is_same_v<V, double>) {
                return Culture::FormatDouble(v);
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, BigPtr>) {
                const BigInteger& n = v->value;
                if (n < 0) return Culture::current().negativeSign + BigInteger(-n).str();
                return n.str();
            } else if constexpr (std::is_signed_v<V>) {
                // Widened first, so that an int8_t is written as a number and not as a character.
                return Culture::FormatInt(static_cast<int64_t>(v));
            } else {
                return std::to_string(v);
            }
        },
        v_);
}

size_t BoxedValue::GetHashCode() const {
    size_t h = std::visit(
        [](const auto& v) -> size_t {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return 0;
            } else if constexpr (std::is_same_v<V, BigPtr>) {
                // Hashes the decimal text, because the pointer's hash would differ between two
                // boxes with the same number.
                return std::hash<std::string>{}(v->value.str());
            } else if constexpr (std::is_floating_point_v<V>) {
                // Equal values hash alike: every NaN, and 0 with -0.
                if (std::isnan(v)) return 0x7FC00000u;
                return std::hash<V>{}(v == 0 ? V(0) : v);
            } else {
                return std::hash<V>{}(v);
            }
        },
        v_);
    // Mixes in the kind, so that the same number boxed as different types tends to land on
    // different hashes.
    return h ^ (v_.index() * 0x9E3779B97F4A7C15ull);
}

}  // namespace Tavix
