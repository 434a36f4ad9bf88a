/*
 * Keeps a list of enabled raycasters for each scene and ranks the hits that they report. A
 * raycaster joins its scene's list in OnEnable and leaves it in OnDisable, and EnabledIn copies
 * that list out for a caller. IsAbove orders two hits from the coarsest key to the finest, ending
 * with the sibling-index paths that HierarchyPath::Of builds.
 */
#include "engine/input/Raycaster.h"

#include "engine/scene/Scene.h"
#include "engine/types/TypeRegistry.h"

#include <algorithm>

namespace engine {

namespace {
// The scene's enabled raycasters, in the order they were enabled.
struct EnabledRaycasters {
    std::vector<Raycaster*> list;
};
std::vector<Raycaster*>& EnabledList(Scene& scene) {
    return scene.Service<EnabledRaycasters>().list;
}
}  // namespace

void Raycaster::Describe(Type<Raycaster>&) {}

void Raycaster::OnEnable() { EnabledList(Object().OwnerScene()).push_back(this); }

// The erase keeps the others in their order, and it must happen while the raycaster still exists,
// since the list holds bare pointers.
void Raycaster::OnDisable() { std::erase(EnabledList(Object().OwnerScene()), this); }

void Raycaster::EnabledIn(Scene& scene, std::vector<Raycaster*>& out) {
    const auto& list = EnabledList(scene);
    out.insert(out.end(), list.begin(), list.end());
}

// Two hits equal in every key give false both ways, as a sort's comparison needs. Path {0,2} is
// above {0,1}.
bool IsAbove(const RaycastHit& a, const RaycastHit& b) {
    if (a.ui != b.ui) return a.ui;
    if (a.layer != b.layer) return a.layer > b.layer;
    if (a.order != b.order) return a.order > b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    // Later in the hierarchy is drawn later, and a child after its parent.
    return std::lexicographical_compare(b.hierarchy.begin(), b.hierarchy.end(), a.hierarchy.begin(),
                                        a.hierarchy.end());
}

HierarchyPath HierarchyPath::Of(const SceneObject& object) {
    uint32_t levels = 0;
    for (const SceneObject* o = &object; o; o = o->Parent()) ++levels;
    HierarchyPath path;
    path.depth = std::min<uint32_t>(levels, MaxDepth);
    uint32_t level = levels;
    // The walk runs from the object up to the root, so the path is filled from its end: with two
    // ancestors, levels is 3, the object's index goes to slot 2 and the root's to slot 0. Beyond
    // MaxDepth the levels nearest the root are kept.
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        --level;
        if (level < MaxDepth)
            path.index[level] = static_cast<uint32_t>(o->Transform().SiblingIndex());
    }
    return path;
}

}  // namespace engine
