#include "engine/input/WorldRaycaster.h"

#include "engine/input/Colliders.h"
#include "engine/scene/Scene.h"
#include "engine/types/Fields.h"

namespace engine {

void WorldRaycaster::Describe(Type<WorldRaycaster>& type) {
    type.Base<Raycaster>();
    type.Field("layerMask", &WorldRaycaster::layerMask, Optional);
}

void WorldRaycaster::Raycast(glm::vec2 point, std::vector<RaycastHit>& out) {
    colliders_.clear();
    Collider2D::EnabledIn(Object().OwnerScene(), colliders_);
    for (Collider2D* collider : colliders_) {
        SceneObject& object = collider->Object();
        const int layer = object.Layer();
        if (layer < 0 || layer >= 32 || !((layerMask >> layer) & 1u)) continue;
        if (!collider->OverlapPoint(point)) continue;
        RaycastHit hit;
        hit.object = &object;
        hit.raycaster = this;
        hit.position = point;
        hit.depth = -object.Transform().Position().z;
        hit.hierarchy = HierarchyPath(object);
        out.push_back(std::move(hit));
    }
}

}  // namespace engine
