/*
 * Converts between calendar fields and a count of 100 ns ticks since 0001-01-01 00:00. The
 * constructor checks the fields and folds them into ticks, and both Parse and the system clock go
 * through it. The getters work back from the ticks on each call: Civil rebuilds year, month and
 * day, while the time of day and the weekday come from plain division. Both calendar directions
 * count years from March, so that a leap day falls at the end of a year.
 */
#include "engine/time/DateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

constexpr int64_t kTicksPerDay = 86400 * TimeSpan::TicksPerSecond;

// Days from 0001-01-01 for a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as months 10 and 11 of the year before. For 0001-01-01 that gives
    // year 0 and day 306, and 306 - 719468 + 719162 = 0, the first day.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468 +
           719162;  // 719162: 0001-01-01 to 1970
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // The month is checked before DaysInMonth is called, since month 0 would index its table at
    // -1.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        throw std::out_of_range("not a date");
    }
    ticks_ = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) *
                 kTicksPerDay +
             (hour * 3600LL + minute * 60LL + second) * TimeSpan::TicksPerSecond;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // sscanf needs a terminated string, which a view does not promise. Five fields are enough, as
    // s then stays 0.
    const std::string copy(text);
    const int n = std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s);
    if (n < 5) return std::nullopt;
    try {
        // The constructor does the range check: 2027-02-30T09:00 yields five fields, then throws
        // and becomes nullopt.
        return DateTime(y, mo, d, h, mi, s);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[(month - 1) % 12];
}

void DateTime::Civil(int& year, int& month, int& day) const {
    int64_t z = ticks_ / kTicksPerDay - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365, so the last day of an era, 146096, gives
    // (146096 - 100 + 4 - 1) / 365 = 399 and not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks_ % kTicksPerDay / (3600 * TimeSpan::TicksPerSecond));
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / (60 * TimeSpan::TicksPerSecond) % 60);
}
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
int DateTime::DayOfWeek() const {
    return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7);
}  // 0001-01-01 was a Monday
int DateTime::DayOfYear() const {
    int y, m, d;
    Civil(y, m, d);
    return static_cast<int>(DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) -
                            DaysFromCivil(y, 1, 1)) +
           1;
}
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay); }

std::string DateTime::ToString() const {
    int y, m, d;
    Civil(y, m, d);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", y, m, d, Hour(), Minute(), Second());
}

DateTime DeviceClock::SystemNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sub = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch() %
                                                                           std::chrono::seconds(1))
                         .count();
    // The microseconds are added after construction, at 10 ticks each. % 60 turns a leap second's
    // 60 into 0, which the constructor accepts.
    DateTime whole(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                   local.tm_min, local.tm_sec % 60);
    return DateTime(whole.Ticks() + sub * 10);
}

}  // namespace engine
