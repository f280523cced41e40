#include "foundation/errors/date_time_stamp.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace korvande {

DateTimeStamp DateTimeStamp::now()
{
    using namespace std::chrono;
    auto const since_epoch = system_clock::now().time_since_epoch();
    auto const whole_seconds = duration_cast<seconds>(since_epoch);
    auto const milliseconds_part = duration_cast<milliseconds>(since_epoch - whole_seconds);
    std::time_t const t = static_cast<std::time_t>(whole_seconds.count());
    // The local date and time of the last second asked for: reports come in bursts, and the time
    // zone changes only on whole seconds.
    thread_local std::time_t last_second = -1;
    thread_local std::tm local{};
    if (t != last_second) {
        localtime_r(&t, &local);
        last_second = t;
    }
    return DateTimeStamp(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
        // A leap second shows as second 60; the stamp keeps to 0-59.
        local.tm_sec > 59 ? 59 : local.tm_sec, static_cast<int>(milliseconds_part.count()));
}

DateTimeStamp::DateTimeStamp(int year, int month, int day, int hour, int minute, int second, int millisecond)
    : year_(year)
    , month_(month)
    , day_(day)
    , hour_(hour)
    , minute_(minute)
    , second_(second)
    , millisecond_(millisecond)
{
}

std::string DateTimeStamp::default_text() const
{
    int const hour_of_12 = hour_ % 12 == 0 ? 12 : hour_ % 12;
    char text[128];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %d:%02d:%02d.%03d %s", month_, day_, year_, hour_of_12, minute_,
        second_, millisecond_, hour_ < 12 ? "AM" : "PM");
    return text;
}

std::string DateTimeStamp::stamp_text() const
{
    char text[128];
    // Four digits of the second's fraction from a clock of milliseconds: the last is always 0.
    std::snprintf(text, sizeof text, "%04d.%02d.%02d.%02d.%02d.%02d.%04d", year_, month_, day_, hour_, minute_, second_,
        millisecond_ * 10);
    return text;
}

}  // namespace korvande
