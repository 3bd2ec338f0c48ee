/*
 * Converts between Unix seconds and calendar fields through the C library, and finds the name of
 * the machine's time zone. `FromTm` and `ToTm` bridge the offsets of `std::tm`, and `Local` serves
 * both local times and UTC offsets. The local conversions call `tzset` first, so a change of TZ
 * while the program runs is taken in.
 */
#include "engine/platform/Calendar.h"

#include "engine/core/Files.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace velmora::Calendar {
namespace {

// `std::tm` counts years from 1900 and months from 0: March 2024 is year 124, month 2.
constexpr int firstYear = 1900;
constexpr int secondsPerMinute = 60;

DateTime FromTm(const std::tm& time) {
    return {
        time.tm_year + firstYear, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec, time.tm_wday};
}

// The weekday is left out, since `mktime` and `timegm` ignore it and work it out from the date.
std::tm ToTm(const DateTime& time) {
    std::tm result{};
    result.tm_year = time.year - firstYear;
    result.tm_mon = time.month - 1;
    result.tm_mday = time.day;
    result.tm_hour = time.hour;
    result.tm_min = time.minute;
    result.tm_sec = time.second;
    return result;
}

std::tm Local(int64_t unixSeconds) {
    // POSIX does not require `localtime_r` to read the zone settings itself, unlike `localtime`.
    tzset();
    const auto seconds = static_cast<std::time_t>(unixSeconds);
    std::tm result{};
    localtime_r(&seconds, &result);
    return result;
}

/// The zone name that a link such as /etc/localtime -> /usr/share/zoneinfo/Asia/Shanghai gives.
std::string ZoneOfLink(const Path& link) {
    std::error_code error;
    // With an error code passed, a path that is missing or no link gives an empty target instead
    // of throwing.
    const std::string target = std::filesystem::read_symlink(link, error).string();
    const size_t folder = target.find("zoneinfo/");
    // Skips the 9 characters of "zoneinfo/", so ".../zoneinfo/Europe/Paris" gives "Europe/Paris".
    return error || folder == std::string::npos ? "" : target.substr(folder + 9);
}

} // namespace

double UnixNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

int64_t UnixSeconds() {
    return static_cast<int64_t>(std::time(nullptr));
}

DateTime LocalTime(int64_t unixSeconds) {
    return FromTm(Local(unixSeconds));
}

DateTime UtcTime(int64_t unixSeconds) {
    const auto seconds = static_cast<std::time_t>(unixSeconds);
    std::tm result{};
    gmtime_r(&seconds, &result);
    return FromTm(result);
}

DateTime LocalNow() {
    return LocalTime(UnixSeconds());
}

DateTime UtcNow() {
    return UtcTime(UnixSeconds());
}

int64_t FromLocal(const DateTime& local) {
    tzset();
    std::tm time = ToTm(local);
    // A negative value lets `mktime` find out whether daylight saving holds; the 0 from `ToTm`
    // would claim standard time.
    time.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&time));
}

int64_t FromUtc(const DateTime& utc) {
    std::tm time = ToTm(utc);
    return static_cast<int64_t>(timegm(&time));
}

int UtcOffsetMinutes(int64_t unixSeconds) {
    // The offset comes in seconds: 19800 gives 330 minutes, and zones west of UTC give negative
    // numbers.
    return static_cast<int>(Local(unixSeconds).tm_gmtoff / secondsPerMinute);
}

std::string TimeZoneName() {
    tzset();
    // A TZ that is set overrules the machine's files: if it holds no usable name, the abbreviation
    // at the end is returned without looking at them.
    if (const char* zone = std::getenv("TZ"); zone && *zone) {
        // POSIX allows a leading colon, which is not part of the name.
        const std::string name(zone[0] == ':' ? zone + 1 : zone);
        // A zone's name has a slash; a rule has one only after a comma.
        if (name.find('/') != std::string::npos && name.front() != '/' && name.find(',') == std::string::npos)
            return name;
    } else if (std::string linked = ZoneOfLink("/etc/localtime"); !linked.empty()) {
        return linked;
    } else if (const auto named = ReadFile("/etc/timezone")) {
        // Without a space or line break the search gives `npos`, and the whole text is taken.
        return named->substr(0, named->find_first_of(" \n"));
    }
    return tzname[0];
}

} // namespace velmora::Calendar
