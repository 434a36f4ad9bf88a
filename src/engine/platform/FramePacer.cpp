/*
 * Computes the wait from the time left in a turn: at 60 a second with 10 ms spent, about 6.7 ms
 * remain, and an overrun gives zero.
 */
#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace engine {

Pace DecidePace(const PaceInput& input) {
    Pace pace;
    pace.draw = input.visible;
    const bool slow = !input.visible && !input.runInBackground;
    // The floor of 1 keeps a zero or negative target out of the division.
    const int rate = slow ? kUnseenTurnsPerSecond : std::max(1, input.targetFrameRate);
    pace.waitSeconds = std::max(0.0, 1.0 / rate - std::max(0.0, input.spentSeconds));
    pace.wakeOnEvent = slow;
    return pace;
}

}  // namespace engine
