/*
 * Checks the conversions between UTC calendar time, 64-bit file times and Unix milliseconds, and
 * the virtual clock that reports its time in the same structure. A file time counts 100 ns ticks
 * from the start of 1601, so a millisecond is 10000 ticks and the Unix epoch lies at
 * 116444736000000000. The table pins absolute values; the other tests check steps and round trips
 * between them.
 */
#include <gtest/gtest.h>

#include "platform/sys/Clock.h"
#include "platform/sys/SystemTime.h"

namespace plat {
namespace {

struct KnownTime {
    SYSTEMTIME time;  // year, month, day of week, day, hour, minute, second, ms
    int64_t fileTime;
};

// The 1900 row is the day after 28 February and the 2000 row is a 29 February, so both sides of
// the century rule are pinned.
const KnownTime kKnownTimes[] = {
    {{1601, 1, 1, 1, 0, 0, 0, 0}, 0},
    {{1970, 1, 4, 1, 0, 0, 0, 0}, 116444736000000000},
    {{1900, 3, 4, 1, 23, 59, 59, 999}, 94406687999990000},
    {{2000, 2, 2, 29, 12, 34, 56, 789}, 125963012967890000},
    {{2026, 1, 4, 1, 0, 0, 0, 0}, 134116992000000000},
    {{2100, 12, 5, 31, 8, 0, 0, 1}, 157783968000010000},
};

TEST(SystemTime, KnownFileTimesBothWays) {
    for (const KnownTime& known : kKnownTimes) {
        SCOPED_TRACE(known.fileTime);
        EXPECT_EQ(SystemTimeToFileTime(known.time), known.fileTime);
        EXPECT_EQ(FileTimeToSystemTime(known.fileTime), known.time);
    }
}

TEST(SystemTime, SixtySecondsAreSixHundredMillionTicks) {
    SYSTEMTIME start{2026, 3, 2, 31, 23, 59, 30, 250};
    SYSTEMTIME finish{2026, 4, 3, 1, 0, 0, 30, 250};
    EXPECT_EQ(SystemTimeToFileTime(finish) - SystemTimeToFileTime(start), 600000000);
}

// Every day from 1601 to past 2400 comes back as itself, one day after the one before,
// with the weekday moving on by one.
TEST(SystemTime, DailyWalkIsContinuous) {
    constexpr int64_t kDay = 864000000000;
    SYSTEMTIME previous = FileTimeToSystemTime(0);
    for (int64_t day = 1; day < 300000; ++day) {
        // 12340000 ticks put each sample 1.234 s after midnight, which the time fields must add up
        // to below.
        const SYSTEMTIME t = FileTimeToSystemTime(day * kDay + 12340000);
        ASSERT_EQ(SystemTimeToFileTime(t), day * kDay + 12340000) << day;
        ASSERT_EQ(t.wDayOfWeek, (previous.wDayOfWeek + 1) % 7) << day;
        const bool nextDay = t.wDay == previous.wDay + 1 && t.wMonth == previous.wMonth;
        const bool nextMonth = t.wDay == 1 && (t.wMonth == previous.wMonth + 1 || (t.wMonth == 1 && t.wYear == previous.wYear + 1));
        ASSERT_TRUE(nextDay || nextMonth) << t.wYear << "-" << t.wMonth << "-" << t.wDay;
        ASSERT_EQ(t.wHour * 3600000 + t.wMinute * 60000 + t.wSecond * 1000 + t.wMilliseconds, 1234);
        previous = t;
    }
}

TEST(SystemTime, LeapYearsFollowTheGregorianRule) {
    for (int year : {1700, 1800, 1900, 2100}) {
        // The weekday is passed as 0 whatever the date, so the conversion must not depend on it.
        EXPECT_EQ(FileTimeToSystemTime(SystemTimeToFileTime({uint16_t(year), 2, 0, 28}) + 864000000000).wMonth, 3) << year;
    }
    for (int year : {1604, 2000, 2024, 2400}) {
        EXPECT_EQ(FileTimeToSystemTime(SystemTimeToFileTime({uint16_t(year), 2, 0, 28}) + 864000000000).wDay, 29) << year;
    }
}

TEST(SystemTime, UnixMillisecondsBothWays) {
    EXPECT_EQ(SystemTimeFromUnixMs(0), (SYSTEMTIME{1970, 1, 4, 1, 0, 0, 0, 0}));
    // Negative counts must round down: -1 ms is the last millisecond of 1969.
    EXPECT_EQ(SystemTimeFromUnixMs(-1), (SYSTEMTIME{1969, 12, 3, 31, 23, 59, 59, 999}));
    EXPECT_EQ(SystemTimeFromUnixMs(951827696789), (SYSTEMTIME{2000, 2, 2, 29, 12, 34, 56, 789}));
    // The first value is the start of 1601: times 10000 plus the epoch offset it gives file time
    // 0.
    for (int64_t ms : {int64_t(-11644473600000), int64_t(-1), int64_t(0), int64_t(1767225600000), int64_t(4102444800123)}) {
        EXPECT_EQ(UnixMsFromSystemTime(SystemTimeFromUnixMs(ms)), ms);
        EXPECT_EQ(SystemTimeToFileTime(SystemTimeFromUnixMs(ms)), ms * 10000 + 116444736000000000);
    }
}

TEST(SystemTime, VirtualClockTellsItsTimeInUtc) {
    VirtualClock clock;
    EXPECT_EQ(clock.UtcNow(), (SYSTEMTIME{2026, 1, 4, 1, 0, 0, 0, 0}));
    clock.Advance(61001);
    EXPECT_EQ(clock.UtcNow(), (SYSTEMTIME{2026, 1, 4, 1, 0, 1, 1, 1}));
    // 61001 ms adds 61 whole seconds to 1767225600; the odd millisecond is dropped.
    EXPECT_EQ(clock.UnixSeconds(), 1767225661);
}

}  // namespace
}  // namespace plat
