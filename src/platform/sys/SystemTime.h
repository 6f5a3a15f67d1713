#pragma once
#include <cstdint>

namespace plat {

// Calendar time as eight unsigned 16-bit values, as stored in files.
struct SYSTEMTIME {
    uint16_t wYear = 0;
    uint16_t wMonth = 0;      // 1..12
    uint16_t wDayOfWeek = 0;  // 0 = Sunday
    uint16_t wDay = 0;
    uint16_t wHour = 0;
    uint16_t wMinute = 0;
    uint16_t wSecond = 0;
    uint16_t wMilliseconds = 0;
    bool operator==(const SYSTEMTIME&) const = default;
};

// 100-ns intervals since 1601-01-01 UTC.
int64_t SystemTimeToFileTime(const SYSTEMTIME& t);
SYSTEMTIME FileTimeToSystemTime(int64_t fileTime);
// Milliseconds since 1970-01-01 UTC to SYSTEMTIME and back.
SYSTEMTIME SystemTimeFromUnixMs(int64_t unixMs);
int64_t UnixMsFromSystemTime(const SYSTEMTIME& t);

}  // namespace plat
