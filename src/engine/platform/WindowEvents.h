// Hands the window's pending events to Input as the player made them: the mouse as the one
// pointer (positions in world space through the fitted viewport), the wheel, keys by name and
// typed text. It reports what the main loop itself must act on: a request to quit, and the
// window being minimised or brought back.
#pragma once

namespace engine {

class Input;
class Window;

struct WindowEvents {
    bool quit = false;
    bool minimised = false;
    bool restored = false;
};

// Call once a frame, after Input::BeginFrame.
WindowEvents PumpEvents(const Window& window, Input& input);

}  // namespace engine
