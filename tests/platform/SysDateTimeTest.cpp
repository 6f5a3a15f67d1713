/*
 * Checks dates held as a number of days, their text form, and the current local day. Encoding and
 * formatting need no clock, while Date() depends on both the virtual clock and the TZ variable, so
 * the last test moves the one and sets the other.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/sys/DateTime.h"
#include "support/TestEnvironment.h"

namespace plat {
namespace {

TEST(DateTime, DaysCountFrom30December1899AndShowAsDayMonthYear) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(1990, 1, 1), 32874.0);
    EXPECT_EQ(DateToStr(32874.0), "01.01.1990");
    // The fraction is the time of day, here 18:00, and must not round the date up.
    EXPECT_EQ(DateToStr(EncodeDate(2024, 2, 29) + 0.75), "29.02.2024");
    EXPECT_EQ(DateToStr(EncodeDate(1899, 12, 29)), "29.12.1899");
}

TEST(DateTime, TextReadsBackOnlyInTheShortDateFormat) {
    const struct {
        const char* text;
        // Zero stands for refused text, so 30.12.1899, which is day 0, can't be told from a
        // failure.
        TDateTime date;
    } cases[] = {
        {"01.01.1990", 32874.0}, {"29.02.2024", EncodeDate(2024, 2, 29)}, {"31.12.9999", EncodeDate(9999, 12, 31)},
        {"29.02.2023", 0},       {"32.01.2000", 0},  {"00.01.2000", 0}, {"01.13.2000", 0},
        {"1.1.1990", 0},         {"1990-01-01", 0},  {"01.01.1990 ", 0}, {"", 0},
        {"01.01.19xx", 0},       {"01/01/1990", 0},  {"01.01.0000", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(StrToDateOr0(c.text), c.date) << c.text;
    for (TDateTime d : {32874.0, 45000.0, 2.0}) EXPECT_EQ(StrToDateOr0(DateToStr(d)), d);
}

TEST(DateTime, TodayIsTheLocalDayOnTheLayersClock) {
    const char* saved = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string previous = saved ? saved : "";
    setenv("TZ", "Europe/Warsaw", 1);
    tzset();
    // Midnight UTC is already morning in Warsaw, and 23:30 UTC its next day.
    plat::VirtualClock& clock = testenv::Clock();
    constexpr int64_t kDay = 86400000;
    // Rounds up to the next UTC midnight, a full day ahead if the clock already stands on one, so
    // the clock only moves forward.
    const int64_t midnight = (clock.UnixMs() / kDay + 1) * kDay;
    clock.Advance(uint64_t(midnight - clock.UnixMs()));
    const SYSTEMTIME utc = clock.UtcNow();
    const TDateTime day = EncodeDate(utc.wYear, utc.wMonth, utc.wDay);
    EXPECT_EQ(Date(), day);
    clock.Advance(uint64_t((23 * 60 + 30) * 60000));
    // Warsaw is one or two hours ahead of UTC, so 23:30 UTC is 00:30 or 01:30 there, in winter and
    // summer alike.
    EXPECT_EQ(Date(), day + 1);
    if (saved) setenv("TZ", previous.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace plat
