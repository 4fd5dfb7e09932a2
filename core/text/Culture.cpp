/*
 * Turns numbers into text and back under one shared, replaceable NumberFormat. Formatting first
 * reduces a floating value to decimal digits and an exponent through SignificantDigits; General
 * and Fixed then place separators, zeros and sign by working on those characters. Parsing goes the
 * other way: trim, take off one sign, check or rewrite the rest into plain form, and let
 * std::from_chars read it. Since the format is looked up on each call, a switch through current or
 * Scope affects the next number at once.
 */
#include "core/text/Culture.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "core/errors/Exceptions.h"
#include "core/text/WhiteSpace.h"

namespace Tavix {

namespace {

// A function-local static is built on the first call, so static initialisers elsewhere can already
// format numbers.
NumberFormat& Current() {
    static NumberFormat format;
    return format;
}

// Splits a finite non-zero magnitude into its first `digits` significant digits (correctly
// rounded) and the decimal exponent of the first one.
template <typename T>
void SignificantDigits(T magnitude, int digits, std::string& out, int& exponent) {
    // Large enough for the longest request made here, 17 digits with point and exponent, which is
    // why the result code is not examined.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, digits - 1);
    std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    size_t e = text.find('e');
    out.clear();
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') out.push_back(text[i]);
    int exp = 0;
    // std::from_chars accepts a '-' but no leading '+', so only the plus is stepped over. 1234.5
    // at 3 digits is written "1.23e+03" and yields "123" with exponent 3.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exp);
    exponent = exp;
}

template <typename T>
std::string General(T value, int precision) {
    const NumberFormat& nf = Current();
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : nf.negativeSign + "Infinity";
    // Also catches negative zero, which prints without a sign.
    if (value == 0) return "0";
    std::string digits;
    int exp = 0;
    SignificantDigits(std::fabs(value), precision, digits, exp);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (value < 0) out = nf.negativeSign;
    // With precision 7, 1234567 has exp 6 and stays plain, while 10000000 has exp 7 and becomes
    // "1E+07". At the small end 0.0001 has exp -4 and stays plain.
    if (exp >= precision || exp <= -5) {
        out += digits[0];
        if (digits.size() > 1) {
            out += nf.decimalSeparator;
            out.append(digits, 1);
        }
        out += exp < 0 ? "E-" : "E+";
        int a = exp < 0 ? -exp : exp;
        if (a < 10) out += '0';
        out += std::to_string(a);
    } else if (exp >= 0) {
        size_t intLen = static_cast<size_t>(exp) + 1;
        // Zeros trimmed from the integer part have to come back: 1500 has the digits "15" and
        // intLen 4, so two zeros are added.
        if (digits.size() <= intLen) {
            out += digits;
            out.append(intLen - digits.size(), '0');
        } else {
            out.append(digits, 0, intLen);
            out += nf.decimalSeparator;
            out.append(digits, intLen);
        }
    } else {
        out += '0';
        out += nf.decimalSeparator;
        // 0.0012 has exp -3 and the digits "12", so two zeros go between the separator and the
        // digits.
        out.append(static_cast<size_t>(-exp - 1), '0');
        out += digits;
    }
    return out;
}

// Takes a leading sign off the text; returns true for a negative sign.
bool TakeSign(std::string_view& s, const NumberFormat& nf) {
    // The culture's own sign, which may be longer than one byte, is tried first; '-' and '+' are
    // accepted under every culture. At most one sign is taken, so in "--5" the second one stays
    // and the caller rejects it.
    if (!nf.negativeSign.empty() && s.starts_with(nf.negativeSign)) {
        s.remove_prefix(nf.negativeSign.size());
        return true;
    }
    if (s.starts_with('-')) {
        s.remove_prefix(1);
        return true;
    }
    if (s.starts_with('+')) s.remove_prefix(1);
    return false;
}

[[noreturn]] void BadFormat(std::string_view text) {
    throw FormatException("Input string was not in a correct format: '" + std::string(text) + "'");
}

}  // namespace

const NumberFormat& Culture::current() { return Current(); }
void Culture::current(NumberFormat format) { Current() = std::move(format); }

// saved_ copies the old format before the body replaces it. Nested scopes must end in reverse
// order of creation, or the wrong format would be left in place.
Culture::Scope::Scope(NumberFormat format) : saved_(Current()) { Current() = std::move(format); }
Culture::Scope::~Scope() { Current() = std::move(saved_); }

std::string Culture::FormatFloat(float value) { return General(value, 7); }
std::string Culture::FormatDouble(double value) { return General(value, 15); }
std::string Culture::FormatGeneral(double value, int significantDigits) {
    // The lower bound matters because SignificantDigits asks for one decimal fewer than the digits
    // wanted; the upper one is enough to tell any two doubles apart.
    return General(value, significantDigits < 1 ? 1 : (significantDigits > 17 ? 17 : significantDigits));
}

std::string Culture::FormatInt(int64_t value) {
    if (value >= 0) return std::to_string(value);
    // The magnitude in unsigned arithmetic, so the most negative value is written in full.
    uint64_t mag = 0 - static_cast<uint64_t>(value);
    return Current().negativeSign + std::to_string(mag);
}

// The leading group takes the remainder: "1234567" has first = 1, so separators go in before
// indexes 1 and 4, giving "1,234,567". A sign must not be passed in, as it would be counted as a
// digit.
std::string Culture::GroupDigits(std::string_view digits) {
    const std::string& sep = Current().groupSeparator;
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 * sep.size());
    size_t first = digits.size() % 3;
    if (first == 0) first = 3;
    for (size_t i = 0; i < digits.size(); ++i) {
        // For i below first the unsigned difference wraps around; the last test rejects those
        // positions.
        if (i != 0 && (i - first) % 3 == 0 && i >= first) out += sep;
        out += digits[i];
    }
    return out;
}

std::string Culture::FormatGrouped(int64_t value) {
    uint64_t mag = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, mag);
    std::string out = value < 0 ? Current().negativeSign : std::string();
    out += GroupDigits(std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
    return out;
}

std::string Culture::FormatFixed(double value, int decimals) { return Fixed(value, decimals, false); }
std::string Culture::FormatGroupedFixed(double value, int decimals) { return Fixed(value, decimals, true); }

// Rounds on decimal text instead of in binary. 1.005 is stored slightly below that value, yet its
// 15 digits read 100500000000000. With 2 decimals keep is 3, the digit at index 3 is '5', and
// "100" rises to "101", giving "1.01".
std::string Culture::Fixed(double value, int decimals, bool grouped) {
    const NumberFormat& nf = Current();
    if (decimals < 0) decimals = 0;
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : nf.negativeSign + "Infinity";
    std::string intPart = "0";
    std::string frac(static_cast<size_t>(decimals), '0');
    bool nonZero = false;
    if (value != 0) {
        std::string d;
        int exp = 0;
        SignificantDigits(std::fabs(value), 15, d, exp);
        // d holds 15 exact decimal digits of 0.d x 10^(exp+1); keep what lies left of the cut.
        int keep = exp + 1 + decimals;
        // A negative keep leaves the result at zero: 0.0006 with 2 decimals has keep -1. At keep 0
        // the first digit still decides, so 0.006 gives "0.01".
        if (keep >= 0) {
            std::string kept = d.substr(0, static_cast<size_t>(keep < 15 ? keep : 15));
            // Places beyond the 15 digits are filled with zeros: 1e20 without decimals has keep 21
            // and gets six.
            if (keep > 15) kept.append(static_cast<size_t>(keep - 15), '0');
            bool up = keep < 15 && d[static_cast<size_t>(keep)] >= '5';
            if (up) {
                // The carry runs left through nines and adds a new '1' if it leaves the front:
                // 9.996 with 2 decimals goes from "999" to "1000", which reads 10.00.
                int i = static_cast<int>(kept.size()) - 1;
                while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
                if (i >= 0) {
                    ++kept[static_cast<size_t>(i)];
                } else {
                    kept.insert(kept.begin(), '1');
                    ++exp;
                }
            }
            // kept now stands for value x 10^decimals as an integer.
            if (kept.size() < static_cast<size_t>(decimals) + 1)
                kept.insert(0, static_cast<size_t>(decimals) + 1 - kept.size(), '0');
            intPart = kept.substr(0, kept.size() - static_cast<size_t>(decimals));
            frac = kept.substr(kept.size() - static_cast<size_t>(decimals));
            size_t nz = intPart.find_first_not_of('0');
            intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
            nonZero = intPart != "0" || frac.find_first_not_of('0') != std::string::npos;
        }
    }
    // A negative value that rounds to zero loses its sign: -0.001 with 2 decimals gives "0.00".
    std::string out = (value < 0 && nonZero) ? nf.negativeSign : std::string();
    out += grouped ? GroupDigits(intPart) : intPart;
    if (decimals > 0) {
        out += nf.decimalSeparator;
        out += frac;
    }
    return out;
}

double Culture::ParseDouble(std::string_view text) {
    const NumberFormat& nf = Current();
    std::string_view s = WhiteSpace::Trim(text);
    bool negative = TakeSign(s, nf);
    if (s == "Infinity") return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (s == "NaN" && !negative) return std::numeric_limits<double>::quiet_NaN();
    // Rewrite into the one form the standard parser reads: no groups, '.' for decimals.
    std::string body;
    body.reserve(s.size());
    bool seenDecimal = false, seenExp = false;
    for (size_t i = 0; i < s.size();) {
        // With ',' for decimals and '.' for groups, "1.234,5" is rewritten to "1234.5". Group
        // separators are dropped anywhere between the first character and the decimals without a
        // check of group size, so the default format reads "1,2,3" as 123.
        if (!seenDecimal && !seenExp && !nf.decimalSeparator.empty() && s.substr(i).starts_with(nf.decimalSeparator)) {
            body += '.';
            seenDecimal = true;
            i += nf.decimalSeparator.size();
        } else if (!seenDecimal && !seenExp && !nf.groupSeparator.empty() && !body.empty() &&
                   s.substr(i).starts_with(nf.groupSeparator)) {
            i += nf.groupSeparator.size();
        } else {
            char c = s[i];
            if (c >= '0' && c <= '9') {
                body += c;
            } else if ((c == 'e' || c == 'E') && !seenExp && !body.empty()) {
                body += 'e';
                seenExp = true;
            } else if ((c == '+' || c == '-') && !body.empty() && body.back() == 'e') {
                body += c;
            } else {
                BadFormat(text);
            }
            ++i;
        }
    }
    if (body.empty() || body == ".") BadFormat(text);
    double v = 0;
    auto res = std::from_chars(body.data(), body.data() + body.size(), v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is an error.
        if (body.find("e-") != std::string::npos) return negative ? -0.0 : 0.0;
        throw OverflowException("Value was either too large or too small for a Double.");
    }
    // Text made of allowed characters can still be incomplete: for "1e" the parser stops before
    // the 'e', so the end position has to be compared too.
    if (res.ec != std::errc() || res.ptr != body.data() + body.size()) BadFormat(text);
    return negative ? -v : v;
}

float Culture::ParseFloat(std::string_view text) {
    double v = ParseDouble(text);
    // An infinity that was written by name passes through; only a finite value beyond the float
    // range counts as overflow.
    if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        throw OverflowException("Value was either too large or too small for a Single.");
    return static_cast<float>(v);
}

// Takes digits only after the sign, so unlike ParseDouble it rejects "1,000" as malformed.
int64_t Culture::ParseInt64(std::string_view text) {
    std::string_view s = WhiteSpace::Trim(text);
    bool negative = TakeSign(s, Current());
    if (s.empty()) BadFormat(text);
    uint64_t mag = 0;
    for (char c : s)
        if (c < '0' || c > '9') BadFormat(text);
    auto res = std::from_chars(s.data(), s.data() + s.size(), mag);
    // The negative side reaches one further, to 2^63. When from_chars reports a range error mag is
    // still 0, so res.ec has to be tested beside the limit.
    const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    if (res.ec == std::errc::result_out_of_range || mag > limit)
        throw OverflowException("Value was either too large or too small for an Int64.");
    return negative ? static_cast<int64_t>(0 - mag) : static_cast<int64_t>(mag);
}

int Culture::ParseInt(std::string_view text) {
    int64_t v = 0;
    try {
        v = ParseInt64(text);
    } catch (const OverflowException&) {
        // Thrown anew so that the message names the type asked for; a FormatException passes
        // through unchanged.
        throw OverflowException("Value was either too large or too small for an Int32.");
    }
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw OverflowException("Value was either too large or too small for an Int32.");
    return static_cast<int>(v);
}

// A caught failure sets out to 0 instead of keeping its earlier value. "Infinity" and "NaN" count
// as success, so a caller that needs a finite number has to test for it.
bool Culture::TryParseFloat(std::string_view text, float& out) {
    try {
        out = ParseFloat(text);
        return true;
    } catch (const Exception&) {
        out = 0;
        return false;
    }
}

bool Culture::TryParseInt(std::string_view text, int& out) {
    try {
        out = ParseInt(text);
        return true;
    } catch (const Exception&) {
        out = 0;
        return false;
    }
}

}  // namespace Tavix
