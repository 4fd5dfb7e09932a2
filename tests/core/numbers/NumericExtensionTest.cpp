/*
 * Tests the number formatting and the integer helpers of NumericExtension, for int as well as
 * BigInteger. FormatNumber is overloaded: an int is written out in full, while a large positive
 * BigInteger is shortened to a mantissa with a suffix or an exponent. The separators come from the
 * current Culture, which a Scope object replaces until its block ends.
 */
#include <gtest/gtest.h>

#include "core/numbers/BigInteger.h"
#include "core/text/Culture.h"
#include "core/numbers/NumericExtension.h"

using Tavix::BigInteger;
using Tavix::NumericExtension;

namespace {
BigInteger Pow10(unsigned e) { return boost::multiprecision::pow(BigInteger(10), e); }
}  // namespace

TEST(FormatNumber, BigIntegerTable) {
    struct Case {
        BigInteger n;
        const char* text;
    };
    // From a million up, the mantissa has three digits after its comma, so 1234567 gives 1,235M.
    // Rounding can carry into the next suffix, as 999999499 does on its way to 1,000B, and
    // negative numbers are not shortened.
    const Case cases[] = {
        {999999, "999,999"},         {1000000, "1,000M"},          {1234567, "1,235M"},
        {1234500, "1,235M"},         {9999499, "9,999M"},          {9999500, "10,000M"},
        {12345678, "12,346M"},       {999999499, "1,000B"},        {2147483648LL, "2,147B"},
        {Pow10(12), "1,000T"},       {Pow10(15), "1,000aa"},       {Pow10(18), "1,000ab"},
        {Pow10(93), "1,000ba"},      {Pow10(246), "1,000cz"},      {-5000000, "-5,000,000"},
        {0, "0"},                    {Pow10(248) * 9, "900,000cz"},
        // Past the table: mantissa and exponent rather than a read past its end.
        {Pow10(249), "1,000e249"},   {Pow10(400) * 3, "3,000e400"},
        {BigInteger("99995") * Pow10(244), "1,000e249"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumericExtension::FormatNumber(c.n), c.text) << c.n.str();
}

TEST(FormatNumber, IntFormAndCultures) {
    EXPECT_EQ(NumericExtension::FormatNumber(1234567), "1,234,567");
    EXPECT_EQ(NumericExtension::FormatNumber(-1000), "-1,000");
    // INT32_MIN has no positive counterpart in an int, so the sign cannot be handled by negating
    // the value.
    EXPECT_EQ(NumericExtension::FormatNumber(INT32_MIN), "-2,147,483,648");
    Tavix::Culture::Scope comma({".", ",", "-"});
    EXPECT_EQ(NumericExtension::FormatNumber(1234567), "1.234.567");
    // The short form keeps its comma under this culture, while the plain form on the next line
    // follows the group separator.
    EXPECT_EQ(NumericExtension::FormatNumber(BigInteger(1234567)), "1,235M");
    EXPECT_EQ(NumericExtension::FormatNumber(BigInteger(999999)), "999.999");
    Tavix::Culture::Scope spaced({" ", ".", "-"});
    EXPECT_EQ(NumericExtension::FormatNumber(BigInteger(-999999)), "-999 999");
    EXPECT_EQ(NumericExtension::FormatNumber(BigInteger(Pow10(9) * 1234)), "1,234T");
}

TEST(NumericExtension, ComparisonsAndRanges) {
    EXPECT_TRUE(NumericExtension::SafeEquals(1.0f, 1.5f, 0.5f));
    EXPECT_FALSE(NumericExtension::SafeEquals(1.0f, 1.5f, 0.25f));
    EXPECT_TRUE(NumericExtension::Between(10, 10, 20));
    EXPECT_FALSE(NumericExtension::Between(21, 10, 20));
    EXPECT_EQ(NumericExtension::MapRange(3, 0, 2, 0, 1), 2);
    // 1 / 2 * 5 = 2.5 rounds to the even 2. The call above maps 1.5 to 2 and shows that a value
    // outside the source range is not clamped.
    EXPECT_EQ(NumericExtension::MapRange(1, 0, 2, 0, 5), 2);
    EXPECT_FLOAT_EQ(NumericExtension::MapRange(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
    EXPECT_EQ(NumericExtension::MapRange(1, 4, 4, 0, 5), INT32_MIN);  // degenerate: saturates, no UB
    EXPECT_EQ(NumericExtension::RoundTo(17, 5), 15);
    EXPECT_EQ(NumericExtension::RoundTo(-17, 5), -15);
    EXPECT_EQ(NumericExtension::RoundTo(17, 0), 0);
    // INT32_MIN / -1 does not fit an int, and a step of 0 would divide by zero, so both need an
    // answer of their own.
    EXPECT_EQ(NumericExtension::RoundTo(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(NumericExtension::GetExponent(7), "M");
    EXPECT_EQ(NumericExtension::GetExponent(248), "cz");
    // 248 is the last exponent with a suffix, which is why FormatNumber switches to e249 at
    // 10^249.
    EXPECT_THROW(NumericExtension::GetExponent(249), std::out_of_range);
}

TEST(NumericExtension, BigIntegerHelpers) {
    struct BitCase {
        BigInteger n;
        int bits;
    };
    // Negative numbers are counted in whole bytes of two's complement: -128 still fits 8 bits and
    // -129 needs 16. Positive ones count only the bits in use.
    for (const auto& c : {BitCase{0, 1}, BitCase{1, 1}, BitCase{255, 8}, BitCase{256, 9}, BitCase{-1, 8},
                          BitCase{-128, 8}, BitCase{-129, 16}})
        EXPECT_EQ(NumericExtension::BitCount(c.n), c.bits) << c.n.str();
    EXPECT_EQ(NumericExtension::ModInverse(3, 11), 4);
    EXPECT_EQ(NumericExtension::ModInverse(10, 17), 12);
    EXPECT_THROW(NumericExtension::ModInverse(3, 0), std::domain_error);
    EXPECT_TRUE(NumericExtension::SafeCastToDouble(NumericExtension::bnDoubleMaxValue()));
    // The comparison has to be made on integers, because the maximum plus 1 would round back to
    // the maximum as a double.
    EXPECT_FALSE(NumericExtension::SafeCastToDouble(NumericExtension::bnDoubleMaxValue() + 1));
    EXPECT_DOUBLE_EQ(NumericExtension::DivideAndReturnDouble(7, 2), 3.5);
    // Outside the double range: scaled integer division, then 308 decimal steps back.
    EXPECT_NEAR(NumericExtension::DivideAndReturnDouble(Pow10(400) * 3, Pow10(399)), 30.0, 1e-9);
    // Neither operand fits a double, though their quotient does. Converting them first would give
    // infinity over infinity, which is NaN.
    EXPECT_NEAR(NumericExtension::DivideAndReturnDouble(-(Pow10(400) * 3), Pow10(399)), -30.0, 1e-9);
    EXPECT_EQ(NumericExtension::DivideAndReturnDouble(1, Pow10(700)), 0.0);
    EXPECT_EQ(NumericExtension::DivideAndReturnDouble(Pow10(1000), 1), std::numeric_limits<double>::infinity());
}
