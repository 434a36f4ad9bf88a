// The window's loop, one turn at a time: the window's events into Input, a step of the game,
// drawing while the window is seen, then a wait that keeps to the frame rate. While the window is
// minimised or hidden nothing is drawn and the loop sleeps between a few turns a second
// (FramePacer), waking within 50 ms when the window comes back.
#pragma once

#include "engine/platform/FramePacer.h"

#include <chrono>
#include <functional>

namespace engine {

class Input;
class Window;

class HostLoop {
public:
    struct Hooks {
        std::function<void(double seconds)> frame;  // one step of the game
        std::function<void()> draw;                 // render and present
        std::function<void(bool unseen)> unseen;    // the window went out of sight, or came back
        std::function<int()> targetFrameRate;       // 60 when unset
        std::function<bool()> runInBackground;      // false when unset
    };

    // The input of the run being played; a host whose game can start a new run asks each turn.
    HostLoop(Window& window, std::function<Input&()> input, Hooks hooks);
    HostLoop(Window& window, Input& input, Hooks hooks);

    // One turn. False once the player asked to close the window.
    bool Turn();
    bool Unseen() const { return unseen_; }
    // What the last turn decided.
    const Pace& LastPace() const { return pace_; }

private:
    using Clock = std::chrono::steady_clock;

    Window& window_;
    std::function<Input&()> input_;
    Hooks hooks_;
    Clock::time_point last_;
    Pace pace_;
    bool unseen_ = false;
    bool minimised_ = false;
};

}  // namespace engine
