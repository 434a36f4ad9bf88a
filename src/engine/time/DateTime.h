// A date and time on the device's local clock, in ticks of 100 ns since 0001-01-01 00:00, and the
// difference of two of them. Both are plain values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    static TimeSpan FromSeconds(double seconds) {
        return TimeSpan(static_cast<int64_t>(seconds * TicksPerSecond));
    }
    static constexpr TimeSpan FromDays(int64_t days) {
        return TimeSpan(days * 86400 * TicksPerSecond);
    }

    constexpr int64_t Ticks() const { return ticks_; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60.0; }
    double TotalHours() const { return TotalSeconds() / 3600.0; }
    double TotalDays() const { return TotalSeconds() / 86400.0; }
    int Days() const { return static_cast<int>(ticks_ / (86400 * TicksPerSecond)); }
    int Hours() const { return static_cast<int>(ticks_ / (3600 * TicksPerSecond) % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / (60 * TicksPerSecond) % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }

private:
    int64_t ticks_ = 0;
};

class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
    // Throws std::out_of_range for a date that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // "2027-01-04T09:00:00" (seconds optional); nullopt for anything else.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfWeek() const;  // 0 is Sunday
    int DayOfYear() const;
    DateTime Date() const;  // midnight of the same day
    static int DaysInMonth(int year, int month);

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
    // "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;

    constexpr auto operator<=>(const DateTime&) const = default;
    constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(ticks_ - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

private:
    void Civil(int& year, int& month, int& day) const;
    int64_t ticks_ = 0;
};

// Where "now" comes from. The game reads the device's local clock; tests and the playtest own it.
class DeviceClock {
public:
    // The system's local time.
    static DateTime SystemNow();

    DateTime Now() const { return fixed_ ? *fixed_ : SystemNow(); }
    // Holds the clock at a moment; Advance moves it.
    void Set(DateTime now) { fixed_ = now; }
    void Advance(double seconds) {
        if (fixed_) *fixed_ = fixed_->AddSeconds(seconds);
    }
    bool IsFixed() const { return fixed_.has_value(); }

private:
    std::optional<DateTime> fixed_;
};

}  // namespace engine
