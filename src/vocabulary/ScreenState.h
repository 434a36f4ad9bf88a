// What the screen shows now, for layers that may not include the windows, the guide or the link
// game. Each owner writes its one field: the window manager the current window, the guide whether
// an item shows, the link game whether it plays. It belongs to the run.
#pragma once

#include "vocabulary/Enums.h"

namespace vocabulary {

struct ScreenState {
    WindowType currentWindow = WindowType::None;
    bool guiding = false;
    bool linkGamePlaying = false;

    // The run's screen state.
    static ScreenState& Current();
    // The main window is on top, no guide item shows and the link game is not playing.
    bool MainIsIdle() const {
        return currentWindow == WindowType::Main && !guiding && !linkGamePlaying;
    }
};

}  // namespace vocabulary
