/*
 * Checks how language, country and time zone are worked out from the environment. Parse and
 * ZoneFromTz take their text directly, while Current and TimeZoneId read variables that the tests
 * set through FilesScopedEnv. The environment belongs to the whole process, so each setting has to
 * end with its scope.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/device/Locale.h"
#include "engine/storage/files_temp_dir.h"

using Engine::Locale;

namespace {

TEST(DeviceLocale, ParseSplitsPosixLocaleNames) {
    struct Case {
        const char* name;
        const char* language;
        const char* country;
    };
    // Encoding and modifier are dropped and letter case is normalised, so "EN_gb" becomes en and
    // GB. "C", "POSIX" and an empty name fall back to English with no country.
    const std::vector<Case> cases = {
        {"pt_BR.UTF-8", "pt", "BR"}, {"de_DE@euro", "de", "DE"}, {"zh_TW.UTF-8", "zh", "TW"},
        {"sr_RS.UTF-8@latin", "sr", "RS"}, {"EN_gb", "en", "GB"}, {"fr", "fr", ""},
        {"C", "en", ""}, {"C.UTF-8", "en", ""}, {"POSIX", "en", ""}, {"", "en", ""},
    };
    for (const auto& c : cases) {
        auto info = Locale::Parse(c.name);
        EXPECT_EQ(info.language, c.language) << c.name;
        EXPECT_EQ(info.country, c.country) << c.name;
    }
}

TEST(DeviceLocale, CurrentTakesLcAllThenLcMessagesThenLang) {
    // LC_ALL outranks the other two, so a value inherited from the machine running the test would
    // decide every result below.
    FilesScopedEnv all("LC_ALL", nullptr);
    FilesScopedEnv messages("LC_MESSAGES", "ja_JP.UTF-8");
    FilesScopedEnv lang("LANG", "de_AT.UTF-8");
    EXPECT_EQ(Locale::Current().country, "JP");
    {
        // This value lasts for the block alone; left in place, it would hide the LC_MESSAGES and
        // LANG checks that follow.
        FilesScopedEnv allSet("LC_ALL", "ko_KR.UTF-8");
        EXPECT_EQ(Locale::Current().language, "ko");
    }
    // An empty variable counts as not set, so the lookup moves on to LANG and finds AT.
    FilesScopedEnv noMessages("LC_MESSAGES", "");
    EXPECT_EQ(Locale::Current().country, "AT");
    FilesScopedEnv noLang("LANG", nullptr);
    EXPECT_EQ(Locale::Current().language, "en");
    EXPECT_EQ(Locale::Current().country, "");
}

TEST(DeviceLocale, TimeZoneComesFromTzAsAZoneId) {
    struct Case {
        const char* tz;
        const char* zone;
    };
    // A leading colon, the zoneinfo directory and its posix subdirectory are all stripped, which
    // leaves the bare zone id.
    const std::vector<Case> cases = {
        {":Europe/Berlin", "Europe/Berlin"},
        {"Asia/Tokyo", "Asia/Tokyo"},
        {"/usr/share/zoneinfo/America/New_York", "America/New_York"},
        {":/usr/share/zoneinfo/posix/Europe/Paris", "Europe/Paris"},
        {"UTC", "UTC"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Locale::ZoneFromTz(c.tz), c.zone) << c.tz;
        FilesScopedEnv tz("TZ", c.tz);
        EXPECT_EQ(Locale::TimeZoneId(), c.zone) << c.tz;
    }
}

}  // namespace
