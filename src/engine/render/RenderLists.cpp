#include "engine/render/RenderLists.h"

#include <unordered_map>

namespace engine {

namespace {
// One entry per live scene with anything enabled; entries go when the scene releases them.
std::unordered_map<const Scene*, RenderLists>& AllLists() {
    static std::unordered_map<const Scene*, RenderLists> lists;
    return lists;
}
}  // namespace

RenderLists& RenderLists::Of(const Scene& scene) { return AllLists()[&scene]; }

void RenderLists::Release(const Scene& scene) { AllLists().erase(&scene); }

}  // namespace engine
