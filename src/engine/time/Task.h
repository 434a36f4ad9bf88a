// Awaitable results. A Task completes once, on the main thread, with a value or an error; code
// waits for it in a routine (co_await task) or in another task coroutine. Work for other threads
// goes through RunOnWorker, whose result is handed back to the main thread.
#pragma once

#include "engine/time/Routine.h"

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {

template <class T>
struct TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;

    bool Done() const { return value.has_value() || error; }
    void Finish() {
        auto waiting = std::move(continuations);
        continuations.clear();
        for (auto& resume : waiting) resume();
    }
};

}  // namespace detail

template <class T = void>
class Task {
public:
    using State = detail::TaskState<T>;

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool IsValid() const { return static_cast<bool>(state_); }
    bool IsCompleted() const { return state_ && state_->Done(); }
    bool IsFaulted() const { return state_ && state_->error; }
    std::exception_ptr Error() const { return state_ ? state_->error : nullptr; }

    // The value; rethrows the task's error. Only once it is complete.
    decltype(auto) Result() const {
        if (!IsCompleted()) throw std::logic_error("the task has not completed");
        if (state_->error) std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<T>) return (*state_->value);
    }

    // Runs callback on completion (at once when already complete).
    void OnCompleted(std::function<void()> callback) const {
        if (IsCompleted()) {
            callback();
        } else {
            state_->continuations.push_back(std::move(callback));
        }
    }

    // Awaiting inside a task coroutine.
    bool await_ready() const noexcept { return IsCompleted(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) const {
        if constexpr (std::is_same_v<P, Routine::promise_type>) {
            auto state = state_;
            handle.promise().state->wait =
                WaitState{WaitKind::Until, 0.0, 0, [state] { return state->Done(); }};
        } else {
            state_->continuations.push_back([handle] { handle.resume(); });
        }
    }
    decltype(auto) await_resume() const { return Result(); }

    struct promise_type;

private:
    std::shared_ptr<State> state_;
};

// The task coroutines of a run that are still suspended. A task that waits for something that
// never comes would keep its frame for ever; the run destroys what is left when it ends, so a
// task ends with its owner like a routine.
class TaskFrames {
public:
    TaskFrames() = default;
    TaskFrames(const TaskFrames&) = delete;
    TaskFrames& operator=(const TaskFrames&) = delete;
    ~TaskFrames() { DestroyAll(); }

    void Add(std::coroutine_handle<> frame) { frames_.push_back(frame); }
    void Remove(std::coroutine_handle<> frame);
    void DestroyAll();
    size_t Count() const { return frames_.size(); }

    // The frames of the run in progress; nullptr outside a run (the frames are not tracked then).
    static TaskFrames* Current();
    static void SetCurrent(TaskFrames* frames);

private:
    std::vector<std::coroutine_handle<>> frames_;
};

// Registers a task's frame with the run while the frame exists.
struct TaskFrameLink {
    TaskFrames* owner = nullptr;
    std::coroutine_handle<> frame;
    void Link(std::coroutine_handle<> handle) {
        owner = TaskFrames::Current();
        frame = handle;
        if (owner) owner->Add(frame);
    }
    ~TaskFrameLink() {
        if (owner) owner->Remove(frame);
    }
};

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
    void return_value(T value) {
        state->value.emplace(std::move(value));
        state->Finish();
    }
};
template <>
struct TaskPromiseBase<void> {
    std::shared_ptr<detail::TaskState<void>> state = std::make_shared<detail::TaskState<void>>();
    void return_void() {
        state->value.emplace(true);
        state->Finish();
    }
};

template <class T>
struct Task<T>::promise_type : TaskPromiseBase<T> {
    TaskFrameLink link;
    Task get_return_object() {
        link.Link(std::coroutine_handle<promise_type>::from_promise(*this));
        return Task(this->state);
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() {
        this->state->error = std::current_exception();
        this->state->Finish();
    }
};

// The writing side of a Task.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsCompleted() const { return state_->Done(); }

    template <class... V>
    bool TrySetResult(V&&... value) {
        if (state_->Done()) return false;
        if constexpr (std::is_void_v<T>) {
            state_->value.emplace(true);
        } else {
            state_->value.emplace(std::forward<V>(value)...);
        }
        state_->Finish();
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        if (state_->Done()) return false;
        state_->error = std::move(error);
        state_->Finish();
        return true;
    }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

// Work handed back to the main thread: worker results, and anything posted from other threads.
// Held by shared_ptr, so that a worker that finishes after the run has ended posts into nothing.
class MainThreadQueue {
public:
    void Post(std::function<void()> action);
    // Runs everything posted so far, on the main thread.
    void Drain();
    size_t Pending() const;
    // Worker results arrive at the next drain, for runs that must repeat exactly.
    bool Deterministic() const { return deterministic_; }
    void SetDeterministic(bool deterministic) { deterministic_ = deterministic; }

private:
    std::atomic<bool> deterministic_{false};
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
};

namespace detail {
// Runs work on a worker thread and posts done onto the queue (or, when the run is deterministic,
// has the main thread wait for it at the next drain).
void StartWorker(const std::shared_ptr<MainThreadQueue>& queue, std::function<void()> work,
                 std::function<void()> done);
}  // namespace detail

template <class F>
auto RunOnWorker(const std::shared_ptr<MainThreadQueue>& queue, F work)
    -> Task<std::invoke_result_t<F>> {
    using R = std::invoke_result_t<F>;
    TaskCompletionSource<R> source;
    auto result = std::make_shared<std::optional<std::conditional_t<std::is_void_v<R>, bool, R>>>();
    auto error = std::make_shared<std::exception_ptr>();
    detail::StartWorker(
        queue,
        [work = std::move(work), result, error]() mutable {
            try {
                if constexpr (std::is_void_v<R>) {
                    work();
                    result->emplace(true);
                } else {
                    result->emplace(work());
                }
            } catch (...) {
                *error = std::current_exception();
            }
        },
        [source, result, error]() mutable {
            if (*error) {
                source.TrySetException(*error);
            } else if constexpr (std::is_void_v<R>) {
                source.TrySetResult();
            } else {
                source.TrySetResult(std::move(**result));
            }
        });
    return source.GetTask();
}

}  // namespace engine
