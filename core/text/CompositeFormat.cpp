/*
 * Renders composite formats in one left-to-right scan: literal text is copied, and each
 * placeholder is parsed into index, alignment and format before its argument is rendered and
 * padded. FormatValue chooses between the standard letters G, N, F and D and the patterns handled
 * by Custom. Integers keep their exact digits, except under G with a precision, while floating
 * values are rounded by Culture. Separators and signs come from Culture::current(), so the same
 * call can give different text after a switch of culture.
 */
#include "core/text/CompositeFormat.h"

#include <cmath>

#include "core/text/Culture.h"
#include "core/errors/Exceptions.h"
#include "core/text/Utf16.h"

namespace Tavix {

namespace {

[[noreturn]] void Bad() { throw FormatException("Input string was not in a correct format."); }

// Exact for integers up to 2^53 in magnitude; beyond that the conversion may round. N, F, D and
// custom patterns therefore take integer digits from IntDigits.
double AsDouble(const FormatArg& a) {
    switch (a.kind) {
        case FormatArg::Kind::Int: return static_cast<double>(a.i);
        case FormatArg::Kind::UInt: return static_cast<double>(a.u);
        default: return a.d;
    }
}

bool IsInteger(const FormatArg& a) { return a.kind == FormatArg::Kind::Int || a.kind == FormatArg::Kind::UInt; }

// Digits of an integer argument without sign, and whether it is negative.
std::string IntDigits(const FormatArg& a, bool& negative) {
    negative = a.kind == FormatArg::Kind::Int && a.i < 0;
    if (a.kind == FormatArg::Kind::UInt) return std::to_string(a.u);
    uint64_t mag = negative ? 0 - static_cast<uint64_t>(a.i) : static_cast<uint64_t>(a.i);
    return std::to_string(mag);
}

// Expects a non-empty spec that starts with the format letter: "N" gives the fallback, "N3" gives
// 3. The bound of 99 is tested after each digit, so p cannot overflow on a long run.
int PrecisionOf(std::string_view spec, int fallback) {
    if (spec.size() == 1) return fallback;
    int p = 0;
    for (char c : spec.substr(1)) {
        if (c < '0' || c > '9') Bad();
        p = p * 10 + (c - '0');
        if (p > 99) Bad();
    }
    return p;
}

// Splits the spec at its outermost placeholders: "+0.0m" has the prefix "+", the body "0.0" and
// the suffix "m". The digits are built unsigned and the parts are joined at the end.
std::string Custom(const FormatArg& arg, std::string_view spec) {
    const size_t first = spec.find_first_of("0#");
    if (first == std::string_view::npos) Bad();
    const size_t last = spec.find_last_of("0#.,");
    std::string_view prefix = spec.substr(0, first), body = spec.substr(first, last - first + 1),
                     suffix = spec.substr(last + 1);
    const size_t dot = body.find('.');
    std::string_view intPat = body.substr(0, dot), decPat = dot == std::string_view::npos ? "" : body.substr(dot + 1);
    int minInt = 0, minDec = 0, optDec = 0;
    bool grouped = false;
    for (char c : intPat) {
        if (c == '0') ++minInt;
        else if (c == ',') grouped = true;
        else if (c != '#') Bad();
    }
    for (char c : decPat) {
        if (c == '0') minDec += 1 + optDec, optDec = 0;  // a '0' after '#'s makes them required
        else if (c == '#') ++optDec;
        else Bad();
    }
    const NumberFormat& nf = Culture::current();
    // Rounds once, to the most decimals the pattern allows; surplus zeros are trimmed afterwards.
    // With "0.0##", 1.5 becomes "1.500" and then "1.5".
    std::string fixed = Culture::FormatFixed(std::fabs(AsDouble(arg)), minDec + optDec);
    std::string intPart = fixed, decPart;
    if (minDec + optDec > 0) {
        const size_t sep = fixed.rfind(nf.decimalSeparator);
        intPart = fixed.substr(0, sep);
        decPart = fixed.substr(sep + nf.decimalSeparator.size());
        while (static_cast<int>(decPart.size()) > minDec && decPart.back() == '0') decPart.pop_back();
    }
    // The text above came from a double taken to 15 significant digits, so a longer integer needs
    // its own digits back.
    if (IsInteger(arg)) {
        bool neg = false;
        intPart = IntDigits(arg, neg);
    }
    // Without a '0' in the integer pattern a zero integer part vanishes: 0.5 with "#.00" gives
    // ".50".
    if (intPart == "0" && minInt == 0) intPart.clear();
    // Padding comes before grouping so that the added zeros are grouped too: 5 with "0,000"
    // becomes "0005", then "0,005".
    if (static_cast<int>(intPart.size()) < minInt) intPart.insert(0, static_cast<size_t>(minInt) - intPart.size(), '0');
    if (grouped) intPart = Culture::GroupDigits(intPart);
    // Looks at the rounded digits as well as the value: -0.004 with "0.00" prints "0.00" without a
    // sign.
    const bool negative = AsDouble(arg) < 0 && (intPart.find_first_not_of("0") != std::string::npos ||
                                                decPart.find_first_not_of('0') != std::string::npos);
    std::string out(prefix);
    if (negative) out += nf.negativeSign;
    out += intPart;
    if (!decPart.empty()) out += nf.decimalSeparator + decPart;
    out += suffix;
    return out;
}

}  // namespace

std::string CompositeFormat::FormatValue(const FormatArg& arg, std::string_view spec) {
    if (arg.kind == FormatArg::Kind::Text) return arg.text;
    const NumberFormat& nf = Culture::current();
    const char letter = spec.empty() ? 'G' : static_cast<char>(spec[0] & ~0x20);
    // A known letter, in either case, counts as standard only if nothing but digits follows. Other
    // specs are custom patterns: "F0x" prints 5 as "F5x", and "X2", having no '0' or '#', throws.
    const bool standard = spec.empty() || ((letter == 'G' || letter == 'N' || letter == 'F' || letter == 'D') &&
                                           spec.find_first_not_of("0123456789", 1) == std::string_view::npos);
    if (!standard) return Custom(arg, spec);
    switch (letter) {
        case 'G': {
            if (IsInteger(arg) && spec.size() <= 1)
                return arg.kind == FormatArg::Kind::Int ? Culture::FormatInt(arg.i) : std::to_string(arg.u);
            if (spec.size() > 1) return Culture::FormatGeneral(AsDouble(arg), PrecisionOf(spec, 0));
            // A float was widened when it was stored; narrowing it again selects the 7-digit form,
            // so 0.1f prints "0.1" and not "0.100000001490116".
            return arg.kind == FormatArg::Kind::Float ? Culture::FormatFloat(static_cast<float>(arg.d))
                                                      : Culture::FormatDouble(arg.d);
        }
        case 'N':
        case 'F': {
            const int k = PrecisionOf(spec, 2);
            if (IsInteger(arg)) {
                bool neg = false;
                std::string digits = IntDigits(arg, neg);
                std::string out = neg ? nf.negativeSign : std::string();
                out += letter == 'N' ? Culture::GroupDigits(digits) : digits;
                if (k > 0) out += nf.decimalSeparator + std::string(static_cast<size_t>(k), '0');
                return out;
            }
            return letter == 'N' ? Culture::FormatGroupedFixed(arg.d, k) : Culture::FormatFixed(arg.d, k);
        }
        default: {  // 'D'
            if (!IsInteger(arg)) Bad();
            bool neg = false;
            std::string digits = IntDigits(arg, neg);
            const int k = PrecisionOf(spec, 0);
            // The width counts digits only and the sign comes on top: -5 with "D3" gives "-005".
            if (static_cast<int>(digits.size()) < k) digits.insert(0, static_cast<size_t>(k) - digits.size(), '0');
            return neg ? nf.negativeSign + digits : digits;
        }
    }
}

// Appends piece by piece, so if a later placeholder throws, out keeps what was written before it.
void CompositeFormat::AppendTo(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    size_t i = 0;
    const size_t n = format.size();
    while (i < n) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Bad();
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        auto skipSpaces = [&] {
            while (i < n && format[i] == ' ') ++i;
        };
        size_t index = 0;
        bool any = false;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<size_t>(format[i] - '0');
            // Stops a long run of digits before index can overflow; the real range check follows
            // below.
            if (index > 1000000) Bad();
            any = true;
            ++i;
        }
        if (!any) Bad();
        skipSpaces();
        int align = 0;
        if (i < n && format[i] == ',') {
            ++i;
            skipSpaces();
            bool left = false;
            if (i < n && format[i] == '-') {
                left = true;
                ++i;
            }
            bool digits = false;
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                align = align * 10 + (format[i] - '0');
                if (align > 100000) Bad();
                digits = true;
                ++i;
            }
            if (!digits) Bad();
            if (left) align = -align;
            skipSpaces();
        }
        std::string_view spec;
        if (i < n && format[i] == ':') {
            const size_t start = ++i;
            // The format part ends at the first '}', so it cannot contain a brace, not even a
            // doubled one.
            while (i < n && format[i] != '}') {
                if (format[i] == '{') Bad();
                ++i;
            }
            spec = format.substr(start, i - start);
        }
        if (i >= n || format[i] != '}') Bad();
        ++i;
        // Tested after the whole placeholder has been parsed, so a syntax error in it is reported
        // ahead of a bad index.
        if (index >= args.size())
            throw FormatException("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
        std::string text = FormatValue(args[index], spec);
        const size_t width = static_cast<size_t>(align < 0 ? -align : align);
        // The width is compared with Utf16::Length, not with the byte count of text. A text that
        // is already wide enough is neither padded nor cut.
        const size_t len = Utf16::Length(text);
        if (len < width && align > 0) out.append(width - len, ' ');
        out += text;
        if (len < width && align < 0) out.append(width - len, ' ');
    }
}

std::string CompositeFormat::Format(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    AppendTo(out, format, args);
    return out;
}

}  // namespace Tavix
