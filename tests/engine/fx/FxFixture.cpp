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

void* operator new(size_t size) {
    ++allocationCount;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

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
