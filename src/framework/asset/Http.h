// One blocking GET of a web or file address, with a time-out. Callers on the main thread run it
// through a worker task.
#pragma once

#include "engine/serial/Result.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace framework {

inline constexpr std::chrono::milliseconds kDefaultRequestTimeout{10000};

engine::Result<std::vector<uint8_t>> HttpGet(
    const std::string& url, std::chrono::milliseconds timeout = kDefaultRequestTimeout);

}  // namespace framework
