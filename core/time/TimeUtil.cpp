/*
 * Reads the current time and converts between time points, epoch seconds, eight-digit dates and
 * readable spans. Methods that need the present go through Now(), which prefers an installed clock
 * over the system clock, so replacing the clock shifts all of them together. Days are cut from the
 * time since the epoch, so dates and midnights are in UTC; the local offset is used only for the
 * time zone text.
 */
#include "core/time/TimeUtil.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

#include "core/errors/Exceptions.h"
#include "core/math/Rounding.h"

namespace Tavix {

using namespace std::chrono;

namespace {

// Empty until SetClock fills it; installing an empty function brings the system clock back.
std::function<TimeUtil::TimePoint()>& ClockFn() {
    static std::function<TimeUtil::TimePoint()> fn;
    return fn;
}

std::function<int64_t(TimeUtil::TimePoint)>& OffsetFn() {
    static std::function<int64_t(TimeUtil::TimePoint)> fn;
    return fn;
}

int64_t SystemOffsetSeconds(TimeUtil::TimePoint t) {
    std::time_t tt = system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&tt, &local);
    // The offset is the one in force at t, in seconds east of UTC, so daylight saving time is
    // included.
    return local.tm_gmtoff;
}

using Ticks = duration<int64_t, std::ratio<1, 10000000>>;  // the clock's 100 ns resolution
constexpr int64_t kTicksPerSecond = 10000000;

// Seconds since the epoch as a double with the fraction.
double SecondsOf(TimeUtil::TimePoint t) {
    return static_cast<double>(duration_cast<Ticks>(t.time_since_epoch()).count()) / 1e7;
}

// Whole seconds since the epoch, halves to even, in integers: a double of today's tick count
// has no room left for the fraction's last digits.
int64_t RoundedSeconds(TimeUtil::TimePoint t) {
    const int64_t ticks = duration_cast<Ticks>(t.time_since_epoch()).count();
    int64_t q = ticks / kTicksPerSecond, r = ticks % kTicksPerSecond;
    // Division cuts toward zero, so times before the epoch are shifted to a floor with a remainder
    // from 0 up: -0.5 s becomes q = -1 with half a second left.
    if (r < 0) {
        r += kTicksPerSecond;
        --q;
    }
    const int64_t half = kTicksPerSecond / 2;
    // On an exact half only an odd q moves up: 2.5 s gives 2, 3.5 s gives 4 and -0.5 s gives 0.
    if (r > half || (r == half && (q & 1) != 0)) ++q;
    return q;
}

// Values outside 32 bits stick to the nearest limit instead of wrapping, so later stamps stay at
// 2147483647.
int32_t Saturate32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

std::string TwoDigits(int64_t v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

TimeUtil::TimePoint MidnightOf(TimeUtil::TimePoint t) { return floor<days>(t); }

// Puts n in place of each "{0}" and "%d", so table texts may use either. The search restarts from
// the front after each replacement and ends because a number never contains a token.
std::string Fill(const std::string& text, int64_t n) {
    std::string out = text;
    const std::string num = std::to_string(n);
    for (const char* token : {"{0}", "%d"})
        for (size_t p; (p = out.find(token)) != std::string::npos;) out.replace(p, std::char_traits<char>::length(token), num);
    return out;
}

}  // namespace

// Callers get the live table, so a changed entry shows in the next ConvertTimeAgo.
std::map<std::string, std::string>& TimeUtil::TIMEAGO_STRINGS() {
    static std::map<std::string, std::string> table{
        {"prefixAgo", ""},          {"prefixFromNow", ""},          {"suffixAgo", "ago"},
        {"suffixFromNow", "from now"}, {"seconds", "less than a minute"}, {"minute", "about a minute"},
        {"minutes", "{0} minutes"}, {"hour", "about an hour"},      {"hours", "about %d hours"},
        {"day", "a day"},           {"days", "{0} days"},           {"wordSeparator", " "},
    };
    return table;
}

void TimeUtil::SetClock(std::function<TimePoint()> now) { ClockFn() = std::move(now); }
void TimeUtil::SetLocalOffset(std::function<int64_t(TimePoint)> offsetSeconds) { OffsetFn() = std::move(offsetSeconds); }
TimeUtil::TimePoint TimeUtil::Now() { return ClockFn() ? ClockFn()() : system_clock::now(); }

int32_t TimeUtil::GetTimeStamp() { return GetTimeStamp(Now()); }

int32_t TimeUtil::GetTimeStamp(TimePoint date) { return Saturate32(RoundedSeconds(date)); }

TimeUtil::TimePoint TimeUtil::ConvertTimeStampToDateTime(int64_t seconds) {
    // Stamps past what the time type holds take its first or last whole second, rather than
    // overflowing on the way to its finer unit.
    constexpr int64_t lo = duration_cast<std::chrono::seconds>(TimePoint::min().time_since_epoch()).count();
    // The casts cut toward zero, so both limits still fit the time type when converted back.
    constexpr int64_t hi = duration_cast<std::chrono::seconds>(TimePoint::max().time_since_epoch()).count();
    return TimePoint{} + std::chrono::seconds(std::clamp(seconds, lo, hi));
}

// The result counts seconds, with the part below a second as a fraction in steps of 100 ns.
double TimeUtil::GetTimeStampMS() { return SecondsOf(Now()); }

std::string TimeUtil::FormatYYYYMMDD(TimePoint t) {
    const year_month_day ymd{floor<days>(t)};
    std::string y = std::to_string(static_cast<int>(ymd.year()));
    while (y.size() < 4) y.insert(0, "0");
    return y + TwoDigits(static_cast<unsigned>(ymd.month())) + TwoDigits(static_cast<unsigned>(ymd.day()));
}

std::string TimeUtil::GetYYYYMMDD() { return FormatYYYYMMDD(Now()); }

TimeUtil::TimePoint TimeUtil::GetDateTimeFromYYYYMMDD(const std::string& date) {
    // The lambda always throws; its return type only lets it stand in return statements.
    auto bad = [&]() -> TimePoint { throw FormatException("String '" + date + "' was not recognized as a valid DateTime."); };
    if (date.size() != 8) return bad();
    // Checking for digits first keeps signs and spaces away from stoi, which would accept them.
    for (char c : date)
        if (c < '0' || c > '9') return bad();
    const int y = std::stoi(date.substr(0, 4));
    const unsigned m = static_cast<unsigned>(std::stoi(date.substr(4, 2)));
    const unsigned d = static_cast<unsigned>(std::stoi(date.substr(6, 2)));
    const year_month_day ymd{year{y}, month{m}, day{d}};
    // ok() checks the real calendar, so 20230229 is refused while 20240229 passes.
    if (!ymd.ok() || y < 1) return bad();
    // A year whose midnight the time type cannot hold is as invalid as a month 13.
    const auto dayCount = sys_days{ymd}.time_since_epoch().count();
    // The lower limit is rounded up and the upper one down, so both are days whose midnight can be
    // represented.
    if (dayCount < ceil<days>(TimePoint::min()).time_since_epoch().count() ||
        dayCount > floor<days>(TimePoint::max()).time_since_epoch().count())
        return bad();
    return sys_days{ymd};
}

// Moves a whole day first and then cuts to midnight, so any time today gives the same result.
TimeUtil::TimePoint TimeUtil::GetTomorrow() { return MidnightOf(Now() + days{1}); }
TimeUtil::TimePoint TimeUtil::GetYesterday() { return MidnightOf(Now() - days{1}); }

int TimeUtil::GetTodayRemain() {
    const TimePoint now = Now();
    // Both ends come from one reading of the clock, so the day cannot change between them. Exactly
    // at midnight the full 86400 seconds remain.
    const TimePoint next = MidnightOf(now) + days{1};
    return static_cast<int>(Rounding::ToEvenInt64(duration<double>(next - now).count()));
}

std::string TimeUtil::GetTimeZoneOffset() {
    const TimePoint now = Now();
    const int64_t seconds = OffsetFn() ? OffsetFn()(now) : SystemOffsetSeconds(now);
    const int64_t minutes = Rounding::ToEvenInt64(static_cast<double>(seconds) / 60.0);
    // The sign is written separately, so hours and minutes are split from the absolute value:
    // 19800 s is 330 minutes and gives "+05:30", -12600 s gives "-03:30".
    const int64_t a = minutes < 0 ? -minutes : minutes;
    return std::string(minutes > 0 ? "+" : "-") + TwoDigits(a / 60) + ":" + TwoDigits(a % 60);
}

std::string TimeUtil::ConvertTimeAgo(int seconds) {
    auto& t = TIMEAGO_STRINGS();
    // A negative count lies in the future and takes the "FromNow" texts.
    const bool future = seconds < 0;
    const int64_t s = future ? -int64_t{seconds} : int64_t{seconds};  // -INT_MIN fits in 64 bits
    // These references stay valid while later lookups may insert missing keys, because std::map
    // does not move its entries. A missing key reads as an empty text.
    const std::string& prefix = t[future ? "prefixFromNow" : "prefixAgo"];
    const std::string& suffix = t[future ? "suffixFromNow" : "suffixAgo"];
    std::string middle;
    // The comparisons are strict: a span of exactly DT_DAY is still told in hours. The singular
    // text covers everything from just over one unit to just under two.
    if (s > DT_DAY) {
        const int64_t n = s / DT_DAY;
        middle = n == 1 ? t["day"] : Fill(t["days"], n);
    } else if (s > DT_HOUR) {
        const int64_t n = s / DT_HOUR;
        middle = n == 1 ? t["hour"] : Fill(t["hours"], n);
    } else if (s > DT_MINUTE) {
        const int64_t n = s / DT_MINUTE;
        middle = n == 1 ? t["minute"] : Fill(t["minutes"], n);
    } else {
        middle = t["seconds"];
    }
    const std::string& sep = t["wordSeparator"];
    return prefix + sep + middle + sep + suffix;
}

std::string TimeUtil::ConvertTime_HHMMSS(int seconds, bool forceDisplayHours, bool forcePositive) {
    if (seconds < 0 && !forcePositive) return forceDisplayHours ? "--:--:--" : "--:--";
    if (seconds == 0) return forceDisplayHours ? "00:00:00" : "00:00";
    const int64_t s64 = seconds;
    // For 3725 s this gives h = 1, m = 62 - 60 = 2 and s = 5, shown as "01:02:05"; 65 s without
    // forced hours is "01:05".
    const int64_t h = s64 / 3600, m = s64 / 60 - h * 60, s = s64 % 60;
    auto two = [](int64_t v) { return v < 0 ? "-" + TwoDigits(-v) : TwoDigits(v); };
    if (h > 0 || forceDisplayHours) return two(h) + ":" + two(m) + ":" + two(s);
    return two(m) + ":" + two(s);
}

std::string TimeUtil::ConvertTime_HHMMSS(float seconds, bool forceDisplayHours) {
    const double f = std::floor(static_cast<double>(seconds));
    // The limits are tested before the cast because converting an out-of-range double to int is
    // undefined. NaN fails both tests and f == f, and so becomes 0.
    const int v = f >= 2147483647.0 ? std::numeric_limits<int>::max()
                  : f <= -2147483648.0 ? std::numeric_limits<int>::min()
                  : (f == f ? static_cast<int>(f) : 0);
    return ConvertTime_HHMMSS(v, forceDisplayHours, true);
}

}  // namespace Tavix
