#pragma once

#include <string>

namespace korvande {

// A local date and time to the millisecond, with the two text forms of the error log.
class DateTimeStamp {
public:
    // The local clock now.
    static DateTimeStamp now();

    // A given local date and time; month 1-12, day 1-31, hour 0-23.
    DateTimeStamp(int year, int month, int day, int hour, int minute, int second, int millisecond);

    int year() const { return year_; }
    int month() const { return month_; }
    int day() const { return day_; }
    int hour() const { return hour_; }
    int minute() const { return minute_; }
    int second() const { return second_; }
    int millisecond() const { return millisecond_; }

    // "mm/dd/yyyy h:mi:ss.fff AM": the hour of the 12-hour clock without a leading zero.
    std::string default_text() const;

    // "yyyy.mm.dd.hh.mi.ss.ffff" on the 24-hour clock: texts of this form sort in time order.
    std::string stamp_text() const;

private:
    int year_;
    int month_;
    int day_;
    int hour_;
    int minute_;
    int second_;
    int millisecond_;
};

}  // namespace korvande
