// Counts the program's heap allocations, so that benchmarks and tests can show that a steady frame
// allocates nothing. Linking this library replaces the global operator new of the program.
#pragma once

#include <cstdint>

namespace alloc {

// Allocations made so far by the whole program (every thread).
uint64_t Count();
// False in builds where the address sanitiser owns operator new; Count() stays 0 there.
bool Counting();
// While on, every allocation of the calling thread writes its call stack to standard error
// (addresses as binary(+offset), for addr2line): how to find what a quiet frame allocates.
void Trace(bool on);

}  // namespace alloc
