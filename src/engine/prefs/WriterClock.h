// The time that the preference writer waits by. The game uses the steady clock; tests hand in a
// manual one and move it, so that a one-second delay costs them no second.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace engine {

class WriterClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~WriterClock() = default;
    virtual TimePoint Now() const = 0;
    // Sleeps on cv until `until` (forever when empty) or until woken; may return early.
    virtual void WaitUntil(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                           std::optional<TimePoint> until) const = 0;
};

class SteadyWriterClock final : public WriterClock {
public:
    TimePoint Now() const override { return std::chrono::steady_clock::now(); }
    void WaitUntil(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                   std::optional<TimePoint> until) const override {
        if (until) {
            cv.wait_until(lock, *until);
        } else {
            cv.wait(lock);
        }
    }
};

// Stands still until Advance; a waiter looks at it again every millisecond.
class ManualWriterClock final : public WriterClock {
public:
    TimePoint Now() const override {
        return TimePoint(std::chrono::steady_clock::duration(ticks_.load()));
    }
    void Advance(std::chrono::steady_clock::duration by) { ticks_ += by.count(); }
    void WaitUntil(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                   std::optional<TimePoint>) const override {
        cv.wait_for(lock, std::chrono::milliseconds(1));
    }

private:
    std::atomic<std::chrono::steady_clock::rep> ticks_{0};
};

}  // namespace engine
