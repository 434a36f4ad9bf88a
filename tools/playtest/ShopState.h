// The shop's part of the playtest's `state` line: every key that the model can answer, null while
// no game has started.
#pragma once

#include <string>

namespace playtest {

// The keys and values, comma-separated, without braces.
std::string ShopStateKeys();

}  // namespace playtest
