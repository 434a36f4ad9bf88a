// Keyed timers that the kit's timer component advances every frame: a wait before the first run,
// a repeat interval, a number of runs (0 for endless), on scaled or real time, and a daily timer at
// an hour. Callers keep the key to stop a timer. The tables belong to the run and outlive the
// component; keys are never reused within a run.
#pragma once

#include "foundation/scene/ComponentSingleton.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace kit {

class TimerEvent {
public:
    // A negative delay, interval or count reads as 0. The key is the run's next.
    TimerEvent(std::function<void()> action, float delay, float interval, int count,
               bool timeScale);

    void Start();
    void Stop() { enable_ = false; }
    void DoAction();
    // One frame: the wait, then a run each interval.
    void Update();

    int Key() const { return key_; }
    bool Enable() const { return enable_; }
    void SetEnable(bool enable) { enable_ = enable; }
    // -1 once the first wait is over.
    float Delay() const { return delay_; }
    void SetDelay(float seconds) { delay_ = seconds; }
    float Interval() const { return interval_; }
    void SetInterval(float seconds) { interval_ = seconds; }
    int Count() const { return count_; }
    void SetCount(int count) { count_ = count; }
    bool TimeScale() const { return timeScale_; }
    void SetTimeScale(bool scaled) { timeScale_ = scaled; }
    const std::function<void()>& Action() const { return action_; }
    void SetAction(std::function<void()> action) { action_ = std::move(action); }

private:
    int key_ = 0;
    std::function<void()> action_;
    bool enable_ = true;
    float delay_ = 0.0f;
    float interval_ = 0.0f;
    int count_ = 0;
    bool timeScale_ = true;
    float time_ = 0.0f;
    int done_ = 0;
};

class Timer : public foundation::ComponentSingleton<Timer> {
public:
    static void Describe(engine::Type<Timer>& type);

    // Each returns the new timer's key.
    static int Delay(std::function<void()> action, float delay, bool timeScale);
    static int Delay(std::function<void()> action, float delay, float interval, int count,
                     bool timeScale);
    static int Delay(std::function<void()> action, float delay, float interval, bool timeScale);
    static int Interval(std::function<void()> action, float interval, int count, bool timeScale);
    static int Interval(std::function<void()> action, float interval, bool timeScale);
    // Runs one frame after the next `hour`:00 of the device's clock, then every day.
    static int UpdateTimer(std::function<void()> action, int hour, int count);
    static int CreateTimerEvent(std::function<void()> action, float delay, float interval,
                                int count, bool timeScale);

    // Whole seconds to the next `hour`:00:00 (0..23): today when that hour is still ahead.
    static int64_t GetSecondsToNextHour(int hour);
    static TimerEvent* GetTimerEvent(int key);
    static int Count();
    static void Stop(int key);
    static void Stop(const std::vector<int>* keys);
    static void StopAll();

    void OnFrame() override;
};

namespace detail {

struct TimerTable {
    int timerKey = 0;
    std::map<int, std::shared_ptr<TimerEvent>> timerEventDic;
    std::vector<std::shared_ptr<TimerEvent>> timerEventList;
    std::vector<int> removeKeys;
};

TimerTable& Timers();

}  // namespace detail
}  // namespace kit
