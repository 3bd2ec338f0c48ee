#pragma once

#include <cstdint>
#include <string>

/// The wall clock, in the machine's time zone and in UTC, apart from the game's clock. Seconds count from
/// 1970-01-01 00:00:00 UTC.
namespace velmora::Calendar {

struct DateTime {
    int year = 1970;
    int month = 1; ///< 1 to 12.
    int day = 1;   ///< 1 to 31.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4; ///< 0 is Sunday.

    bool operator==(const DateTime&) const = default;
};

/// With its fraction.
double UnixNow();
int64_t UnixSeconds();

DateTime LocalTime(int64_t unixSeconds);
DateTime UtcTime(int64_t unixSeconds);
DateTime LocalNow();
DateTime UtcNow();
/// A local date and time, normalised as a calendar does: day 32 is the first of the next month. Where clocks are set
/// back, an hour that occurs twice is taken the first time.
int64_t FromLocal(const DateTime& local);
int64_t FromUtc(const DateTime& utc);

/// Minutes east of UTC at that moment, daylight saving included.
int UtcOffsetMinutes(int64_t unixSeconds);
/// The zone's name, such as "Europe/Paris", or its abbreviation when the machine does not name it.
std::string TimeZoneName();

} // namespace velmora::Calendar
