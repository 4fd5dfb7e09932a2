/*
 * Turns counts and prices into display text and holds the range, rounding and big-integer helpers
 * around that work. FormatNumber for big integers is the main path: it finds the decimal exponent,
 * rounds to four digits to see whether a carry moves it into the next suffix step, then divides by
 * a power of 1000 and appends a suffix. The division goes through DivideAndReturnDouble, which
 * also copes with operands too large for a double. The limits and the suffix table are
 * function-local statics, built on first use and read-only afterwards.
 */
#include "core/numbers/NumericExtension.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/numbers/BigInteger.h"
#include "core/numbers/PowerOfTen.h"
#include "core/text/Culture.h"
#include "core/math/Rounding.h"

namespace Tavix {

namespace {

std::vector<std::string> MakeExponents() {
    std::vector<std::string> e{"", "K", "M", "B", "T"};
    // Three first letters with 26 second letters add 78 entries to the five above, 83 in all. The
    // last index is therefore 82, which serves decimal exponents 246 to 248.
    for (char first : {'a', 'b', 'c'})
        for (char second = 'a'; second <= 'z'; ++second) e.push_back(std::string{first, second});
    return e;
}

// The digits of |n| with the culture's negative sign and group separators ("N0").
std::string GroupedBig(const BigInteger& n) {
    const bool negative = n < 0;
    std::string digits = (negative ? BigInteger(-n) : n).str();
    std::string out = negative ? Culture::current().negativeSign : std::string();
    out += Culture::GroupDigits(digits);
    return out;
}

// The decimal exponent of a positive n (its digit count less one) without writing it out.
int DecimalExponent(const BigInteger& n) {
    const auto& t = PowerOfTen::Table();
    constexpr int kPowCount = static_cast<int>(PowerOfTen::kTableSize);
    // At or past the last table entry there is no upper bound to compare with, so the digits are
    // written out and counted.
    if (n >= t.back()) return static_cast<int>(n.str().size()) - 1;
    // The highest set bit times log10(2) gives an estimate that the table then corrects. For
    // 15,000,000 the top bit is 23 and 23 * 0.30103 is 6.92, cut to 6; since n is at least 10^7,
    // the first loop raises it to 7.
    int e = static_cast<int>(static_cast<double>(boost::multiprecision::msb(n)) * 0.30102999566398120);
    while (e + 1 < kPowCount && n >= t[static_cast<size_t>(e + 1)]) ++e;
    while (e > 0 && n < t[static_cast<size_t>(e)]) --e;
    return e;
}

}  // namespace

const std::vector<std::string>& NumericExtension::exponents() {
    static const std::vector<std::string> table = MakeExponents();
    return table;
}

const BigInteger& NumericExtension::bnDoublePrecision() {
    static const BigInteger v(boost::multiprecision::pow(BigInteger(10), doubleMaxScale));
    return v;
}

const BigInteger& NumericExtension::bnDoubleMaxValue() {
    static const BigInteger v(BigInteger(DBL_MAX));
    return v;
}

const BigInteger& NumericExtension::bnDoubleMinValue() {
    static const BigInteger v(BigInteger(-DBL_MAX));
    return v;
}

// The threshold itself counts as equal. A NaN on either side makes the comparison false.
bool NumericExtension::SafeEquals(float a, float b, float threshold) { return std::fabs(a - b) <= threshold; }
bool NumericExtension::Tolerance(float n, float other, float tolerance) { return std::fabs(n - other) <= tolerance; }
bool NumericExtension::Between(int n, int min, int max) { return min <= n && n <= max; }
bool NumericExtension::Between(float n, float min, float max) { return min <= n && n <= max; }

float NumericExtension::MapRange(float n, float min1, float max1, float min2, float max2) {
    // n is not clamped, so a value outside the source range maps outside the target range: 15 in
    // 0..10 becomes 150 in 0..100. min1 and max1 must differ, since their difference is the
    // divisor.
    return (n - min1) / (max1 - min1) * (max2 - min2) + min2;
}

int NumericExtension::MapRange(int n, int min1, int max1, int min2, int max2) {
    // Differences in 64 bits before the float conversion so that wide ranges do not overflow.
    const float v = static_cast<float>(int64_t{n} - min1) / (static_cast<float>(max1) - static_cast<float>(min1)) *
                        static_cast<float>(int64_t{max2} - min2) +
                    static_cast<float>(min2);
    return Rounding::ToEvenInt(v);
}

std::string NumericExtension::FormatNumber(int n) { return Culture::FormatGrouped(n); }

std::string NumericExtension::FormatNumber(const BigInteger& n) {
    // Negative values of any size also leave here, so the code below can rely on a positive n with
    // at least seven digits.
    if (n < 1000000) return GroupedBig(n);

    // Scientific form with four significant digits, halves away from zero; a carry raises
    // the exponent (9,999,500 -> 1.000E+007). Only the first five digits are needed.
    int exp = DecimalExponent(n);
    const BigInteger firstFive = exp >= 4 ? BigInteger(n / PowerOfTen::Of(static_cast<unsigned>(exp - 4))) : n;
    std::string mantissa = firstFive.str();
    // The fifth digit decides the rounding of the first four. Digits after it are not needed,
    // because halves round up.
    const bool up = mantissa[4] >= '5';
    mantissa.resize(4);
    if (up) {
        int i = 3;
        while (i >= 0 && mantissa[static_cast<size_t>(i)] == '9') mantissa[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++mantissa[static_cast<size_t>(i)];
        } else {
            // All four digits were 9. With 999,950,000 the first five digits are 99995, so the
            // mantissa becomes 1000 and the exponent goes from 8 to 9; the text is then "1,000B"
            // and not "1,000,000M" in thousands form.
            mantissa = "1000";
            ++exp;
        }
    }

    // Uses the exponent after the carry, so the suffix and the divisor below move up together.
    const int k = exp / 3;
    const auto& table = exponents();
    if (k >= static_cast<int>(table.size())) {
        // Past the last suffix: the mantissa and its decimal exponent instead of a table read.
        return mantissa.substr(0, 1) + "," + mantissa.substr(1) + "e" + std::to_string(exp);
    }
    // The value is divided afresh and the mantissa above is not reused; it served only to settle
    // the exponent. For 1,234,567 k is 2, the quotient is 1.234567 and the result is "1,235M".
    std::string text = Culture::FormatGroupedFixed(DivideAndReturnDouble(n, PowerOfTen::Of(static_cast<unsigned>(3 * k))), 3);
    for (char& c : text)
        if (c == '.') c = ',';
    return text + table[static_cast<size_t>(k)];
}

// Cuts toward zero to a multiple of to and does not go to the nearest one: 17 with 5 gives 15, and
// -17 gives -15.
int NumericExtension::RoundTo(int n, int to) {
    if (to == 0) return 0;
    // In 64 bits: the most negative int divided by -1 does not fit.
    const int64_t v = int64_t{to} * (int64_t{n} / to);
    return static_cast<int>(v);
}

const std::string& NumericExtension::GetExponent(int exp) {
    const auto& table = exponents();
    // The sign needs its own test, because -1 / 3 is 0 in integer division and would pass as the
    // empty suffix.
    if (exp < 0 || exp / 3 >= static_cast<int>(table.size()))
        throw std::out_of_range("GetExponent: no suffix for exponent " + std::to_string(exp));
    return table[static_cast<size_t>(exp / 3)];
}

bool NumericExtension::SafeCastToDouble(const BigInteger& value) {
    return bnDoubleMinValue() <= value && value <= bnDoubleMaxValue();
}

// When both operands fit a double, they are converted and divided directly. Otherwise x is scaled
// by 10^308 so that the integer quotient keeps its fraction digits, and the loop takes the 308
// factors of ten out again.
double NumericExtension::DivideAndReturnDouble(const BigInteger& x, const BigInteger& y) {
    if (SafeCastToDouble(x) && SafeCastToDouble(y)) return x.convert_to<double>() / y.convert_to<double>();
    if (y == 0) throw std::domain_error("DivideAndReturnDouble: division by zero");
    const bool negative = (x < 0 && y > 0) || (x > 0 && y < 0);
    BigInteger d = (x * bnDoublePrecision()) / y;
    // The quotient is below 10^-308 in size. A big integer has no negative zero, so the sign comes
    // from the operands.
    if (d == 0) return negative ? -0.0 : 0.0;
    bool fits = false;
    double c = 0;
    // Each step removes one factor of ten, first from the big integer and, once that fits, from
    // the double. For 10^400 / 10^100, d starts at 10^608; 300 integer steps bring it to 10^308,
    // and the last 8 steps leave 1e300.
    for (int step = 0; step < doubleMaxScale; ++step) {
        if (!fits) {
            if (!SafeCastToDouble(d)) {
                d /= 10;
                continue;
            }
            fits = true;
            c = d.convert_to<double>();
        }
        c /= 10.0;
    }
    if (!fits) return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return c;
}

int NumericExtension::BitCount(const BigInteger& T) {
    if (T == 0) return 1;
    if (T > 0) return static_cast<int>(boost::multiprecision::msb(T)) + 1;
    // A negative value: eight bits for every byte of its shortest two's-complement form.
    const BigInteger m = -T - 1;
    const int bits = (m == 0 ? 0 : static_cast<int>(boost::multiprecision::msb(m)) + 1) + 1;
    return (bits + 7) / 8 * 8;
}

// Extended Euclid that tracks only the coefficient of T. T and mod must share no factor for the
// result to be an inverse, and a T of 0 or less skips the loop and gives 0. For T = 3 and mod = 7
// the loop ends with x0 = -2, which becomes 5, and 3 * 5 = 15 leaves 1.
BigInteger NumericExtension::ModInverse(const BigInteger& T, const BigInteger& mod) {
    if (mod <= 0) throw std::domain_error("ModInverse: the modulus must be positive");
    BigInteger a = mod, b = T, x0 = 0, x1 = 1;
    while (b > 0) {
        BigInteger q = a / b, r = a % b;
        BigInteger next = x0 - q * x1;
        x0 = x1;
        x1 = next;
        a = b;
        b = r;
    }
    BigInteger result = x0 % mod;
    // The remainder takes the sign of x0, so a negative one is moved into 0..mod-1.
    if (result < 0) result += mod;
    return result;
}

}  // namespace Tavix
