/*
 * Tests BigNumber, a decimal kept as a whole base times a power of ten, and Base27, which writes
 * integers with a chosen alphabet. Values enter BigNumber as text, doubles or integer pairs and
 * are mostly checked through ToString, which makes the printed form part of what is fixed here.
 * Bad text throws, whereas NaN and division by zero yield an undefined value that later operations
 * have to cope with.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/errors/ArgumentExceptions.h"
#include "core/numbers/Base27.h"
#include "core/numbers/BigNumber.h"

using namespace Tavix;

TEST(BigNumberTest, ParsesAndPrintsPlainDecimal) {
    const struct {
        const char* text;
        const char* printed;
    } cases[] = {{"-12.50", "-12.5"}, {"1e5", "100000"}, {"0.5", ".5"}, {"0.005", ".005"},
                 {"-0", "0"},         {"1.5E-1", ".15"}, {"120", "120"}};
    for (auto c : cases) EXPECT_EQ(BigNumber(c.text).ToString(), c.printed) << c.text;
    BigNumber n("-12.50");
    // Trailing zeros are dropped when parsing: -12.50 is held as -125 * 10^-1, not -1250 * 10^-2.
    EXPECT_EQ(n.base(), -125);
    EXPECT_EQ(n.exponent(), -1);
    for (auto bad : {"1.2.3", "12 3", "", "1e", "1x", "1e5.5"})
        EXPECT_THROW(BigNumber{std::string(bad)}, ArgumentException) << bad;
}

TEST(BigNumberTest, NumbersBeyondTheBoundsAreRefused) {
    // Sevens are used because trailing zeros would be simplified away and not fill the digit
    // limit.
    const std::string many(BigNumber::MAX_TEXT_DIGITS, '7');
    // Exponents past the bound once simplified (trailing zeros and point digits count), and
    // more digits than the bound from the first non-zero one.
    for (const std::string& bad :
         {std::string("1e2000000000"), std::string("1e10001"), std::string("1e-10001"), std::string("-5e2147483647"),
          std::string("988888888e588308"), std::string("10e10000"), "0." + std::string(10000, '0') + "1",
          many + "1", "-" + many + "1", "1." + many})
        EXPECT_THROW(BigNumber{bad}, ArgumentException) << bad.substr(0, 40);
    EXPECT_EQ(BigNumber("1e10000").exponent(), 10000);
    // 1.5e10000 is held as 15 * 10^9999, so the exponent limit applies to this form and not to the
    // number as written.
    EXPECT_EQ(BigNumber("1.5e10000").exponent(), 9999);
    EXPECT_EQ(BigNumber("1e-10000").exponent(), -10000);
    EXPECT_EQ(BigNumber(many).base().str(), many);
    // Leading zeros are no digits of the number.
    EXPECT_EQ(BigNumber(std::string(20000, '0') + "12").base(), 12);
    // Aligning far-apart exponents takes 10^100000 past the small-power table.
    const std::string sum = (BigNumber(BigNumber::BigInteger(1), BigNumber::BigInteger(100000)) + BigNumber("1")).ToString();
    EXPECT_EQ(sum, "1" + std::string(99999, '0') + "1");
}

TEST(BigNumberTest, DoublesConvertExactlyOrThroughTheirText) {
    EXPECT_EQ(BigNumber(0.5, false).ToString(), ".5");
    std::string tenth = BigNumber(0.1, false).ToString();
    // With false the double's exact binary value is spelled out, and with true it goes through its
    // short text, giving .1.
    EXPECT_EQ(tenth, ".1000000000000000055511151231257827021181583404541015625");
    EXPECT_EQ(BigNumber(0.1, true).ToString(), ".1");
    EXPECT_FALSE(BigNumber::IsToStringCorrect(0.1));
    EXPECT_TRUE(BigNumber::IsToStringCorrect(0.5));
    EXPECT_EQ(BigNumber(-3.0, false).ToString(), "-3");
    EXPECT_EQ(BigNumber(1e20, false).ToString(), "100000000000000000000");
    EXPECT_TRUE(BigNumber(std::nan(""), false).IsUndefined());
}

TEST(BigNumberTest, ArithmeticAndDivisionResolution) {
    // The exponents are aligned before adding: 10 becomes 1000 * 10^-2, and 125 + 1000 gives 1125
    // * 10^-2.
    EXPECT_EQ((BigNumber("1.25") + BigNumber("10")).ToString(), "11.25");
    EXPECT_EQ((BigNumber("1.25") - BigNumber("10")).ToString(), "-8.75");
    EXPECT_EQ((BigNumber("1.5") * BigNumber("-2")).ToString(), "-3");
    EXPECT_EQ((BigNumber("1") / BigNumber("3")).ToString(), "." + std::string(21, '3'));
    EXPECT_EQ((BigNumber("10") / BigNumber("4")).ToString(), "2.5");
    EXPECT_TRUE((BigNumber("1") / BigNumber("0")).IsUndefined());
    EXPECT_EQ((BigNumber("1") / BigNumber("0")).ToString(), "undefined");
}

TEST(BigNumberTest, ComparisonsAreFalseWithAnUndefinedSide) {
    BigNumber u(0, 0, true), one("1"), two("2.0");
    EXPECT_FALSE(u == u);
    // Unlike NaN, for which != is true, an undefined number makes this comparison false as well,
    // so !(a == b) and a != b are not interchangeable.
    EXPECT_FALSE(u != u);
    EXPECT_FALSE(u < one);
    EXPECT_FALSE(u >= one);
    EXPECT_FALSE(one <= u);
    EXPECT_TRUE(one < two);
    EXPECT_TRUE(two >= BigNumber("2"));
    EXPECT_TRUE(BigNumber("2") == two);
    EXPECT_TRUE(one != two);
    EXPECT_TRUE(BigNumber("-5") < BigNumber("-4.99"));
}

TEST(Base27Test, EncodesAndDecodesPositionally) {
    // The base is the length of the alphabet, whatever the class name says, and a character's
    // position is its digit value.
    Base27 dec("0123456789");
    EXPECT_EQ(dec.Encode(1234), "1234");
    EXPECT_EQ(dec.Decode("1234"), 1234);
    EXPECT_EQ(dec.Encode(0), "0");
    Base27 ab("ab");
    // 5 is 101 in base two, and with a for 0 and b for 1 that reads bab.
    EXPECT_EQ(ab.Encode(5), "bab");
    EXPECT_EQ(ab.Decode("bab"), 5);
    Base27 big("0123456789abcdef");
    EXPECT_EQ(big.Encode(INT64_MAX), "7fffffffffffffff");
    EXPECT_THROW(Base27(""), ArgumentException);
    EXPECT_THROW(dec.Encode(-1), ArgumentException);
}
