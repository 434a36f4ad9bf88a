// Numbers that name one state of something for the caches kept of it, unique over the whole
// process so that a cache never takes one state for another, not even the state of an object
// made where a destroyed one was.
#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

// A number not given before in this process; never 0, which caches may keep for "none".
inline uint64_t NewStamp() {
    static std::atomic<uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace engine
