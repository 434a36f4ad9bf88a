// Hands an address to the system's handler (browser, store, mail), as one value: no shell sees it.
#pragma once

#include <string>

namespace engine {

// False, with the reason logged, when the system has no handler or refuses the address.
bool OpenUrl(const std::string& url);

}  // namespace engine
