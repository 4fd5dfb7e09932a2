/*
 * Tests timestamps, day keys, zone offsets and duration texts against a clock the test controls.
 * The clock and the local offset are hooks shared through TimeUtil's static functions, so the
 * fixture installs its clock before a test and clears both hooks afterwards. Tests then move time
 * by assigning one variable. The duration texts at the end depend on nothing but their arguments
 * and need no fixture.
 */
#include <gtest/gtest.h>

#include "core/text/Culture.h"
#include "core/errors/Exceptions.h"
#include "core/time/TimeUtil.h"

using namespace Tavix;
using namespace std::chrono;

namespace {
// Holds the instant that the clock hook reports; it starts at the epoch.
struct ClockFixture : ::testing::Test {
    TimeUtil::TimePoint now{};
    void SetUp() override {
        // The hook reads the member at the time of the call, so assigning it later moves the clock
        // without installing it again. It captures this, so it must not outlive the fixture.
        TimeUtil::SetClock([this] { return now; });
    }
    void TearDown() override {
        // Empty functions remove the hooks; a clock left behind would refer to a destroyed
        // fixture.
        TimeUtil::SetClock({});
        TimeUtil::SetLocalOffset({});
    }
    // Builds a UTC instant from calendar parts, with no local offset involved.
    static TimeUtil::TimePoint At(int y, unsigned m, unsigned d, int hh, int mm, int ss = 0) {
        return sys_days{year{y} / month{m} / day{d}} + hours{hh} + minutes{mm} + seconds{ss};
    }
};
}  // namespace

TEST_F(ClockFixture, StampsRoundHalvesToEven) {
    // A half goes to the even neighbour: 1000.5 falls to 1000, while 1001.5 in the next case rises
    // to 1002.
    now = TimeUtil::TimePoint{} + seconds{1000} + milliseconds{500};
    EXPECT_EQ(TimeUtil::GetTimeStamp(), 1000);
    now = TimeUtil::TimePoint{} + seconds{1001} + milliseconds{500};
    EXPECT_EQ(TimeUtil::GetTimeStamp(), 1002);
    now += milliseconds{250};
    // This form counts in seconds and keeps the fraction: 1001.5 plus 0.25 is 1001.75.
    EXPECT_DOUBLE_EQ(TimeUtil::GetTimeStampMS(), 1001.75);
    // Past 2038 the 64-bit count saturates the 32-bit form instead of wrapping.
    now = At(2040, 1, 1, 0, 0);
    EXPECT_EQ(TimeUtil::GetTimeStamp(), INT32_MAX);
    EXPECT_EQ(TimeUtil::ConvertTimeStampToDateTime(86400), At(1970, 1, 2, 0, 0));
}

TEST_F(ClockFixture, TodaysStampsRoundInWholeTicks) {
    // Today's tick counts pass 2^53: through a double, a stamp just below an odd second's half
    // would round up.
    const auto justBelowHalf = nanoseconds{499999900};  // the last 100 ns tick before the half
    // The second is odd on purpose. If the value were rounded to the half first, ties-to-even
    // would give 1700000002 and expose the loss; after an even second the result would look right
    // anyway.
    now = TimeUtil::TimePoint{} + seconds{1700000001} + justBelowHalf;
    EXPECT_EQ(TimeUtil::GetTimeStamp(), 1700000001);
    now = TimeUtil::TimePoint{} + seconds{1700000001} + milliseconds{500};
    EXPECT_EQ(TimeUtil::GetTimeStamp(), 1700000002);
    now = TimeUtil::TimePoint{} + seconds{1700000000} + milliseconds{500};
    EXPECT_EQ(TimeUtil::GetTimeStamp(), 1700000000);
    now = TimeUtil::TimePoint{} - seconds{10} - milliseconds{500};  // before the epoch: -10.5 -> -10
    EXPECT_EQ(TimeUtil::GetTimeStamp(), -10);
}

TEST_F(ClockFixture, StampsPastTheTimeTypeConvertWithoutOverflow) {
    // INT64_MAX seconds lies far beyond what the time type can hold. The checks ask for a result
    // close to the limit and still inside it, which a wrapped multiplication would miss; INT64_MIN
    // mirrors this at the lower end.
    const auto last = TimeUtil::ConvertTimeStampToDateTime(INT64_MAX);
    EXPECT_GT(last, At(2262, 4, 11, 0, 0));
    EXPECT_LE(last, TimeUtil::TimePoint::max());
    const auto first = TimeUtil::ConvertTimeStampToDateTime(INT64_MIN);
    EXPECT_LT(first, At(1677, 9, 22, 0, 0));
    EXPECT_GE(first, TimeUtil::TimePoint::min());
}

TEST_F(ClockFixture, DayKeysFollowUtc) {
    now = At(2024, 3, 9, 23, 30);
    TimeUtil::SetLocalOffset([](auto) { return int64_t{9 * 3600}; });  // local date is already the 10th
    EXPECT_EQ(TimeUtil::GetYYYYMMDD(), "20240309");
    // Thirty minutes are left until UTC midnight, hence 1800. Counting by the local date, where it
    // is already 08:30, would give another value.
    EXPECT_EQ(TimeUtil::GetTodayRemain(), 1800);
    EXPECT_EQ(TimeUtil::GetTomorrow(), At(2024, 3, 10, 0, 0));
    EXPECT_EQ(TimeUtil::GetYesterday(), At(2024, 3, 8, 0, 0));
    {
        Culture::Scope other({".", ",", "\xe2\x88\x92"});  // digits stay 0-9 in any culture
        EXPECT_EQ(TimeUtil::GetYYYYMMDD(), "20240309");
    }
    EXPECT_EQ(TimeUtil::GetDateTimeFromYYYYMMDD("20240229"), At(2024, 2, 29, 0, 0));
    // The time type holds 1677-09-21 00:12 to 2262-04-11 23:47: dates whose midnight lies outside
    // are refused like any other invalid date.
    EXPECT_EQ(TimeUtil::GetDateTimeFromYYYYMMDD("16770922"), At(1677, 9, 22, 0, 0));
    EXPECT_EQ(TimeUtil::GetDateTimeFromYYYYMMDD("22620411"), At(2262, 4, 11, 0, 0));
    // Covers a 29 February outside a leap year, a short text, a letter among the digits, month 13,
    // an empty text and dates outside the time type.
    for (const char* bad : {"20230229", "2024031", "2024x309", "20241301", "", "16000101", "16770921", "22620412", "99991231"})
        EXPECT_THROW(TimeUtil::GetDateTimeFromYYYYMMDD(bad), FormatException) << bad;
}

TEST_F(ClockFixture, TimeZoneOffsetText) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // The sign covers hours and minutes together: -12600 s is 3 h 30 min behind, so -03:30. Zero
    // takes the minus sign, since plus is used for offsets above zero.
    for (const auto& c : {Case{9 * 3600, "+09:00"}, Case{-3 * 3600 - 1800, "-03:30"}, Case{0, "-00:00"}}) {
        // The offset is copied into the hook, so the hook does not depend on the loop variable.
        TimeUtil::SetLocalOffset([s = c.seconds](auto) { return s; });
        EXPECT_EQ(TimeUtil::GetTimeZoneOffset(), c.text);
    }
}

TEST(TimeUtil, TimeAgoPhrases) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Upper limits are inclusive: 60 s is still less than a minute and 61 s moves to the next
    // phrase, as 86400 and 86401 do for a day. Negative values lie in the future. INT32_MIN is
    // 2147483648 s ahead, which is 24855 whole days; its magnitude does not fit in an int. The
    // phrases begin with a space.
    const Case cases[] = {
        {60, " less than a minute ago"}, {61, " about a minute ago"},    {150, " 2 minutes ago"},
        {3600, " 60 minutes ago"},        {86400, " about 24 hours ago"}, {86401, " a day ago"},
        {172800, " 2 days ago"},          {-7300, " about 2 hours from now"}, {INT32_MIN, " 24855 days from now"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeUtil::ConvertTimeAgo(c.seconds), c.text) << c.seconds;
}

TEST(TimeUtil, ClockTexts) {
    // Hours appear once they are above zero or when the second argument asks for them. With the
    // third argument false, a negative time turns into dashes, and the second argument still
    // decides between two and three groups.
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(59), "00:59");
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(61), "01:01");
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(3661), "01:01:01");
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(61, true, true), "00:01:01");
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(-5, false, false), "--:--");
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(-5, true, false), "--:--:--");
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(0, true, true), "00:00:00");
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(0), "00:00");
    // Hours are not wrapped at a day: 360000 / 3600 = 100, and the field grows to three digits.
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(360000), "100:00:00");
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(61.9f), "01:01");
    // Fractions round down, also below zero: -0.5 s is -1 s, not 0.
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(-0.5f), TimeUtil::ConvertTime_HHMMSS(-1));
    EXPECT_EQ(TimeUtil::ConvertTime_HHMMSS(-59.2f, true), TimeUtil::ConvertTime_HHMMSS(-60, true, true));
}
