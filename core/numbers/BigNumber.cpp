/*
 * Implements decimal arithmetic on an integer base and a power-of-ten exponent, both of unlimited
 * size. Text and doubles are turned into that pair, and Simplify then moves trailing zeros into
 * the exponent so that equal values have equal parts. Sums, differences and ordering first bring
 * both operands to one exponent with Align, while products and quotients work on the parts
 * directly. An undefined operand makes an arithmetic result undefined and a comparison false.
 */
#include "core/numbers/BigNumber.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

#include "core/errors/ArgumentExceptions.h"
#include "core/numbers/PowerOfTen.h"

namespace Tavix {

using BigInteger = BigNumber::BigInteger;

namespace {
const char* kInvalid = "Not Valid String for BigInteger Class";

// 10^n for the gap between two exponents. A gap past what any memory could hold as digits is
// refused rather than left to run out of memory.
BigInteger Pow10(const BigInteger& n) {
    // This reaches callers of +, - and the ordering operators, since they all align first.
    if (n > std::numeric_limits<unsigned>::max()) throw std::length_error("BigNumber: exponents too far apart to align");
    return PowerOfTen::Of(static_cast<unsigned>(n));
}

// Counts decimal digits without the sign; zero counts as one digit.
size_t Digits(const BigInteger& v) {
    BigInteger a = v < 0 ? BigInteger(-v) : v;
    return a == 0 ? 1 : a.str().size();
}

// Both to the smaller exponent: the base with the larger exponent is scaled by ten per unit.
void Align(const BigNumber& a, const BigNumber& b, BigInteger& ba, BigInteger& bb, BigInteger& exp) {
    ba = a.base();
    bb = b.base();
    // For 25e-1 and 3e0 the second base becomes 30 and the shared exponent -1. Scaling up to the
    // smaller exponent keeps both values exact.
    if (a.exponent() > b.exponent()) {
        ba *= Pow10(a.exponent() - b.exponent());
        exp = b.exponent();
    } else {
        bb *= Pow10(b.exponent() - a.exponent());
        exp = a.exponent();
    }
}

bool ReadInt32(const std::string& s, int& out) {
    if (s.empty()) return false;
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size()) return false;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        v = v * 10 + (s[i] - '0');
        // Stops before a long run of digits can overflow v. The limit is one above the largest int
        // so that -2147483648 still passes; the positive value is refused below.
        if (v > 2147483648LL) return false;
    }
    if (s[0] == '-') v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

// Simplifies at once, so operators can pass raw results here.
BigNumber::BigNumber(BigInteger b, BigInteger e, bool u) : numBase(std::move(b)), numExp(std::move(e)), isUndefinded(u) {
    Simplify();
}

BigNumber::BigNumber(const std::string& number) { Parse(number); }

// Collects the digits into one integer and lowers the exponent by one for each digit after the
// point: "-12.50" becomes -1250 with exponent -2, then -125 with exponent -1. A leading plus sign
// is refused, though one after the e is accepted.
void BigNumber::Parse(const std::string& text) {
    std::string s = text;
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (s.empty() || s.find(' ') != std::string::npos) throw ArgumentException(kInvalid);
    numBase = 0;
    numExp = 0;
    size_t i = 0;
    bool negative = s[0] == '-';
    if (negative) i = 1;
    bool point = false;
    int digits = 0;  // from the first non-zero one
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c == 'e') {
            int e;
            if (!ReadInt32(s.substr(i + 1), e)) throw ArgumentException(kInvalid);
            // Added to the count from the decimals, not assigned: "1.5e3" has base 15 and exponent
            // -1 + 3 = 2.
            numExp += e;
            break;
        }
        if (c >= '0' && c <= '9') {
            // Leading zeros do not count towards the limit, so "0.001" uses one digit.
            if ((digits > 0 || c != '0') && ++digits > MAX_TEXT_DIGITS)
                throw ArgumentException(std::string(kInvalid) + ": more than " + std::to_string(MAX_TEXT_DIGITS) +
                                        " digits");
            numBase = numBase * 10 + (c - '0');
            if (point) numExp -= 1;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            throw ArgumentException(kInvalid);
        }
    }
    if (negative) numBase = -numBase;
    Simplify();
    // Checked after Simplify, so "10e10000" is refused as 1e10001, while a zero passes with any
    // exponent that ReadInt32 accepts.
    if (numExp > MAX_TEXT_EXPONENT || numExp < -MAX_TEXT_EXPONENT)
        throw ArgumentException(std::string(kInvalid) + ": the exponent is beyond +-" +
                                std::to_string(MAX_TEXT_EXPONENT));
}

BigNumber::BigNumber(double value, bool useDoubleToString) {
    if (std::isnan(value) || std::isinf(value)) {
        isUndefinded = true;
        return;
    }
    if (useDoubleToString) {
        // The text form is always written with '.', whatever the culture, so it parses back.
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15G", value);
        // Large values arrive in a form like 1E+300, which Parse handles by lower-casing the E.
        Parse(buf);
        return;
    }
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    bool negative = bits >> 63;
    int E = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t F = bits & ((uint64_t{1} << 52) - 1);
    // Both signed zeros end here and keep the default base and exponent of 0.
    if (E == 0 && F == 0) return;
    int g = 0;
    uint64_t f = F;
    // Dropping the trailing zero bits leaves f with g fraction bits, which keeps the integers
    // below small.
    if (F != 0) {
        int tz = 0;
        while (!(f & 1)) {
            f >>= 1;
            ++tz;
        }
        g = 52 - tz;
    }
    // A normal double has an implied leading 1, added here as 2^g. A subnormal has none, and its
    // doubled f makes up for using exponent field 0 where the real scale is that of field 1.
    BigInteger n = E == 0 ? BigInteger(2 * f) : BigInteger(f) + (BigInteger(1) << g);
    if (g + 1023 < E) {
        n <<= (E - g - 1023);
    } else {
        // Dividing by 2^k equals multiplying by 5^k and lowering the decimal exponent by k, so
        // nothing is rounded. For 0.75, n is 3 and k is 2, giving 75 with exponent -2.
        int k = g + 1023 - E;
        BigInteger five = 1;
        for (int i = 0; i < k; ++i) five *= 5;
        n *= five;
        numExp = -k;
    }
    numBase = negative ? BigInteger(-n) : n;
    Simplify();
}

void BigNumber::Simplify() {
    if (isUndefinded) return;
    // Must come before the loop, which would never end on zero; it also gives zero a single form.
    if (numBase == 0) {
        numExp = 0;
        return;
    }
    while (numBase % 10 == 0) {
        numBase /= 10;
        numExp += 1;
    }
}

std::string BigNumber::ToString() const {
    if (isUndefinded) return "undefined";
    BigNumber s = *this;
    s.Simplify();
    if (s.numBase == 0) return "0";
    bool negative = s.numBase < 0;
    std::string digits = (negative ? BigInteger(-s.numBase) : s.numBase).str();
    auto n = static_cast<long long>(digits.size());
    long long e = static_cast<long long>(s.numExp);
    std::string out;
    if (e >= 0) {
        out = digits + std::string(static_cast<size_t>(e), '0');
    } else if (-n <= e) {
        // Covers 125e-1 as "12.5" and 125e-3 as ".125"; no zero is written before the point.
        out = digits.substr(0, static_cast<size_t>(n + e)) + "." + digits.substr(static_cast<size_t>(n + e));
    } else {
        // Pads between the point and the digits: 5e-3 becomes ".005".
        out = "." + std::string(static_cast<size_t>(-e - n), '0') + digits;
    }
    return negative ? "-" + out : out;
}

// Hashes the stored parts as they are, so equal numbers hash alike only because construction has
// already simplified them.
std::size_t BigNumber::GetHashCode() const {
    std::hash<std::string> h;
    return h(numBase.str()) + h(numExp.str()) + std::hash<bool>()(isUndefinded);
}

// True when 15 digits hold the double exactly: 0.5 passes, 0.1 does not, and neither does NaN, as
// undefined values never compare equal.
bool BigNumber::IsToStringCorrect(double value) { return BigNumber(value, false) == BigNumber(value, true); }

BigNumber operator+(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded) return BigNumber(0, 0, true);
    BigInteger x, y, e;
    Align(a, b, x, y, e);
    return BigNumber(x + y, e);
}

BigNumber operator-(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded) return BigNumber(0, 0, true);
    BigInteger x, y, e;
    Align(a, b, x, y, e);
    return BigNumber(x - y, e);
}

BigNumber operator*(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded) return BigNumber(0, 0, true);
    return BigNumber(a.numBase * b.numBase, a.numExp + b.numExp);
}

// Integer division truncates, so the dividend is first extended with zeros, each lowering its
// exponent. Division by zero gives an undefined result instead of throwing.
BigNumber operator/(const BigNumber& A, const BigNumber& B) {
    if (A.isUndefinded || B.isUndefinded || B.numBase == 0) return BigNumber(0, 0, true);
    BigInteger a = A.numBase, b = B.numBase, x = A.numExp, y = B.numExp;
    long long dA = static_cast<long long>(Digits(a)), dB = static_cast<long long>(Digits(b));
    long long u = dA - dB;
    if (u < BigNumber::DIGITS_RESOLUTION) {
        BigInteger absB = b < 0 ? BigInteger(-b) : b;
        for (long long i = 0; i < BigNumber::DIGITS_RESOLUTION - u; ++i) {
            BigInteger absA = a < 0 ? BigInteger(-a) : a;
            // Once the lengths match and the dividend is still smaller, one more zero makes up for
            // the digit the quotient would lose. For 1 / 3 the dividend becomes 10^21 and the
            // quotient has 21 threes with exponent -21.
            if (dA + i == dB && absA < absB) {
                a *= 10;
                x -= 1;
            }
            a *= 10;
            x -= 1;
        }
    }
    return BigNumber(a / b, x - y);
}

bool operator==(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded) return false;
    // Compares simplified copies without aligning, so far-apart exponents cannot raise an error
    // here.
    BigNumber p = a, q = b;
    p.Simplify();
    q.Simplify();
    return p.numExp == q.numExp && p.numBase == q.numBase;
}

bool operator!=(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded) return false;
    return !(a == b);
}

bool operator>(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded) return false;
    BigInteger x, y, e;
    Align(a, b, x, y, e);
    return x > y;
}

bool operator>=(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded) return false;
    return a > b || a == b;
}

bool operator<(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded) return false;
    // The negation holds only because undefined operands have already returned.
    return !(a >= b);
}

bool operator<=(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded) return false;
    return !(a > b);
}

}  // namespace Tavix
