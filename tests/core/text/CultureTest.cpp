/*
 * Checks how numbers are written as text and read back under the current culture, which is shared
 * state that both formatting and parsing consult. Most cases run under the default culture, with a
 * point as decimal separator and a comma between groups. One test installs other separators
 * through a scope object and then confirms that the old ones return. The parsing cases tell
 * malformed text, which throws FormatException, from well-formed numbers that do not fit the type,
 * which throw OverflowException.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/text/Culture.h"
#include "core/errors/Exceptions.h"

using Tavix::Culture;
using Tavix::NumberFormat;

namespace {
// The order is group separator, decimal separator, minus sign, so 1234.5678 with three decimals
// reads 1.234,568.
NumberFormat German() { return {".", ",", "-"}; }
}  // namespace

TEST(Culture, GeneralFloatAndDoubleTexts) {
    struct Case {
        double v;
        bool isFloat;
        const char* text;
    };
    // Floats show at most seven significant digits and doubles fifteen: 12345678 as a float needs
    // eight, so it turns into 1.234568E+07, while 1234567 stays plain. On the small side 0.0001 is
    // still plain and 0.00001 goes to exponent form. Negative zero loses its sign.
    const Case cases[] = {
        {0.0, true, "0"},          {-0.0, true, "0"},         {1.5, true, "1.5"},
        {0.1, true, "0.1"},        {-10.5, true, "-10.5"},    {1234567.0, true, "1234567"},
        {12345678.0, true, "1.234568E+07"}, {0.0001, true, "0.0001"}, {0.00001, true, "1E-05"},
        {1.0 / 3.0, true, "0.3333333"},     {1.0 / 3.0, false, "0.333333333333333"},
        {0.1, false, "0.1"},       {1e15, false, "1E+15"},    {123456789012345.0, false, "123456789012345"},
    };
    for (const auto& c : cases) {
        std::string got = c.isFloat ? Culture::FormatFloat(static_cast<float>(c.v)) : Culture::FormatDouble(c.v);
        EXPECT_EQ(got, c.text) << c.v;
    }
    EXPECT_EQ(Culture::FormatFloat(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(Culture::FormatFloat(-INFINITY), "-Infinity");
}

TEST(Culture, SwitchedCultureChangesSeparatorsAndRestores) {
    {
        // The scope lives until the closing brace, so the checks after the block see the restored
        // culture.
        Culture::Scope scope(German());
        EXPECT_EQ(Culture::FormatFloat(1.5f), "1,5");
        EXPECT_EQ(Culture::FormatGrouped(1234567), "1.234.567");
        EXPECT_EQ(Culture::FormatGroupedFixed(1234.5678, 3), "1.234,568");
        EXPECT_FLOAT_EQ(Culture::ParseFloat("1.234,5"), 1234.5f);
    }
    EXPECT_EQ(Culture::FormatFloat(1.5f), "1.5");
    EXPECT_EQ(Culture::current().decimalSeparator, ".");
}

TEST(Culture, GroupedTexts) {
    EXPECT_EQ(Culture::FormatGrouped(0), "0");
    EXPECT_EQ(Culture::FormatGrouped(999), "999");
    EXPECT_EQ(Culture::FormatGrouped(1000), "1,000");
    EXPECT_EQ(Culture::FormatGrouped(-1234567), "-1,234,567");
    // The magnitude of this value does not fit in int64_t, so negating it before grouping would
    // overflow.
    EXPECT_EQ(Culture::FormatGrouped(std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808");
    EXPECT_EQ(Culture::FormatGroupedFixed(1.0005, 3), "1.001");   // half away from zero
    EXPECT_EQ(Culture::FormatGroupedFixed(9.9995, 3), "10.000");  // carry into a new digit
    EXPECT_EQ(Culture::FormatGroupedFixed(999.9996, 3), "1,000.000");
    EXPECT_EQ(Culture::FormatGroupedFixed(0.0001, 3), "0.000");
    // A value that rounds to zero shows no minus sign.
    EXPECT_EQ(Culture::FormatGroupedFixed(-0.0001, 3), "0.000");
    EXPECT_EQ(Culture::FormatGroupedFixed(-2.5, 0), "-3");
    // 1e20 is beyond the int64_t range of about 9.2e18, so the digits cannot pass through a 64-bit
    // integer.
    EXPECT_EQ(Culture::FormatGroupedFixed(1e20, 1), "100,000,000,000,000,000,000.0");
}

TEST(Culture, ParsingAcceptsTheCultureAndRejectsGarbage) {
    EXPECT_FLOAT_EQ(Culture::ParseFloat(" -2.25 "), -2.25f);
    EXPECT_FLOAT_EQ(Culture::ParseFloat("1e3"), 1000.0f);
    EXPECT_FLOAT_EQ(Culture::ParseFloat(".5"), 0.5f);
    EXPECT_EQ(Culture::ParseInt("+42"), 42);
    EXPECT_EQ(Culture::ParseInt("-2147483648"), std::numeric_limits<int>::min());
    for (const char* bad : {"", "abc", "1.2.3", "1x", "--1", "inf", "0x10", "."})
        EXPECT_THROW(Culture::ParseFloat(bad), Tavix::FormatException) << bad;
    for (const char* bad : {"", "1.5", "12a", " "}) EXPECT_THROW(Culture::ParseInt(bad), Tavix::FormatException) << bad;
    EXPECT_THROW(Culture::ParseInt("2147483648"), Tavix::OverflowException);
    EXPECT_THROW(Culture::ParseFloat("1e39"), Tavix::OverflowException);
    // Starts away from zero to show that a failed parse overwrites the output.
    int out = 5;
    EXPECT_FALSE(Culture::TryParseInt("x", out));
    EXPECT_EQ(out, 0);
}
