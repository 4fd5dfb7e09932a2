#pragma once
#include <string>

namespace Engine {

// Language and country of a locale, as ISO codes: language in lower case, country in upper case.
struct LocaleInfo {
    std::string language;
    std::string country;
};

// The user's locale and time zone, taken from the environment the way POSIX programs do.
class Locale final {
public:
    Locale() = delete;

    // From the first set of LC_ALL, LC_MESSAGES and LANG.
    static LocaleInfo Current();
    // Splits a POSIX locale name ("pt_BR.UTF-8@euro"). "C", "POSIX" and the empty name are the
    // untranslated default: English with no country.
    static LocaleInfo Parse(const std::string& name);

    // The IANA zone id ("Europe/Berlin") from TZ, else from the system setting; "" when neither
    // names one.
    static std::string TimeZoneId();
    // The zone id a TZ value names: a leading ':' and a zoneinfo folder prefix are dropped.
    static std::string ZoneFromTz(const std::string& tz);
};

}  // namespace Engine
