// Hands work to the main thread. Reports of the outside SDKs arrive on their own threads; they
// reach the game only through here, on the foundation's main-thread dispatcher.
#pragma once

#include <functional>

namespace services::MainThread {

// Posts an action from any thread; it runs once on the main thread at the next frame. A poster
// made during a run stays safe to call after the run has ended (nothing runs then).
using Poster = std::function<void(std::function<void()>)>;

// The current run's poster. Main thread only; keep it for calls from other threads.
Poster CurrentPoster();

// Main thread: runs action at the next frame.
void ExecuteUpdate(std::function<void()> action);

// Main thread: runs action after seconds of the engine's scaled clock (unscaled when scaled is
// false). It ends with the run.
void ExecuteDelay(std::function<void()> action, float seconds, bool scaled);

}  // namespace services::MainThread
