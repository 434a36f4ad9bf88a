#include "AllocationCount.h"

#include <execinfo.h>
#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> allocations{0};
thread_local bool tracing = false;

#ifndef __SANITIZE_ADDRESS__
// Only the replaced operators below count; an address-sanitized build keeps its own allocator.
void Counted() {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (!tracing) return;
    tracing = false;  // backtrace itself must not be traced
    void* frames[24];
    const int depth = backtrace(frames, 24);
    static const char kMark[] = "-- allocation\n";
    [[maybe_unused]] auto written = write(STDERR_FILENO, kMark, sizeof kMark - 1);
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    tracing = true;
}
#endif
}  // namespace

namespace alloc {
uint64_t Count() { return allocations.load(std::memory_order_relaxed); }
#ifdef __SANITIZE_ADDRESS__
bool Counting() { return false; }
#else
bool Counting() { return true; }
#endif
void Trace(bool on) {
    if (on) {
        void* warm[1];
        backtrace(warm, 1);  // loads the unwinder before the first traced allocation
    }
    tracing = on;
}
}  // namespace alloc

#ifndef __SANITIZE_ADDRESS__
// The replaced operators pair malloc with free, which the compiler cannot see through inlined
// callers.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    Counted();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Counted();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif
