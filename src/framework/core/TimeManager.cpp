/*
 * Measures elapsed time, keeps a network time and converts between dates, timestamps and
 * countdowns. GetInternetTime fetches a date on a worker and stores it beside the engine clock's
 * reading; NetTime then extrapolates from that pair without further requests. The TimeUtil
 * functions do not use the network time: they start from the device clock and count timestamps
 * from StartTime.
 */
#include "framework/core/TimeManager.h"

#include "framework/asset/Http.h"

#include "engine/core/Log.h"
#include "engine/time/Task.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>
#include <stdexcept>

namespace framework {

engine::DateTime TimeManager::Now() { return engine::Runtime::Current().Device().Now(); }

void TimeManager::StartWatch() { stack_.push_back(std::chrono::steady_clock::now()); }

// Watches nest: each stop closes the latest start still open. Only a time above min is logged, so
// 10 ms with a min of 10 stays silent.
void TimeManager::StopWatch(std::string_view name, int min) {
    if (stack_.empty()) throw std::logic_error("StopWatch without StartWatch");
    auto started = stack_.back();
    stack_.pop_back();
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now() - started)
                       .count();
    if (elapsed > min) engine::Log::Info("{0}---->{1}", name, elapsed);
}

// A sync to 12:00:00 at clock 100 gives 12:00:30 at clock 130. The unscaled clock keeps the game's
// time scale out of the result.
engine::DateTime TimeManager::NetTime() const {
    double now = engine::Runtime::Current().Clock().UnscaledNow();
    return LastSyncTime.AddSeconds(now - LastSyncGameTime);
}

// A failed request only logs a warning, and an unreadable answer throws; both leave the previous
// sync values in place. The manager must outlive the wait, because its members are written after
// it.
engine::Routine TimeManager::GetInternetTime() {
    syncing_ = true;
    auto& run = engine::Runtime::Current();
    // The worker gets its own copy of the address and does not touch the manager from its thread.
    std::string url = timeURL;
    struct Answer {
        bool ok = false;
        std::string text;
    };
    auto request = engine::RunOnWorker(run.MainQueue(), [url] {
        auto got = HttpGet(url);
        if (!got) return Answer{false, got.Error()};
        return Answer{true, std::string(got->begin(), got->end())};
    });
    co_await request;
    // Cleared before the answer is examined, so neither the early return nor the throw leaves the
    // flag set.
    syncing_ = false;
    Answer answer = request.Result();
    if (!answer.ok) {
        engine::Log::Warning("{}", answer.text);
        co_return;
    }
    const std::string& text = answer.text;
    auto parsed = engine::DateTime::Parse(text);
    if (!parsed) throw std::runtime_error("the internet time is not a date-time: " + text);
    // These two values form one reference point for NetTime and must change together.
    LastSyncTime = *parsed;
    LastSyncGameTime = static_cast<float>(run.Clock().UnscaledNow());
    HaveSyncTime = true;
}

namespace TimeUtil {
namespace {

// Seconds that the device's local clock is ahead of universal time at a moment.
long LocalOffset(std::time_t at) {
    // The same moment is broken down in both zones and the two readings are subtracted as plain
    // dates; two hours ahead gives 7200.
    std::tm local{};
    std::tm utc{};
    localtime_r(&at, &local);
    gmtime_r(&at, &utc);
    engine::DateTime l(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                       local.tm_min, local.tm_sec);
    engine::DateTime u(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min,
                       utc.tm_sec);
    return static_cast<long>((l - u).TotalSeconds());
}

// Division drops the fraction toward zero: 1.9 seconds gives 1.
long long WholeSeconds(engine::TimeSpan span) {
    return span.Ticks() / engine::TimeSpan::TicksPerSecond;
}

}  // namespace

engine::DateTime StartTime() {
    // The epoch as the local clock showed it, 02:00 for an offset of 7200; computed on the first
    // call and kept for the process.
    static const engine::DateTime start =
        engine::DateTime(1970, 1, 1).AddSeconds(static_cast<double>(LocalOffset(0)));
    return start;
}

engine::DateTime Now() {
    engine::DateTime local = TimeManager::Now();
    if (!UseUtcTime) return local;
    return local.AddSeconds(-static_cast<double>(LocalOffset(std::time(nullptr))));
}

long long NowTimeStamp() { return WholeSeconds(Now() - StartTime()); }

engine::DateTime TimeStamp2DateTime(long long timeStamp) {
    return StartTime() + engine::TimeSpan(timeStamp * engine::TimeSpan::TicksPerSecond);
}

long long DateTime2TimeStamp(engine::DateTime dt) { return WholeSeconds(dt - StartTime()); }

int Year() { return Now().Year(); }
int Month() { return Now().Month(); }
int Day() { return Now().Day(); }
int Hour() { return Now().Hour(); }
int Minute() { return Now().Minute(); }
int Second() { return Now().Second(); }
int Millisecond() {
    return static_cast<int>(Now().Ticks() / (engine::TimeSpan::TicksPerSecond / 1000) % 1000);
}

// The hour is first clamped to 0 to 23. An hour already begun counts as passed: at 05:00:00 sharp,
// asking for 5 gives the full 86400 seconds.
long long GetSecondsToNextHour(int hour) {
    hour = hour < 0 ? 0 : (hour > 23 ? 23 : hour);
    engine::DateTime now = Now();
    engine::DateTime day = now.Date();
    if (now.Hour() >= hour) day = day.AddDays(1);
    engine::DateTime target = day.AddSeconds(hour * 3600.0);
    return WholeSeconds(target - Now());
}

long long GetSecondsToNextDay() { return GetSecondsToNextHour(0); }

std::string ToTimeString(float value) {
    // Rounding to milliseconds comes before cutting to seconds, so 59.9996 shows "01:00" and not
    // "00:59".
    auto ms = static_cast<long long>(std::llround(static_cast<double>(value) * 1000.0));
    long long totalSeconds = ms / 1000;
    int hours = static_cast<int>(totalSeconds / 3600 % 24);
    int minutes = static_cast<int>(totalSeconds / 60 % 60);
    int seconds = static_cast<int>(totalSeconds % 60);
    // The hour field appears only when it is not zero: 61 gives "01:01", 3661 gives "01:01:01".
    if (totalSeconds / 3600 % 24 < 1) return fmt::format("{:02}:{:02}", minutes, seconds);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

}  // namespace TimeUtil
}  // namespace framework
