#pragma once
#include <string>
#include <vector>

#include "core/numbers/BigInteger.h"

namespace Tavix {

// Tolerance and range tests, and the display text of counts and prices.
struct NumericExtension final {
    NumericExtension() = delete;

    static constexpr int doubleMaxScale = 308;
    // Suffixes by power of 1000: "", "K", "M", "B", "T", "aa".."az", "ba".."bz", "ca".."cz".
    static const std::vector<std::string>& exponents();
    static const BigInteger& bnDoublePrecision();
    static const BigInteger& bnDoubleMaxValue();
    static const BigInteger& bnDoubleMinValue();

    static bool SafeEquals(float a, float b, float threshold);
    static bool Tolerance(float n, float other, float tolerance);
    static bool Between(int n, int min, int max);
    static bool Between(float n, float min, float max);
    static float MapRange(float n, float min1, float max1, float min2, float max2);
    // Rounded with halves to even; a degenerate source range gives a saturated or zero result.
    static int MapRange(int n, int min1, int max1, int min2, int max2);

    // Digits with the culture's thousands separators, never a suffix.
    static std::string FormatNumber(int n);
    // Below 1,000,000 as the int form; from there the value in thousands-powers with three
    // decimals and a suffix ("1,235M"). Past the last suffix: mantissa and decimal exponent
    // ("1,000e249").
    static std::string FormatNumber(const BigInteger& n);

    static int RoundTo(int n, int to);
    // Throws std::out_of_range for an exponent outside the suffix table.
    static const std::string& GetExponent(int exp);
    static double DivideAndReturnDouble(const BigInteger& x, const BigInteger& y);
    static bool SafeCastToDouble(const BigInteger& value);
    static int BitCount(const BigInteger& T);
    // Throws std::domain_error for a modulus of 0 or less.
    static BigInteger ModInverse(const BigInteger& T, const BigInteger& mod);
};

}  // namespace Tavix
