// SDL shares one record per pixel format among all surfaces and counts its users under a spin
// lock of its own, which the thread checker cannot see inside the uninstrumented library. Under
// the checker, work on SDL surfaces (pictures read or written, glyphs rendered) is done one thread
// at a time, so that it sees that order; otherwise the lock is nothing and the decoder's workers,
// the glyph renderer's thread and the main thread make surfaces side by side.
#pragma once

#include <mutex>

namespace engine {

#if defined(__SANITIZE_THREAD__)
inline std::unique_lock<std::mutex> LockSurfaces() {
    static std::mutex mutex;
    return std::unique_lock<std::mutex>(mutex);
}
#else
struct SurfaceLock {};
inline SurfaceLock LockSurfaces() { return {}; }
#endif

}  // namespace engine
