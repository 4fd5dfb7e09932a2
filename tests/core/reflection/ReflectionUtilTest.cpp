/*
 * Pins down how boxed values change from one kind to another, and how they compare and hash. A
 * table drives ChangeType, the strict conversion, which tells format, overflow and cast errors
 * apart. The later tests cover the more lenient calls: GetValue folds these failures into one cast
 * error and turns empty into a default, while TryConvertValue and ConvertValue report a failed
 * conversion without throwing. Number text depends on the current culture, so tests that rely on
 * it hold a Culture::Scope for their whole body.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/reflection/BoxedBigInteger.h"
#include "core/text/Culture.h"
#include "core/reflection/ReflectionUtil.h"

using namespace Tavix;

namespace {

// One row of the conversion matrix: a raw value, the wanted kind, and either the converted
// value or the error that ChangeType raises.
enum class Err { None, Format, Overflow, Cast };
// A row that should succeed leaves err out. A row that should fail leaves expect empty, and the
// loop then does not look at it.
struct Row {
    BoxedValue raw;
    ValueKind to;
    BoxedValue expect;
    Err err = Err::None;
};

// Writes out only on success, so after an error it keeps what the caller put in. An exception
// outside these three types is not turned into an Err; it escapes and fails the test.
Err Raised(const BoxedValue& raw, ValueKind to, BoxedValue& out) {
    try {
        out = ReflectionUtil::ChangeType(raw, to);
        return Err::None;
    } catch (const FormatException&) {
        return Err::Format;
    } catch (const OverflowException&) {
        return Err::Overflow;
    } catch (const InvalidCastException&) {
        return Err::Cast;
    }
}

}  // namespace

// The text rows separate malformed input from input out of range. "4.5" is a format error for
// Int32 because it is not whole-number text, while "256" reads well but passes Byte's limit of 255
// and overflows. "-1" overflows the unsigned kinds, yet "-0" is accepted as 0. For Char the count
// is in UTF-16 units, not bytes: the two bytes C3 A9 form one unit and pass.
TEST(ReflectionUtil, ConversionMatrix) {
    // NaN is not zero, so as Bool it becomes true, but no integer can hold it, so Int32 overflows.
    const float nanF = std::numeric_limits<float>::quiet_NaN();
    // Rounding comes before the range check, with halves going to the even neighbour. So
    // 2147483647.4 becomes 2147483647 and fits, 2147483647.5 becomes 2147483648 and overflows, and
    // -2147483648.5 becomes -2147483648 and fits. For Byte, -0.4 rounds to 0 but -0.6 rounds to -1
    // and fails. Single has 24 bits of precision, so 16777217 lands on 16777216. A double too
    // large for Single turns into infinity, whereas the text "1e39" is an overflow error.
    const std::vector<Row> rows = {
        // same kind is kept
        {BoxedValue(7), ValueKind::Int32, BoxedValue(7)},
        {BoxedValue("x"), ValueKind::String, BoxedValue("x")},
        // text parsed in the current culture
        {BoxedValue(" True "), ValueKind::Bool, BoxedValue(true)},
        {BoxedValue("false"), ValueKind::Bool, BoxedValue(false)},
        {BoxedValue("abc"), ValueKind::Bool, {}, Err::Format},
        {BoxedValue("1"), ValueKind::Bool, {}, Err::Format},
        {BoxedValue("-42"), ValueKind::Int32, BoxedValue(-42)},
        {BoxedValue("+42"), ValueKind::Int16, BoxedValue(int16_t{42})},
        {BoxedValue("4.5"), ValueKind::Int32, {}, Err::Format},
        {BoxedValue(""), ValueKind::Int32, {}, Err::Format},
        {BoxedValue("2147483648"), ValueKind::Int32, {}, Err::Overflow},
        {BoxedValue("256"), ValueKind::Byte, {}, Err::Overflow},
        {BoxedValue("-1"), ValueKind::UInt32, {}, Err::Overflow},
        {BoxedValue("-0"), ValueKind::UInt64, BoxedValue(0ull)},
        {BoxedValue("18446744073709551615"), ValueKind::UInt64, BoxedValue(18446744073709551615ull)},
        {BoxedValue("18446744073709551616"), ValueKind::UInt64, {}, Err::Overflow},
        {BoxedValue("-9223372036854775808"), ValueKind::Int64, BoxedValue(std::numeric_limits<long long>::min())},
        {BoxedValue("1,234.5"), ValueKind::Double, BoxedValue(1234.5)},
        {BoxedValue("2.5"), ValueKind::Single, BoxedValue(2.5f)},
        {BoxedValue("1e39"), ValueKind::Single, {}, Err::Overflow},
        {BoxedValue("A"), ValueKind::Char, BoxedValue(u'A')},
        {BoxedValue("\xC3\xA9"), ValueKind::Char, BoxedValue(u'\u00E9')},
        {BoxedValue("AB"), ValueKind::Char, {}, Err::Format},
        {BoxedValue("\xF0\x9F\x98\x80"), ValueKind::Char, {}, Err::Format},  // a surrogate pair is two units
        // numbers and truth values to text
        {BoxedValue(true), ValueKind::String, BoxedValue("True")},
        {BoxedValue(-5), ValueKind::String, BoxedValue("-5")},
        {BoxedValue(0.1f), ValueKind::String, BoxedValue("0.1")},
        {BoxedValue(1.0 / 3), ValueKind::String, BoxedValue("0.333333333333333")},
        {BoxedValue(1e7f), ValueKind::String, BoxedValue("1E+07")},
        {BoxedValue(18446744073709551615ull), ValueKind::String, BoxedValue("18446744073709551615")},
        {BoxedValue(u'Z'), ValueKind::String, BoxedValue("Z")},
        // truth values
        {BoxedValue(0), ValueKind::Bool, BoxedValue(false)},
        {BoxedValue(-3), ValueKind::Bool, BoxedValue(true)},
        {BoxedValue(0.0), ValueKind::Bool, BoxedValue(false)},
        {BoxedValue(nanF), ValueKind::Bool, BoxedValue(true)},
        {BoxedValue(true), ValueKind::Int32, BoxedValue(1)},
        {BoxedValue(false), ValueKind::Double, BoxedValue(0.0)},
        {BoxedValue(true), ValueKind::Char, {}, Err::Cast},
        // floats to integers: halves to even, range checked after rounding
        {BoxedValue(2.5f), ValueKind::Int32, BoxedValue(2)},
        {BoxedValue(3.5), ValueKind::Int32, BoxedValue(4)},
        {BoxedValue(-2.5), ValueKind::Int64, BoxedValue(-2ll)},
        {BoxedValue(2147483647.4), ValueKind::Int32, BoxedValue(2147483647)},
        {BoxedValue(2147483647.5), ValueKind::Int32, {}, Err::Overflow},
        {BoxedValue(-2147483648.5), ValueKind::Int32, BoxedValue(std::numeric_limits<int>::min())},
        {BoxedValue(-0.4), ValueKind::Byte, BoxedValue(uint8_t{0})},
        {BoxedValue(-0.6), ValueKind::Byte, {}, Err::Overflow},
        {BoxedValue(nanF), ValueKind::Int32, {}, Err::Overflow},
        {BoxedValue(1e30), ValueKind::UInt64, {}, Err::Overflow},
        {BoxedValue(65.0), ValueKind::Char, {}, Err::Cast},
        // between numbers
        {BoxedValue(300), ValueKind::Byte, {}, Err::Overflow},
        {BoxedValue(-1), ValueKind::UInt64, {}, Err::Overflow},
        {BoxedValue(std::numeric_limits<long long>::min()), ValueKind::Int32, {}, Err::Overflow},
        {BoxedValue(18446744073709551615ull), ValueKind::Int64, {}, Err::Overflow},
        {BoxedValue(int8_t{-128}), ValueKind::Int64, BoxedValue(-128ll)},
        {BoxedValue(16777217), ValueKind::Single, BoxedValue(16777216.0f)},
        {BoxedValue(1e300), ValueKind::Single, BoxedValue(std::numeric_limits<float>::infinity())},
        {BoxedValue(0.1f), ValueKind::Double, BoxedValue(static_cast<double>(0.1f))},
        // UTF-16 units: integers only
        {BoxedValue(u'A'), ValueKind::Int32, BoxedValue(65)},
        {BoxedValue(u'\u00FF'), ValueKind::SByte, {}, Err::Overflow},
        {BoxedValue(65), ValueKind::Char, BoxedValue(u'A')},
        {BoxedValue(65536), ValueKind::Char, {}, Err::Overflow},
        {BoxedValue(u'A'), ValueKind::Bool, {}, Err::Cast},
        {BoxedValue(u'A'), ValueKind::Double, {}, Err::Cast},
        // big integers convert to nothing but themselves in the standard conversion
        {BoxBigInteger(5), ValueKind::Int32, {}, Err::Cast},
        {BoxBigInteger(5), ValueKind::String, {}, Err::Cast},
        {BoxedValue(5), ValueKind::BigInteger, {}, Err::Cast},
        {BoxedValue("5"), ValueKind::BigInteger, {}, Err::Cast},
        // nothing to convert
        {BoxedValue(), ValueKind::Int32, {}, Err::Cast},
        {BoxedValue(), ValueKind::String, BoxedValue()},
    };
    // Must stay alive through the loop, because the conversions happen there: "1,234.5" gives
    // 1234.5 only while the comma groups digits and the point marks the fraction.
    Culture::Scope invariant(NumberFormat::Invariant());
    for (const Row& row : rows) {
        // Adds the row's value and kinds to any failure message. The checks below do not stop the
        // loop, so one run reports all the failing rows.
        SCOPED_TRACE("'" + row.raw.ToString() + "' (" + ValueKindName(row.raw.kind()) + ") -> " +
                     ValueKindName(row.to));
        BoxedValue out;
        const Err err = Raised(row.raw, row.to, out);
        // Compared as ints so that a failure prints plain numbers; a scoped enum has no output
        // operator of its own.
        EXPECT_EQ(static_cast<int>(err), static_cast<int>(row.err));
        if (row.err == Err::None) {
            // Boxes of different kinds are never equal, so the next check would fail as well.
            // Testing the kind first tells a wrong kind from a wrong value.
            EXPECT_EQ(out.kind(), row.expect.kind());
            EXPECT_TRUE(out == row.expect) << out.ToString();
        }
    }
}

// GetValue: each failure of the matrix surfaces as the one cast error, naming the raw text.
TEST(ReflectionUtil, GetValueResultsAndErrorTexts) {
    Culture::Scope invariant(NumberFormat::Invariant());
    // Catches the cast error alone. A format or overflow error that got out of GetValue unchanged
    // would not be mistaken for the expected result.
    auto message = [](auto get) -> std::string {
        try {
            get();
        } catch (const InvalidCastException& e) {
            return e.what();
        }
        return "(no error)";
    };
    EXPECT_EQ(message([] { ReflectionUtil::GetValue<bool>(BoxedValue("abc")); }), "Can't cast value 'abc' to type 'bool'");
    EXPECT_EQ(message([] { ReflectionUtil::GetValue<int>(BoxedValue("2147483648")); }),
              "Can't cast value '2147483648' to type 'int'");
    EXPECT_EQ(message([] { ReflectionUtil::GetValue<uint8_t>(BoxedValue(300)); }),
              "Can't cast value '300' to type 'uint8_t'");
    EXPECT_EQ(message([] { ReflectionUtil::GetValue<float>(BoxedValue("1,5x")); }),
              "Can't cast value '1,5x' to type 'float'");
    // The text quoted is that of the raw value, so a truth value appears as 'True'.
    EXPECT_EQ(message([] { ReflectionUtil::GetValue<char16_t>(BoxedValue(true)); }),
              "Can't cast value 'True' to type 'char16_t'");
    // The error quotes the plain digits, not the shortened display text that a big integer gives
    // when a string is wanted.
    EXPECT_EQ(message([] { ReflectionUtil::GetValue<int>(BoxBigInteger(BigInteger("123456789012345678901"))); }),
              "Can't cast value '123456789012345678901' to type 'int'");
    EXPECT_EQ(message([] { ReflectionUtil::GetValue<BigInteger>(BoxedValue(5)); }),
              "Can't cast value '5' to type 'BigInteger'");

    // Empty gives the default of the wanted type.
    EXPECT_FALSE(ReflectionUtil::GetValue<bool>(BoxedValue()));
    // ChangeType raises a cast error for an empty box and Int32; GetValue answers with zero
    // instead.
    EXPECT_EQ(ReflectionUtil::GetValue<int>(BoxedValue()), 0);
    EXPECT_EQ(ReflectionUtil::GetValue<float>(BoxedValue()), 0.0f);
    EXPECT_EQ(ReflectionUtil::GetValue<std::string>(BoxedValue()), "");
    EXPECT_EQ(ReflectionUtil::GetValue<BigInteger>(BoxedValue()), 0);

    // Types of the same width and signedness share a kind (long and long long).
    EXPECT_EQ(ReflectionUtil::GetValue<long>(BoxedValue("-7")), -7L);
    EXPECT_EQ(ReflectionUtil::GetValue<long long>(BoxedValue(3)), 3LL);
    EXPECT_EQ(ReflectionUtil::GetValue<std::string>(BoxedValue(2.5)), "2.5");
    EXPECT_EQ(ReflectionUtil::GetValue<float>(BoxedValue("0.25")), 0.25f);
    // As converts too: the box holds the text "12", not a number.
    EXPECT_EQ(BoxedValue("12").As<int>(), 12);
}

TEST(ReflectionUtil, BigIntegerWantedAsTextIsItsDisplayText) {
    Culture::Scope invariant(NumberFormat::Invariant());
    // The figure is the value in millions, 12345.678901, rounded to a whole number and grouped. In
    // the same way 1000000 is shown below in thousands as 1,000M, while 999999 is still written
    // out in full.
    EXPECT_EQ(ReflectionUtil::GetValue<std::string>(BoxBigInteger(12345678901)), "12,346B");
    EXPECT_EQ(ReflectionUtil::GetValue<std::string>(BoxBigInteger(999999)), "999,999");
    BoxedValue out;
    // Stops the test on failure, because the next line dereferences the converted string.
    ASSERT_TRUE(ReflectionUtil::TryConvertValue(BoxBigInteger(1000000), ReflectionUtil::STRING_TYPE, out));
    EXPECT_EQ(*out.get_if<std::string>(), "1,000M");
    // The raw text of a big integer is its plain digits.
    EXPECT_EQ(BoxBigInteger(-1234567).ToString(), "-1234567");
    // 10 to the power of 22 is beyond 64 bits, so this would fail if the value passed through a
    // built-in integer on the way.
    EXPECT_EQ(ReflectionUtil::GetValue<BigInteger>(BoxBigInteger(BigInteger("10000000000000000000000"))),
              BigInteger("10000000000000000000000"));
}

TEST(ReflectionUtil, ConvertValueKeepsTheRawValueWhenItCannotConvert) {
    BoxedValue raw("abc");
    // Starts with a value so that the check for empty proves that a failed conversion clears the
    // output.
    BoxedValue out = BoxedValue(1);
    EXPECT_FALSE(ReflectionUtil::TryConvertValue(raw, ValueKind::Int32, out));
    EXPECT_TRUE(out.empty());
    // On failure the raw box comes back, so the result may not have the wanted kind; a caller that
    // depends on the kind has to check it.
    EXPECT_TRUE(ReflectionUtil::ConvertValue(ValueKind::Int32, raw) == raw);
    EXPECT_TRUE(ReflectionUtil::ConvertValue(ValueKind::Double, BoxedValue()) == BoxedValue(0.0));
    // An empty box stays empty when text is wanted, whereas for a number it becomes zero, as in
    // the check above.
    EXPECT_TRUE(ReflectionUtil::ConvertValue(ValueKind::String, BoxedValue()).empty());
}

TEST(ReflectionUtil, TextIsParsedAndWrittenInTheCurrentCulture) {
    // The order is group separator, decimal separator, minus sign. In "1.234,5" the point is
    // therefore skipped and the comma starts the fraction, giving 1234.5.
    Culture::Scope comma(NumberFormat{".", ",", "-"});
    EXPECT_EQ(ReflectionUtil::GetValue<double>(BoxedValue("1.234,5")), 1234.5);
    EXPECT_EQ(ReflectionUtil::GetValue<std::string>(BoxedValue(2.5f)), "2,5");
    // The display text of a big integer keeps its comma grouping here, so it does not follow the
    // current culture.
    EXPECT_EQ(ReflectionUtil::GetValue<std::string>(BoxBigInteger(12345678901)), "12,346B");
}

TEST(BoxedValue, EqualityIsTheHeldValuesOwn) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(BoxedValue() == BoxedValue());
    EXPECT_TRUE(BoxedValue(nan) == BoxedValue(nan));
    // Boxes that are equal must have equal hashes, or hashed containers would miss them. The two
    // NaNs differ in their sign bit, so hashing the raw bits would break this; the same holds for
    // 0.0 and -0.0 below.
    EXPECT_EQ(BoxedValue(nan).GetHashCode(), BoxedValue(-nan).GetHashCode());
    EXPECT_TRUE(BoxedValue(0.0) == BoxedValue(-0.0));
    EXPECT_EQ(BoxedValue(0.0).GetHashCode(), BoxedValue(-0.0).GetHashCode());
    EXPECT_FALSE(BoxedValue(1) == BoxedValue(1LL));  // different kinds
    EXPECT_FALSE(BoxedValue(1) == BoxedValue(1.0f));
    EXPECT_FALSE(BoxedValue("") == BoxedValue());
    EXPECT_TRUE(BoxBigInteger(5) == BoxBigInteger(5));
    EXPECT_FALSE(BoxBigInteger(5) == BoxBigInteger(6));
    // A 64-bit long shares its kind with long long, so the box answers to that type as well.
    EXPECT_TRUE(BoxedValue(5L).is<long long>());
    EXPECT_TRUE(BoxBigInteger(5).is<BigInteger>());
}
