/*
 * Runs coroutines step by step from a game loop. Awaiting inside a coroutine records a wait or a
 * child routine in its RoutineState and suspends; control returns to Step, which reads that record
 * and decides what happens next. Each state holds a stack of coroutine frames, parent below child,
 * and just the top one is resumed. Start runs the first step at once, and Tick runs later ones
 * when their wait is over in the given phase. Stopped states stay in the list while a tick is
 * under way, so its indices and references hold.
 */
#include "engine/time/Routine.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        // Emptying the source leaves a single owner, so the frame is destroyed once.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// The parent is already suspended here. Returning hands control back to Step, which finds the
// child and puts it on the stack.
void Routine::await_suspend(Handle parent) { parent.promise().state->pendingChild = Release(); }

void WaitAwaiter::await_suspend(Routine::Handle handle) {
    handle.promise().state->wait = std::move(wait);
}

// seconds is a length of time here; Step adds the current time when the wait begins. Wait(2) begun
// at 10 ends in the first Frame tick of a later frame where Now() is at least 12.
WaitAwaiter Wait(double seconds) { return {WaitState{WaitKind::Seconds, seconds, 0, nullptr}}; }
WaitAwaiter WaitRealtime(double seconds) {
    return {WaitState{WaitKind::Realtime, seconds, 0, nullptr}};
}
WaitAwaiter NextFrame() { return {WaitState{WaitKind::Frame, 0.0, 0, nullptr}}; }
WaitAwaiter EndOfFrame() { return {WaitState{WaitKind::EndOfFrame, 0.0, 0, nullptr}}; }
WaitAwaiter NextFixedStep() { return {WaitState{WaitKind::FixedStep, 0.0, 0, nullptr}}; }
WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {WaitState{WaitKind::Until, 0.0, 0, std::move(condition)}};
}
WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return {WaitState{WaitKind::Until, 0.0, 0,
                      [condition = std::move(condition)] { return !condition(); }}};
}

RoutineRunner::~RoutineRunner() { StopEverything(); }

RoutineHandle RoutineRunner::Start(Routine routine, Component* owner) {
    if (!routine.Valid()) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->owner = owner;
    state->hasOwner = owner != nullptr;
    Routine::Handle handle = routine.Release();
    handle.promise().state = state.get();
    state->stack.push_back(handle);
    // The state lives on the heap, so this reference survives states_ growing when the routine
    // starts others in its first step.
    RoutineState& raw = *state;
    states_.push_back(std::move(state));
    Step(raw);
    // A routine that ended within its first step gives an empty handle.
    if (raw.stopped) return {};
    return RoutineHandle(raw.id);
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    for (auto& state : states_) {
        if (state->id == handle.Id() && !state->stopped) Kill(*state);
    }
}

void RoutineRunner::StopAll(const Component* owner) {
    for (auto& state : states_) {
        if (state->hasOwner && !state->stopped && state->owner.TryGet() == owner) Kill(*state);
    }
}

void RoutineRunner::StopEverything() {
    for (auto& state : states_) {
        if (!state->stopped) Kill(*state);
    }
    if (ticking_ == 0) Compact();
}

bool RoutineRunner::IsRunning(const RoutineHandle& handle) const {
    return std::any_of(states_.begin(), states_.end(), [&](const auto& state) {
        return state->id == handle.Id() && !state->stopped;
    });
}

size_t RoutineRunner::Count() const {
    return static_cast<size_t>(std::count_if(states_.begin(), states_.end(),
                                             [](const auto& state) { return !state->stopped; }));
}

// The frame tests keep a routine that began its wait in this frame from resuming in it again. For
// Until the test also comes before the predicate, which is not called until a later frame.
bool RoutineRunner::Ready(const RoutineState& state, WaitKind phase) const {
    const WaitState& wait = state.wait;
    switch (wait.kind) {
        case WaitKind::None:
            return phase == WaitKind::Frame;
        case WaitKind::Frame:
            return phase == WaitKind::Frame && time_.FrameCount() > wait.frame;
        case WaitKind::Seconds:
            return phase == WaitKind::Frame && time_.FrameCount() > wait.frame &&
                   time_.Now() >= wait.until;
        case WaitKind::Realtime:
            return phase == WaitKind::Frame && time_.FrameCount() > wait.frame &&
                   time_.UnscaledNow() >= wait.until;
        case WaitKind::Until:
            return phase == WaitKind::Frame && time_.FrameCount() > wait.frame && wait.predicate();
        case WaitKind::EndOfFrame:
            return phase == WaitKind::EndOfFrame;
        case WaitKind::FixedStep:
            return phase == WaitKind::FixedStep;
    }
    return false;
}

void RoutineRunner::Tick(WaitKind phase) {
    ++ticking_;
    // Routines started during the tick are appended and wait for a later frame.
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& state = *states_[i];
        if (state.stopped) continue;
        // hasOwner tells a routine started without an owner from one whose owner is gone; only the
        // latter is stopped.
        if (state.hasOwner && !state.owner) {
            Kill(state);
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(state, phase);
        } catch (const std::exception& e) {
            Log::Error("routine condition failed: {}", e.what());
            Kill(state);
            continue;
        }
        if (ready) Step(state);
    }
    --ticking_;
    // Counting lets a nested Tick leave the clean-up to the outermost one, whose loop still
    // indexes states_.
    if (ticking_ == 0) Compact();
}

void RoutineRunner::Step(RoutineState& state) {
    state.running = true;
    while (!state.stack.empty() && !state.stopped) {
        Routine::Handle top = state.stack.back();
        state.wait = {};
        top.resume();
        if (top.promise().error) {
            try {
                // Rethrown only to log it. An error in a child ends the whole stack and is not
                // passed to its parent.
                std::rethrow_exception(top.promise().error);
            } catch (const std::exception& e) {
                Log::Error("routine failed: {}", e.what());
            } catch (...) {
                Log::Error("routine failed");
            }
            state.running = false;
            Kill(state);
            return;
        }
        if (state.pendingChild) {
            Routine::Handle child = std::exchange(state.pendingChild, {});
            child.promise().state = &state;
            state.stack.push_back(child);
            continue;  // the child's first step runs now
        }
        if (!top.done()) {
            // Fix waits that depend on the moment they began.
            if (state.wait.kind == WaitKind::Seconds) state.wait.until += time_.Now();
            if (state.wait.kind == WaitKind::Realtime) state.wait.until += time_.UnscaledNow();
            state.wait.frame = time_.FrameCount();
            break;
        }
        top.destroy();
        state.stack.pop_back();  // the parent resumes at once
    }
    state.running = false;
    if (state.stack.empty()) state.stopped = true;
    if (state.stopped) Kill(state);
}

void RoutineRunner::Kill(RoutineState& state) {
    state.stopped = true;
    // A frame must not be destroyed while it is executing, so a routine that stops itself is just
    // marked and Step calls Kill again.
    if (state.running) return;  // destroyed when its current step returns
    // Children go before the parents that await them.
    while (!state.stack.empty()) {
        state.stack.back().destroy();
        state.stack.pop_back();
    }
    if (state.pendingChild) std::exchange(state.pendingChild, {}).destroy();
}

void RoutineRunner::Compact() {
    // A running state is kept even if stopped, as Step still uses it: a first step under Start can
    // call StopEverything outside a tick.
    std::erase_if(states_, [](const auto& state) { return state->stopped && !state->running; });
}

}  // namespace engine
