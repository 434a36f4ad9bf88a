/*
 * Builds the run and camera that the effect tests share and passes on the program's allocation
 * count.
 */
#include "FxFixture.h"

#include "engine/fx/FxTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Scene.h"

#include "AllocationCount.h"

namespace fxtest {

size_t Allocations() { return static_cast<size_t>(alloc::Count()); }

void FxRun::SetUp() {
    // The run comes first: the registrations and the camera below all need it.
    run = std::make_unique<engine::Runtime>(engine::Runtime::Options{{SNACK_TEST_ASSETS}, 7});
    engine::RegisterRenderTypes(run->Types());
    engine::RegisterFxTypes(run->Types());
    engine::RegisterFxAssets(run->Resources());
    camera = World().CreateObject("Camera").AddComponent<engine::Camera>();
}

}  // namespace fxtest
