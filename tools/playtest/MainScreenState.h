// The main screen's part of the playtest's `state` line: the toast showing, the lantern bar's
// message and the snack bar's cards with their prices, as a player reads them.
#pragma once

#include <string>

namespace playtest {

// The keys and values, comma-separated, without braces.
std::string MainScreenStateKeys();

}  // namespace playtest
