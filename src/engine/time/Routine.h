// Routines: C++20 coroutines that run on a component, a step per frame or per wait, and stop when
// the component is disabled or destroyed. A routine runs its first step inside the call that
// starts it. Awaiting another routine runs it nested; the runner resumes from a loop, so long
// chains of awaits that finish at once never deepen the stack.
#pragma once

#include "engine/core/Object.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Time;
struct RoutineState;

enum class WaitKind { None, Frame, Seconds, Realtime, Until, EndOfFrame, FixedStep };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0.0;
    int64_t frame = 0;
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine inside another runs it nested.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Names a started routine so that it can be stopped. Empty when the routine ended in its first
// step.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    uint64_t id_ = 0;
};

// What a routine awaits.
struct WaitAwaiter {
    WaitState wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

// Seconds of scaled frame time.
WaitAwaiter Wait(double seconds);
// Seconds of unscaled time.
WaitAwaiter WaitRealtime(double seconds);
WaitAwaiter NextFrame();
WaitAwaiter EndOfFrame();
WaitAwaiter NextFixedStep();
WaitAwaiter WaitUntil(std::function<bool()> condition);
WaitAwaiter WaitWhile(std::function<bool()> condition);

struct RoutineState {
    uint64_t id = 0;
    Ref<Component> owner;
    bool hasOwner = false;
    std::vector<Routine::Handle> stack;  // innermost last
    Routine::Handle pendingChild;
    WaitState wait;
    bool running = false;
    bool stopped = false;
};

// Runs every routine of a scene. The scene ticks it in each phase of the frame.
class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time) : time_(time) {}
    ~RoutineRunner();

    // Starts a routine owned by a component (or by nobody, for a null owner) and runs its first
    // step.
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner);
    void StopEverything();
    bool IsRunning(const RoutineHandle& handle) const;

    void Tick(WaitKind phase);
    size_t Count() const;

private:
    bool Ready(const RoutineState& state, WaitKind phase) const;
    void Step(RoutineState& state);
    void Kill(RoutineState& state);
    void Compact();

    const Time& time_;
    std::vector<std::unique_ptr<RoutineState>> states_;
    uint64_t nextId_ = 1;
    int ticking_ = 0;
};

}  // namespace engine
