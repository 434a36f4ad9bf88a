// Hands the window's pending events to the game: pointer, wheel, keys and text go into Input in
// world space; what happens to the window itself is returned.
#pragma once

namespace engine {

class Input;
class Window;

struct WindowEvents {
    bool quit = false;       // the player closed the window
    bool minimised = false;  // the window went to the task bar or was hidden
    bool restored = false;   // it came back
};

WindowEvents PumpEvents(const Window& window, Input& input);

// The window is on the screen: neither minimised nor hidden.
bool WindowVisible(const Window& window);

// Lets the screen saver start (true) or keeps the screen awake (false).
void AllowScreenSaver(bool allowed);

}  // namespace engine
