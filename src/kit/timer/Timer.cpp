/*
 * Advances a list of timers once per frame and runs their actions. Creating a timer puts it in a
 * map for lookup by key and in a list that sets the order of running; both share ownership, so
 * they have to be changed together. A timer that finishes or is disabled stays in the tables until
 * a later step of OnFrame finds it disabled and removes it.
 */
#include "kit/timer/Timer.h"

#include "engine/Runtime.h"

#include <algorithm>

namespace kit {
namespace detail {

TimerTable& Timers() { return engine::Runtime::Current().Service<TimerTable>(); }

}  // namespace detail

TimerEvent::TimerEvent(std::function<void()> action, float delay, float interval, int count,
                       bool timeScale)
    : key_(detail::Timers().timerKey++),
      action_(std::move(action)),
      delay_(delay > 0.0f ? delay : 0.0f),
      interval_(interval >= 0.0f ? interval : 0.0f),
      count_(count >= 0 ? count : 0),
      timeScale_(timeScale) {}

// Clears the elapsed time and the run count but not delay_: a wait that is already over stays
// over, and the timer goes on with its interval.
void TimerEvent::Start() {
    time_ = 0.0f;
    done_ = 0;
    enable_ = true;
}

void TimerEvent::DoAction() {
    ++done_;
    if (action_) action_();
}

// With delay 2, interval 5 and count 3, the wait ends at 2 s, the first run comes one frame later,
// the others follow about 5 s apart, and the third disables the timer.
void TimerEvent::Update() {
    const engine::Time& clock = engine::Runtime::Current().Clock();
    time_ += timeScale_ ? clock.DeltaTime() : clock.UnscaledDeltaTime();
    if (delay_ > 0.0f && time_ >= delay_) {
        // A value below zero sends later frames to the interval branch.
        delay_ = -1.0f;
        if (count_ == 1) {
            DoAction();
            enable_ = false;
            return;
        }
        // The first run comes on the next frame.
        time_ = interval_;
    } else if (delay_ <= 0.0f && time_ >= interval_) {
        time_ = 0.0f;  // time beyond the interval is dropped
        DoAction();
    }
    // A count of 0 never gets past this test, which makes the timer endless.
    if (count_ > 0 && done_ == count_) enable_ = false;
}

void Timer::Describe(engine::Type<Timer>&) {}

int Timer::CreateTimerEvent(std::function<void()> action, float delay, float interval, int count,
                            bool timeScale) {
    Ins();  // the component that advances the table
    auto timer = std::make_shared<TimerEvent>(std::move(action), delay, interval, count, timeScale);
    auto& table = detail::Timers();
    table.timerEventDic[timer->Key()] = timer;
    table.timerEventList.push_back(timer);
    return timer->Key();
}

int Timer::Delay(std::function<void()> action, float delay, bool timeScale) {
    return CreateTimerEvent(std::move(action), delay, 0.0f, 1, timeScale);
}

int Timer::Delay(std::function<void()> action, float delay, float interval, int count,
                 bool timeScale) {
    return CreateTimerEvent(std::move(action), delay, interval, count, timeScale);
}

int Timer::Delay(std::function<void()> action, float delay, float interval, bool timeScale) {
    return CreateTimerEvent(std::move(action), delay, interval, 0, timeScale);
}

int Timer::Interval(std::function<void()> action, float interval, int count, bool timeScale) {
    return CreateTimerEvent(std::move(action), 0.0f, interval, count, timeScale);
}

int Timer::Interval(std::function<void()> action, float interval, bool timeScale) {
    return CreateTimerEvent(std::move(action), 0.0f, interval, 0, timeScale);
}

int Timer::UpdateTimer(std::function<void()> action, int hour, int count) {
    return CreateTimerEvent(std::move(action), static_cast<float>(GetSecondsToNextHour(hour)),
                            86400.0f, count, false);
}

int64_t Timer::GetSecondsToNextHour(int hour) {
    hour = std::clamp(hour, 0, 23);
    const engine::DateTime now = engine::Runtime::Current().Device().Now();
    engine::DateTime target = now.Date() + engine::TimeSpan::FromSeconds(hour * 3600.0);
    // At 14:30:00, hour 15 is still ahead and gives 1800 s, while hour 14 has already begun and
    // gives 84600 s, until tomorrow.
    if (now.Hour() >= hour) target = target.AddDays(1);
    return (target - now).Ticks() / engine::TimeSpan::TicksPerSecond;
}

// The tables keep ownership, so the pointer must not be used once the timer has been removed.
TimerEvent* Timer::GetTimerEvent(int key) {
    auto& dic = detail::Timers().timerEventDic;
    auto it = dic.find(key);
    return it == dic.end() ? nullptr : it->second.get();
}

int Timer::Count() { return static_cast<int>(detail::Timers().timerEventDic.size()); }

void Timer::Stop(int key) {
    auto& table = detail::Timers();
    table.timerEventDic.erase(key);
    std::erase_if(table.timerEventList, [key](const auto& timer) { return timer->Key() == key; });
}

void Timer::Stop(const std::vector<int>* keys) {
    if (!keys) return;
    for (int key : *keys) Stop(key);
}

void Timer::StopAll() {
    auto& table = detail::Timers();
    table.timerEventDic.clear();
    table.timerEventList.clear();
}

void Timer::OnFrame() {
    auto& table = detail::Timers();
    table.removeKeys.clear();
    // By index, reading the length each step: a timer made by an action runs in this pass.
    for (size_t i = 0; i < table.timerEventList.size(); ++i) {
        // Held, so that an action that stops its own timer leaves it alive until it returns.
        std::shared_ptr<TimerEvent> timer = table.timerEventList[i];
        if (timer->Enable()) {
            timer->Update();
        } else {
            // Removal waits until the loop is over, because erasing here would shift the next
            // timer into this index and the loop would skip it.
            table.removeKeys.push_back(timer->Key());
        }
    }
    for (int key : table.removeKeys) Stop(key);
}

}  // namespace kit
