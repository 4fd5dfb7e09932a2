#pragma once
#include <boost/multiprecision/cpp_int.hpp>
#include <cstddef>
#include <string>

namespace Tavix {

// Arbitrary-precision decimal: numBase x 10^numExp, with an undefined state in place of not-a-number.
class BigNumber {
public:
    using BigInteger = boost::multiprecision::cpp_int;
    static constexpr int DIGITS_RESOLUTION = 20;
    // The bounds of a number read from text: its exponent once simplified (either sign) and
    // its digits from the first non-zero one. Far past any count or price, yet small enough
    // that every operation on two such numbers (aligning their exponents above all) stays quick.
    static constexpr int MAX_TEXT_EXPONENT = 10000;
    static constexpr int MAX_TEXT_DIGITS = 10000;

    BigNumber() = default;
    BigNumber(BigInteger numBase, BigInteger numExp, bool isUndefinded = false);
    // Parses decimal text ("-12.50", "1e5"); raises ArgumentException on anything else,
    // a number beyond MAX_TEXT_EXPONENT or MAX_TEXT_DIGITS included.
    explicit BigNumber(const std::string& number);
    explicit BigNumber(const char* number) : BigNumber(std::string(number)) {}
    // The double's exact value, or the parse of its 15-digit text form.
    BigNumber(double value, bool useDoubleToString);

    void CopyFrom(const BigNumber& v) { *this = v; }
    bool IsUndefined() const { return isUndefinded; }
    std::string ToString() const;
    bool Equals(const BigNumber& o) const { return *this == o; }
    std::size_t GetHashCode() const;
    static bool IsToStringCorrect(double value);

    const BigInteger& base() const { return numBase; }
    const BigInteger& exponent() const { return numExp; }

    friend BigNumber operator+(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator-(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator*(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator/(const BigNumber& a, const BigNumber& b);
    // Every comparison is false when either side is undefined (so an undefined number is
    // neither equal nor unequal to itself).
    friend bool operator==(const BigNumber& a, const BigNumber& b);
    friend bool operator!=(const BigNumber& a, const BigNumber& b);
    friend bool operator>(const BigNumber& a, const BigNumber& b);
    friend bool operator>=(const BigNumber& a, const BigNumber& b);
    friend bool operator<(const BigNumber& a, const BigNumber& b);
    friend bool operator<=(const BigNumber& a, const BigNumber& b);

private:
    void Simplify();
    void Parse(const std::string& text);

    BigInteger numBase = 0;
    BigInteger numExp = 0;
    bool isUndefinded = false;
};

}  // namespace Tavix
