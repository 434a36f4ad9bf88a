// Epochs of drawing, for renderers that keep what they drew of a subtree while nothing in it
// changes. A collection of a frame's drawing starts an epoch; a change marks the objects it
// concerns with the epoch it happens in, so that whatever was collected in an earlier epoch than
// a subtree's mark is out of date. Process-wide like stamps: the numbers only ever rise, and a
// run that never draws pays nothing for them.
#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

namespace draw_epoch_detail {
inline std::atomic<uint64_t> current{1};
inline std::atomic<uint64_t> everything{0};
}  // namespace draw_epoch_detail

// The epoch changes are marked with now.
inline uint64_t DrawEpoch() { return draw_epoch_detail::current.load(std::memory_order_relaxed); }

// Starts an epoch and returns it: what a collection in it finds is the state after every change
// marked with an earlier one.
inline uint64_t NewDrawEpoch() {
    return draw_epoch_detail::current.fetch_add(1, std::memory_order_relaxed) + 1;
}

// For a change that concerns every subtree at once (the glyph page starting over): nothing
// collected before it is kept.
inline void EverythingDrawnChanged() {
    draw_epoch_detail::everything.store(NewDrawEpoch(), std::memory_order_relaxed);
}

// The epoch of the last change that concerned everything; what was collected in this epoch or an
// earlier one is out of date.
inline uint64_t EverythingDrawnChangedIn() {
    return draw_epoch_detail::everything.load(std::memory_order_relaxed);
}

}  // namespace engine
