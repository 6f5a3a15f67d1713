/*
 * Converts between calendar dates, day counts and dd.mm.yyyy text, going through SYSTEMTIME and
 * Unix milliseconds. EncodeDate checks nothing itself, so StrToDateOr0 validates the parts before
 * calling it.
 */
#include "platform/sys/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/sys/Clock.h"
#include "platform/sys/SystemTime.h"

namespace plat {

namespace {

constexpr int64_t kMsPerDay = 86400000;
// Days from 30 December 1899 to 1 January 1970.
constexpr int64_t kDays1899To1970 = 25569;

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table.
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Reads exactly `digits` decimal digits at pos.
bool ReadNumber(const AnsiString& s, size_t& pos, size_t digits, int& value) {
    if (pos + digits > s.size()) return false;
    value = 0;
    for (size_t i = 0; i < digits; ++i) {
        const char c = s[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += digits;
    return true;
}

}  // namespace

TDateTime EncodeDate(int year, int month, int day) {
    SYSTEMTIME t;
    t.wYear = uint16_t(year);
    t.wMonth = uint16_t(month);
    t.wDay = uint16_t(day);
    // 1 January 1990 is 7305 days after the Unix epoch, so it becomes 7305 + 25569 = 32874.
    return double(UnixMsFromSystemTime(t) / kMsPerDay + kDays1899To1970);
}

TDateTime Date() {
    // The instant comes from the layer's clock, so a virtual clock moves the date too; the time
    // zone is the system's.
    const time_t seconds = time_t(TheClock().UnixSeconds());
    std::tm local{};
    localtime_r(&seconds, &local);
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

AnsiString DateToStr(TDateTime date) {
    // floor drops the time of day and, unlike a plain cast, also rounds down for days before the
    // base date.
    const int64_t days = int64_t(std::floor(date)) - kDays1899To1970;
    const SYSTEMTIME t = SystemTimeFromUnixMs(days * kMsPerDay);
    char text[24];
    std::snprintf(text, sizeof text, "%02u.%02u.%04u", unsigned(t.wDay), unsigned(t.wMonth), unsigned(t.wYear));
    return text;
}

TDateTime StrToDateOr0(const AnsiString& text) {
    size_t pos = 0;
    int day = 0, month = 0, year = 0;
    // Each size check guards the character read after it, and the last one rejects trailing text.
    // "1.01.1990" fails because the day needs two digits.
    if (!ReadNumber(text, pos, 2, day) || pos >= text.size() || text[pos++] != '.' ||
        !ReadNumber(text, pos, 2, month) || pos >= text.size() || text[pos++] != '.' ||
        !ReadNumber(text, pos, 4, year) || pos != text.size()) {
        return 0;
    }
    // The month is tested before DaysInMonth uses it. 29.02.2023 gives 0, 29.02.2024 passes.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return 0;
    return EncodeDate(year, month, day);
}

}  // namespace plat
