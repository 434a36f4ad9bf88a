/*
 * Runs the game one turn at a time: pump events, settle whether the window is seen, step the game,
 * draw if allowed, then wait. DecidePace chooses the drawing and the wait from the visibility and
 * the time used, and the hooks supply the game's side. Time is measured on a steady clock, so each
 * step is told how long it has been since the step before.
 */
#include "engine/platform/HostLoop.h"

#include "engine/input/Input.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"
#include "engine/render/GpuQueue.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

namespace engine {
namespace {

// How soon an unseen loop notices that its window is back.
constexpr std::chrono::milliseconds kNap{50};

}  // namespace

HostLoop::HostLoop(Window& window, std::function<Input&()> input, Hooks hooks)
    : window_(window), input_(std::move(input)), hooks_(std::move(hooks)), last_(Clock::now()) {}

// The lambda keeps a reference, so this input must outlive the loop.
HostLoop::HostLoop(Window& window, Input& input, Hooks hooks)
    : HostLoop(
          window, [&input]() -> Input& { return input; }, std::move(hooks)) {}

bool HostLoop::Turn() {
    Input& input = input_();
    input.BeginFrame();
    const WindowEvents events = PumpEvents(window_, input);
    // Quitting returns before the step, the drawing and the wait.
    if (events.quit) return false;
    if (events.minimised) minimised_ = true;
    if (events.restored) minimised_ = false;
    // Either source is enough to count as unseen: the remembered event, or the window's flags as
    // they stand now.
    const bool unseen = minimised_ || !WindowVisible(window_);
    // The hook runs on a change only, not on each unseen turn.
    if (unseen != unseen_) {
        unseen_ = unseen;
        if (hooks_.unseen) hooks_.unseen(unseen);
    }
    const auto now = Clock::now();
    // Covers the whole previous turn with its wait; the first turn counts from the constructor.
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    if (hooks_.frame) hooks_.frame(seconds);
    PaceInput in;
    in.visible = !unseen_;
    in.runInBackground = hooks_.runInBackground && hooks_.runInBackground();
    in.targetFrameRate = hooks_.targetFrameRate ? hooks_.targetFrameRate() : 60;
    in.spentSeconds = std::chrono::duration<double>(Clock::now() - now).count();
    pace_ = DecidePace(in);
    if (pace_.draw && hooks_.draw) {
        hooks_.draw();
        // The first decision could not know the cost of drawing, so the wait is worked out again.
        // At 60 a second, a 4 ms step leaves 12.7 ms, and a further 8 ms of drawing cuts that to
        // 4.7 ms.
        in.spentSeconds = std::chrono::duration<double>(Clock::now() - now).count();
        pace_.waitSeconds = DecidePace(in).waitSeconds;
    }
    if (pace_.wakeOnEvent) {
        // Sleeps in short naps and looks for events between them: SDL's own wait polls every
        // millisecond on drivers that cannot block, which alone costs a percent of a core.
        const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(pace_.waitSeconds));
        for (auto at = Clock::now(); at < until; at = Clock::now()) {
            // The minimum keeps the last nap from running past the deadline.
            std::this_thread::sleep_for(std::min<Clock::duration>(kNap, until - at));
            {
                // The hold covers just the pump and is released before the next nap.
                const auto hold = window_.Queue().HoldRenderer();
                SDL_PumpEvents();
            }
            // Peeking leaves the event queued, so the next turn's PumpEvents still handles it.
            if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) break;
        }
    } else if (pace_.waitSeconds > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(pace_.waitSeconds));
    }
    return true;
}

}  // namespace engine
