/*
 * Converts boxed values between primitive kinds. ChangeType picks a path by source and target
 * kind; apart from same-kind copies, conversions to an integer kind end in MakeInteger, which
 * takes a sign and magnitude and checks the target's range, so that check lives in one place.
 * Failures travel as cast, format or overflow exceptions until TryConvertValue turns them into
 * false, after which ConvertValue falls back to the raw value. Number parsing consults the current
 * culture, so one text can convert differently under another culture.
 */
#include "core/reflection/ReflectionUtil.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/reflection/BoxedBigInteger.h"
#include "core/text/Culture.h"
#include "core/numbers/NumericExtension.h"
#include "core/text/Utf16.h"
#include "core/text/WhiteSpace.h"

namespace Tavix {

namespace {

// Relies on the enumerators from SByte to UInt64 standing together; a non-integer kind inserted
// between them would enter ChangeType's integer path.
bool IsIntegerKind(ValueKind k) { return k >= ValueKind::SByte && k <= ValueKind::UInt64; }

[[noreturn]] void BadCast(ValueKind from, ValueKind to) {
    throw InvalidCastException(std::string("Invalid cast from ") + ValueKindName(from) + " to " + ValueKindName(to) +
                               ".");
}

// An integer as a sign and a magnitude, so every width and signedness compares safely.
struct Integer {
    bool negative = false;
    unsigned long long magnitude = 0;
};

Integer FromSigned(long long v) {
    // Negated in unsigned arithmetic because the lowest long long has no positive counterpart:
    // -9223372036854775808 gives the magnitude 9223372036854775808 without signed overflow.
    if (v < 0) return {true, 0ull - static_cast<unsigned long long>(v)};
    return {false, static_cast<unsigned long long>(v)};
}

Integer IntegerOf(const BoxedValue& v) {
    return std::visit(
        [](const auto& x) -> Integer {
            using V = std::decay_t<decltype(x)>;
            // bool is integral in C++ and has to be excluded by hand, while char16_t passes. Other
            // alternatives give zero, so the caller checks the kind first.
            if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
                if constexpr (std::is_signed_v<V>) return FromSigned(static_cast<long long>(x));
                else return {false, static_cast<unsigned long long>(x)};
            } else {
                return {};
            }
        },
        v.storage());
}

// The limits of an integer kind (the Char kind counts as 0 to 65535).
void Limits(ValueKind k, unsigned long long& maxNegative, unsigned long long& maxPositive) {
    // Stays 0 for the unsigned kinds and Char, which rejects every negative number there yet still
    // lets a negative zero such as "-0" through.
    maxNegative = 0;
    switch (k) {
        case ValueKind::SByte: maxNegative = 128, maxPositive = 127; break;
        case ValueKind::Byte: maxPositive = 255; break;
        case ValueKind::Int16: maxNegative = 32768, maxPositive = 32767; break;
        case ValueKind::UInt16:
        case ValueKind::Char: maxPositive = 65535; break;
        case ValueKind::Int32: maxNegative = 2147483648ull, maxPositive = 2147483647ull; break;
        case ValueKind::UInt32: maxPositive = 4294967295ull; break;
        case ValueKind::Int64: maxNegative = 9223372036854775808ull, maxPositive = 9223372036854775807ull; break;
        // UInt64 lands here, and so would a kind that is no integer, so callers must filter the
        // kind beforehand.
        default: maxPositive = std::numeric_limits<unsigned long long>::max(); break;
    }
}

// Range-checks n against k and boxes it in k's own storage type. The source serves only to quote
// the original value in the error.
BoxedValue MakeInteger(Integer n, ValueKind k, const BoxedValue& source) {
    unsigned long long maxNeg = 0, maxPos = 0;
    Limits(k, maxNeg, maxPos);
    // For SByte, -128 has magnitude 128 and passes, while -129 is refused; on the positive side
    // 127 passes and 128 is refused.
    if (n.negative ? n.magnitude > maxNeg : n.magnitude > maxPos)
        throw OverflowException("Value '" + source.ToString() + "' is outside the range of " + ValueKindName(k) + ".");
    // The unsigned subtraction mirrors FromSigned, so the Int64 minimum survives. For a UInt64
    // above the Int64 maximum s is not the real value, but that kind returns u instead.
    const long long s = n.negative ? static_cast<long long>(0ull - n.magnitude) : static_cast<long long>(n.magnitude);
    const unsigned long long u = n.magnitude;
    switch (k) {
        case ValueKind::SByte: return BoxedValue(static_cast<int8_t>(s));
        case ValueKind::Byte: return BoxedValue(static_cast<uint8_t>(u));
        case ValueKind::Int16: return BoxedValue(static_cast<int16_t>(s));
        case ValueKind::UInt16: return BoxedValue(static_cast<uint16_t>(u));
        case ValueKind::Char: return BoxedValue(static_cast<char16_t>(u));
        case ValueKind::Int32: return BoxedValue(static_cast<int32_t>(s));
        case ValueKind::UInt32: return BoxedValue(static_cast<uint32_t>(u));
        case ValueKind::Int64: return BoxedValue(s);
        default: return BoxedValue(u);
    }
}

// A float rounded to the nearest integer, halves to even; NaN and infinities are out of range.
Integer RoundedInteger(double d, const BoxedValue& source, ValueKind k) {
    // nearbyint follows the current floating-point rounding mode; in the default mode 2.5 gives 2
    // and 3.5 gives 4.
    const double r = std::nearbyint(d);
    const double two64 = 18446744073709551616.0;
    // Must precede the cast below, since converting a non-finite or too large double to an
    // unsigned integer is undefined. Only the 64-bit bound is tested here; MakeInteger applies the
    // narrower range of k.
    if (!std::isfinite(r) || std::fabs(r) >= two64)
        throw OverflowException("Value '" + source.ToString() + "' is outside the range of " + ValueKindName(k) + ".");
    // -0.4 rounds to -0.0, which is not below zero, so it becomes a plain 0.
    return {r < 0, static_cast<unsigned long long>(std::fabs(r))};
}

// The value must hold a float or a double; ChangeType calls this only after the other kinds have
// been dealt with. Widening a float to double loses nothing.
double DoubleOf(const BoxedValue& v) {
    if (const float* f = v.get_if<float>()) return *f;
    return *v.get_if<double>();
}

// The noreturn attribute lets ParseBool end on this call without a return statement.
[[noreturn]] void BadText(std::string_view text, ValueKind k) {
    throw FormatException("Text '" + std::string(text) + "' is not a valid " + ValueKindName(k) + ".");
}

// An integer text: optional blanks around, an optional sign, decimal digits.
Integer ParseInteger(std::string_view text, ValueKind k) {
    std::string_view s = WhiteSpace::Trim(text);
    Integer n;
    const std::string& neg = Culture::current().negativeSign;
    // The culture's own sign is tried first and the ASCII one remains accepted. An empty sign must
    // be skipped, because every text starts with an empty string and would be read as negative.
    if (!neg.empty() && s.starts_with(neg)) {
        n.negative = true;
        s.remove_prefix(neg.size());
    } else if (s.starts_with('-')) {
        n.negative = true;
        s.remove_prefix(1);
    } else if (s.starts_with('+')) {
        s.remove_prefix(1);
    }
    // Catches blank texts and a lone sign.
    if (s.empty()) BadText(text, k);
    // from_chars stops at the first foreign character and still reports success, so "12a" would
    // pass as 12 without this scan. It also refuses a second sign, as in "+-5".
    for (char c : s)
        if (c < '0' || c > '9') BadText(text, k);
    // Overflow is noticed here only beyond 64 bits. "300" wanted as Byte parses fine and is
    // refused later by MakeInteger.
    auto res = std::from_chars(s.data(), s.data() + s.size(), n.magnitude);
    if (res.ec == std::errc::result_out_of_range)
        throw OverflowException("Value '" + std::string(text) + "' is outside the range of " + ValueKindName(k) + ".");
    return n;
}

bool ParseBool(std::string_view text) {
    std::string_view s = WhiteSpace::Trim(text);
    auto is = [&](std::string_view word) {
        if (s.size() != word.size()) return false;
        // Setting bit 0x20 lowers an ASCII capital: 'T' is 0x54 and becomes 0x74, 't'. This works
        // because the words compared hold only lowercase letters.
        for (size_t i = 0; i < s.size(); ++i)
            if ((s[i] | 0x20) != word[i]) return false;
        return true;
    };
    if (is("true")) return true;
    if (is("false")) return false;
    BadText(text, ValueKind::Bool);
}

// Unlike the integer and bool parsers this does not trim, so a single space is a valid unit.
char16_t ParseUnit(std::string_view text) {
    // Exactly one UTF-16 unit: one character of the basic plane.
    if (Utf16::Length(text) != 1) BadText(text, ValueKind::Char);
    // Decodes UTF-8 by sequence length: the bytes C3 A9 give (3 << 6) | 0x29, which is 0xE9.
    const auto* b = reinterpret_cast<const unsigned char*>(text.data());
    uint32_t c = 0;
    if (text.size() == 1) c = b[0];
    else if (text.size() == 2) c = ((b[0] & 0x1Fu) << 6) | (b[1] & 0x3Fu);
    else if (text.size() == 3) c = ((b[0] & 0x0Fu) << 12) | ((b[1] & 0x3Fu) << 6) | (b[2] & 0x3Fu);
    else BadText(text, ValueKind::Char);
    return static_cast<char16_t>(c);
}

// The value must hold a text, and the target must not be Empty, String or BigInteger, since the
// default branch treats what is left as an integer kind. ChangeType rules those out first.
BoxedValue FromText(const BoxedValue& value, ValueKind to) {
    const std::string& text = *value.get_if<std::string>();
    switch (to) {
        case ValueKind::Bool: return BoxedValue(ParseBool(text));
        case ValueKind::Char: return BoxedValue(ParseUnit(text));
        case ValueKind::Single: return BoxedValue(Culture::ParseFloat(text));
        case ValueKind::Double: return BoxedValue(Culture::ParseDouble(text));
        default: return MakeInteger(ParseInteger(text, to), to, value);
    }
}

}  // namespace

BoxedValue ReflectionUtil::DefaultOf(ValueKind type) {
    switch (type) {
        case ValueKind::Empty:
        // String yields an empty box rather than an empty text; GetValue turns that into T{}.
        case ValueKind::String: return {};
        case ValueKind::Bool: return BoxedValue(false);
        case ValueKind::Char: return BoxedValue(u'\0');
        case ValueKind::Single: return BoxedValue(0.0f);
        case ValueKind::Double: return BoxedValue(0.0);
        case ValueKind::BigInteger: return BoxBigInteger(0);
        // Zero fits every integer range, so the empty source is never quoted in an error.
        default: return MakeInteger({}, type, {});
    }
}

BoxedValue ReflectionUtil::ChangeType(const BoxedValue& value, ValueKind to) {
    const ValueKind from = value.kind();
    // Comes first so that a big integer or an empty value asked for its own kind is copied instead
    // of meeting the refusals below.
    if (from == to) return value;
    if (to == ValueKind::Empty) BadCast(from, to);
    if (from == ValueKind::Empty) {
        // Nothing to convert: only a text may be absent.
        if (to == ValueKind::String) return {};
        BadCast(from, to);
    }
    // Stands before the text branch, so a big integer is refused even as String; TryConvertValue
    // handles that pair before calling here.
    if (from == ValueKind::BigInteger || to == ValueKind::BigInteger) BadCast(from, to);
    if (to == ValueKind::String) return BoxedValue(value.ToString());
    if (from == ValueKind::String) return FromText(value, to);

    if (from == ValueKind::Bool) {
        const bool b = *value.get_if<bool>();
        // Needs its own refusal because MakeInteger would accept Char as a target and box unit 0
        // or 1.
        if (to == ValueKind::Char) BadCast(from, to);
        if (to == ValueKind::Single) return BoxedValue(b ? 1.0f : 0.0f);
        if (to == ValueKind::Double) return BoxedValue(b ? 1.0 : 0.0);
        return MakeInteger({false, b ? 1ull : 0ull}, to, value);
    }
    if (from == ValueKind::Char) {
        if (to == ValueKind::Bool || to == ValueKind::Single || to == ValueKind::Double) BadCast(from, to);
        // 'A' gives 65 for any integer kind; unit 233 fits Byte but overflows SByte.
        return MakeInteger({false, *value.get_if<char16_t>()}, to, value);
    }
    if (IsIntegerKind(from)) {
        const Integer n = IntegerOf(value);
        if (to == ValueKind::Bool) return BoxedValue(n.magnitude != 0);
        if (to == ValueKind::Single || to == ValueKind::Double) {
            // Convert from the stored type directly so 64-bit values round once.
            return std::visit(
                [to](const auto& x) -> BoxedValue {
                    using V = std::decay_t<decltype(x)>;
                    if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
                        if (to == ValueKind::Single) return BoxedValue(static_cast<float>(x));
                        return BoxedValue(static_cast<double>(x));
                    } else {
                        // Present so the lambda compiles for every alternative; the kind test
                        // above keeps non-integers away.
                        return {};
                    }
                },
                value.storage());
        }
        return MakeInteger(n, to, value);
    }
    // Single or double.
    const double d = DoubleOf(value);
    // NaN compares unequal to 0 and therefore becomes true.
    if (to == ValueKind::Bool) return BoxedValue(d != 0);
    if (to == ValueKind::Char) BadCast(from, to);
    if (to == ValueKind::Single) return BoxedValue(static_cast<float>(d));
    if (to == ValueKind::Double) return BoxedValue(d);
    // Rounding comes before the range check: for Byte, 254.5 becomes 254 and fits, while 255.5
    // becomes 256 and overflows.
    return MakeInteger(RoundedInteger(d, value, to), to, value);
}

bool ReflectionUtil::TryConvertValue(const BoxedValue& rawValue, ValueKind type, BoxedValue& convertedValue) {
    try {
        if (type == STRING_TYPE && rawValue.kind() == BIG_INTEGER_TYPE) {
            convertedValue = BoxedValue(NumericExtension::FormatNumber(rawValue.big()->value));
        } else {
            convertedValue = ChangeType(rawValue, type);
        }
        return true;
    } catch (const std::exception&) {
        // Cleared so the caller cannot mistake an earlier content of the output for a result.
        convertedValue = {};
        return false;
    }
}

BoxedValue ReflectionUtil::ConvertValue(ValueKind type, const BoxedValue& rawValue) {
    // Handled before the conversion, because ChangeType refuses an empty value for most kinds and
    // the caller would get the empty value back instead of a default.
    if (rawValue.empty()) return DefaultOf(type);
    BoxedValue converted;
    if (TryConvertValue(rawValue, type, converted)) return converted;
    // Failure is silent: "abc" wanted as Int32 comes back as text. Callers must compare the kind,
    // as GetValue does.
    return rawValue;
}

std::string ReflectionUtil::CastMessage(const BoxedValue& rawValue, ValueKind type) {
    return "Can't cast value '" + rawValue.ToString() + "' to type '" + ValueKindName(type) + "'";
}

}  // namespace Tavix
