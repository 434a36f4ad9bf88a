// Counts the program's heap allocations, so that the bench can show a steady frame allocates
// nothing.
#pragma once

#include <cstdint>

namespace playtest {
uint64_t AllocationCount();
}
