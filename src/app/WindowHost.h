// Runs a Game in the desktop window until the player closes it (or SIGINT or SIGTERM arrives):
// input, step, draw, sixty times a second. Minimising or hiding the window pauses the game, stops
// drawing and lets the loop sleep (engine::HostLoop).
#pragma once

#include "app/Options.h"

namespace app {

// The process's exit status: 0, or 1 after one clear line on standard error.
int RunInWindow(const Options& options);

}  // namespace app
