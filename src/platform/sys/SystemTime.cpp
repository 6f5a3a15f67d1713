/*
 * Converts calendar time to and from milliseconds since 1970 and 100-ns ticks since 1601. Each
 * conversion passes through a day number counted from 1970 and the milliseconds within that day;
 * the file time functions add or subtract the distance between the two epochs. The weekday is
 * computed on the way out and ignored on the way in.
 */
#include "platform/sys/SystemTime.h"

namespace plat {

namespace {

constexpr int64_t kMsPerDay = 86400000;
constexpr int64_t kTicksPerMs = 10000;
// Days from 1601-01-01 to 1970-01-01.
constexpr int64_t kDays1601To1970 = 134774;

// Plain division rounds toward zero, which would give times before an epoch a negative time of
// day. Here -1 ms is day -1 with 86399999 ms left, that is 23:59:59.999.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February count to the year before, so that a leap day is the last day of its
    // year.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the year is 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 -
    // 719468 is 0.
    return era * 146097 + doe - 719468;
}

SYSTEMTIME CivilFromDays(int64_t days) {
    const int64_t z = days + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    SYSTEMTIME t;
    // The year began in March, so January and February get their calendar year back here.
    t.wYear = uint16_t(yoe + era * 400 + (month <= 2));
    t.wMonth = uint16_t(month);
    t.wDay = uint16_t(doy - (153 * mp + 2) / 5 + 1);
    // 1970-01-01 was a Thursday.
    t.wDayOfWeek = uint16_t(days + 4 - FloorDiv(days + 4, 7) * 7);
    return t;
}

SYSTEMTIME FromDaysAndMs(int64_t days, int64_t msOfDay) {
    SYSTEMTIME t = CivilFromDays(days);
    t.wHour = uint16_t(msOfDay / 3600000);
    t.wMinute = uint16_t(msOfDay / 60000 % 60);
    t.wSecond = uint16_t(msOfDay / 1000 % 60);
    t.wMilliseconds = uint16_t(msOfDay % 1000);
    return t;
}

int64_t MsOfDay(const SYSTEMTIME& t) {
    return ((int64_t(t.wHour) * 60 + t.wMinute) * 60 + t.wSecond) * 1000 + t.wMilliseconds;
}

}  // namespace

int64_t SystemTimeToFileTime(const SYSTEMTIME& t) {
    const int64_t days = DaysFromCivil(t.wYear, t.wMonth, t.wDay) + kDays1601To1970;
    return (days * kMsPerDay + MsOfDay(t)) * kTicksPerMs;
}

SYSTEMTIME FileTimeToSystemTime(int64_t fileTime) {
    // Ticks below a millisecond are dropped, so a file time does not always survive the round
    // trip.
    const int64_t ms = FloorDiv(fileTime, kTicksPerMs);
    const int64_t days = FloorDiv(ms, kMsPerDay);
    return FromDaysAndMs(days - kDays1601To1970, ms - days * kMsPerDay);
}

SYSTEMTIME SystemTimeFromUnixMs(int64_t unixMs) {
    const int64_t days = FloorDiv(unixMs, kMsPerDay);
    return FromDaysAndMs(days, unixMs - days * kMsPerDay);
}

int64_t UnixMsFromSystemTime(const SYSTEMTIME& t) {
    return DaysFromCivil(t.wYear, t.wMonth, t.wDay) * kMsPerDay + MsOfDay(t);
}

}  // namespace plat
