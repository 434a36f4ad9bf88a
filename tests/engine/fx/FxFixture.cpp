#include "FxFixture.h"

#include "engine/fx/FxTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Scene.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<size_t> allocationCount{0};
}  // namespace

// Every plain form is replaced together, so that a sanitiser's own allocator never meets ours.
namespace {
void* Counted(size_t size) noexcept {
    ++allocationCount;
    return std::malloc(size ? size : 1);
}
void* CountedOrThrow(size_t size) {
    if (void* p = Counted(size)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(size_t size) { return CountedOrThrow(size); }
void* operator new[](size_t size) { return CountedOrThrow(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace fxtest {

size_t Allocations() { return allocationCount.load(); }

void FxRun::SetUp() {
    run = std::make_unique<engine::Runtime>(engine::Runtime::Options{{SNACK_TEST_ASSETS}, 7});
    engine::RegisterRenderTypes(run->Types());
    engine::RegisterFxTypes(run->Types());
    engine::RegisterFxAssets(run->Resources());
    camera = World().CreateObject("Camera").AddComponent<engine::Camera>();
}

}  // namespace fxtest
