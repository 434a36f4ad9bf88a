// The game's wall clock (the device's local time), nested stopwatches that log slow steps, and an
// internet-time synchronisation that nothing in the game starts.
#pragma once

#include "framework/core/Singleton.h"

#include "engine/time/DateTime.h"
#include "engine/time/Routine.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class TimeManager : public Singleton<TimeManager> {
public:
    // The address of the time endpoint; its answer is a date-time text.
    std::string timeURL = "https://time.snackshop.invalid/now";

    static engine::DateTime Now();

    void StartWatch();
    // Ends the innermost measurement and logs "{name}---->{ms}" when it took more than min ms.
    // Throws std::logic_error without a matching StartWatch.
    void StopWatch(std::string_view name, int min);
    size_t WatchDepth() const { return stack_.size(); }

    // LastSyncTime plus the real time passed since it was received.
    engine::DateTime NetTime() const;
    engine::Routine GetInternetTime();
    bool IsSyncing() const { return syncing_; }

    bool HaveSyncTime = false;
    engine::DateTime LastSyncTime;
    float LastSyncGameTime = 0;

private:
    std::vector<std::chrono::steady_clock::time_point> stack_;
    bool syncing_ = false;
};

// Second counts, time stamps against the epoch in local reading, and duration texts.
namespace TimeUtil {

inline constexpr long SecondsForOneMinute = 60;
inline constexpr long SecondsForOneHour = 3600;
inline constexpr long SecondsForOneDay = SecondsForOneHour * 24;
inline constexpr long SecondsForOneYear = SecondsForOneDay * 365;
inline constexpr bool UseUtcTime = true;

// 1970-01-01 00:00 universal time on the device's local clock.
engine::DateTime StartTime();
// Universal time (UseUtcTime), else the device's local time.
engine::DateTime Now();
long long NowTimeStamp();
engine::DateTime TimeStamp2DateTime(long long timeStamp);
long long DateTime2TimeStamp(engine::DateTime dt);
int Year();
int Month();
int Day();
int Hour();
int Minute();
int Second();
int Millisecond();
long long GetSecondsToNextHour(int hour);
long long GetSecondsToNextDay();
// "mm:ss" below an hour, else "hh:mm:ss" with the hours within the day.
std::string ToTimeString(float value);

}  // namespace TimeUtil

}  // namespace framework
