#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Tavix {

// Unix time stamps of UTC, "yyyyMMdd" day keys of the UTC date, and time texts.
struct TimeUtil final {
    TimeUtil() = delete;
    using TimePoint = std::chrono::system_clock::time_point;

    static constexpr int DT_MINUTE = 60;
    static constexpr int DT_HOUR = 3600;
    static constexpr int DT_DAY = 86400;
    static TimePoint UNIX_EPOCH() { return TimePoint{}; }
    // Time-ago phrase texts by key; replaceable.
    static std::map<std::string, std::string>& TIMEAGO_STRINGS();

    // Clock seam for tests: the current UTC time and the local offset from UTC in seconds.
    // An empty function restores the system clock.
    static void SetClock(std::function<TimePoint()> now);
    static void SetLocalOffset(std::function<int64_t(TimePoint)> offsetSeconds);
    static TimePoint Now();

    // Whole seconds, halves to even. Computed in 64 bits; the 32-bit result saturates outside
    // its range (after 2038-01-19 03:14:07 UTC).
    static int32_t GetTimeStamp();
    static int32_t GetTimeStamp(TimePoint date);
    // A stamp beyond the time type's range (about 1677 to 2262) gives its first or last second.
    static TimePoint ConvertTimeStampToDateTime(int64_t seconds);
    static double GetTimeStampMS();
    static std::string GetYYYYMMDD();
    // Throws FormatException for a text that is not a valid "yyyyMMdd" date, or whose date lies
    // outside the time type's range.
    static TimePoint GetDateTimeFromYYYYMMDD(const std::string& date);
    static TimePoint GetTomorrow();
    static TimePoint GetYesterday();
    static int GetTodayRemain();
    static std::string GetTimeZoneOffset();
    static std::string ConvertTimeAgo(int seconds);
    static std::string ConvertTime_HHMMSS(int seconds, bool forceDisplayHours, bool forcePositive);
    static std::string ConvertTime_HHMMSS(int seconds) { return ConvertTime_HHMMSS(seconds, false, true); }
    static std::string ConvertTime_HHMMSS(float seconds, bool forceDisplayHours = false);

    // "yyyyMMdd" of a time's UTC date, always in the digits 0-9.
    static std::string FormatYYYYMMDD(TimePoint t);
};

}  // namespace Tavix
