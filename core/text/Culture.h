#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Tavix {

// The number format of a culture: what separates groups of thousands, what marks the
// decimals, and how a negative number begins.
struct NumberFormat {
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";
    std::string negativeSign = "-";

    static NumberFormat Invariant() { return {}; }
};

// The current culture's number texts. Everything that formats or parses a number "in the
// current culture" goes through here, never through the C locale, so tests can switch it.
class Culture final {
public:
    Culture() = delete;

    static const NumberFormat& current();
    static void current(NumberFormat format);

    // Switches the current format for a scope (tests) and restores the previous one.
    class Scope {
    public:
        explicit Scope(NumberFormat format);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        NumberFormat saved_;
    };

    // General format: 7 significant digits for float, 15 for double; exponent form
    // ("1E+07", "1E-05") when the exponent is -5 or less, or not below the precision.
    static std::string FormatFloat(float value);
    static std::string FormatDouble(double value);
    static std::string FormatGeneral(double value, int significantDigits);
    // Decimal digits with the culture's negative sign.
    static std::string FormatInt(int64_t value);
    // Digits with group separators, no decimals ("N0").
    static std::string FormatGrouped(int64_t value);
    // Fixed decimals with group separators ("N<decimals>"): the value is first taken to 15
    // significant digits, then rounded to the decimals with halves away from zero.
    static std::string FormatGroupedFixed(double value, int decimals);
    // The same without group separators ("F<decimals>").
    static std::string FormatFixed(double value, int decimals);

    // Parsers in the current culture; they throw FormatException on a malformed text and
    // OverflowException on a value outside the type.
    static float ParseFloat(std::string_view text);
    static double ParseDouble(std::string_view text);
    static int ParseInt(std::string_view text);
    static int64_t ParseInt64(std::string_view text);
    static bool TryParseFloat(std::string_view text, float& out);
    static bool TryParseInt(std::string_view text, int& out);

    // Groups an unsigned run of digits by three with the culture's separator.
    static std::string GroupDigits(std::string_view digits);

private:
    static std::string Fixed(double value, int decimals, bool grouped);
};

}  // namespace Tavix
