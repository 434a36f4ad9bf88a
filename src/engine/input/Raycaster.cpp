#include "engine/input/Raycaster.h"

#include "engine/scene/Scene.h"
#include "engine/types/TypeRegistry.h"

#include <algorithm>

namespace engine {

namespace {
// Entries exist only while their components are enabled, so the list empties with the run.
std::vector<Raycaster*>& EnabledList() {
    static std::vector<Raycaster*> enabled;
    return enabled;
}
}  // namespace

void Raycaster::Describe(Type<Raycaster>&) {}

void Raycaster::OnEnable() { EnabledList().push_back(this); }

void Raycaster::OnDisable() { std::erase(EnabledList(), this); }

void Raycaster::EnabledIn(const Scene& scene, std::vector<Raycaster*>& out) {
    for (Raycaster* raycaster : EnabledList()) {
        if (&raycaster->Object().OwnerScene() == &scene) out.push_back(raycaster);
    }
}

bool IsAbove(const RaycastHit& a, const RaycastHit& b) {
    if (a.ui != b.ui) return a.ui;
    if (a.layer != b.layer) return a.layer > b.layer;
    if (a.order != b.order) return a.order > b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    // Later in the hierarchy is drawn later, and a child after its parent.
    return std::lexicographical_compare(b.hierarchy.begin(), b.hierarchy.end(), a.hierarchy.begin(),
                                        a.hierarchy.end());
}

std::vector<uint32_t> HierarchyPath(const SceneObject& object) {
    std::vector<uint32_t> path;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        path.push_back(static_cast<uint32_t>(o->Transform().SiblingIndex()));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace engine
