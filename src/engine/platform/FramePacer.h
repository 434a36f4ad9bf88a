// How the window's loop spends one turn: whether the game draws, and how long the loop then
// waits. A window that the player cannot see (minimised or hidden) draws nothing and wakes only a
// few times a second, or within 50 ms when the window hears something, so an unseen game costs next
// to no CPU. A pure decision, so that tests can hold it.
#pragma once

namespace engine {

struct PaceInput {
    bool visible = true;           // neither minimised nor hidden
    bool runInBackground = false;  // keep the full rate while unseen (drawing still stops)
    int targetFrameRate = 60;
    double spentSeconds = 0.0;  // what this turn took so far
};

struct Pace {
    bool draw = true;
    double waitSeconds = 0.0;  // before the next turn
    bool wakeOnEvent = false;  // the wait ends early when an event arrives
};

// Turns a second while the window is out of sight: enough for the game's work from other threads
// to land and the save to go out.
constexpr int kUnseenTurnsPerSecond = 4;

Pace DecidePace(const PaceInput& input);

}  // namespace engine
