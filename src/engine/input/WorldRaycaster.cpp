/*
 * Casts a screen point into the scene and reports a hit for each enabled 2D collider that contains
 * it. One camera serves both to turn the point into world space and to filter layers, so picking
 * agrees with that camera's view. Hits are appended in the collider list's order, carrying the
 * keys by which IsAbove ranks them.
 */
#include "engine/input/WorldRaycaster.h"

#include "engine/input/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/types/Fields.h"

namespace engine {

void WorldRaycaster::Describe(Type<WorldRaycaster>& type) {
    type.Base<Raycaster>();
    type.Field("layerMask", &WorldRaycaster::layerMask, Optional);
}

void WorldRaycaster::Raycast(glm::vec2 screen, std::vector<RaycastHit>& out) {
    Scene& scene = Object().OwnerScene();
    const Camera* camera = GetComponent<Camera>();
    if (!camera || !camera->IsActiveAndEnabled()) camera = Camera::Main(scene);
    const glm::vec2 point = camera ? camera->ScreenToWorld(screen) : screen;
    // The buffer is a member, so its capacity is reused from one cast to the next.
    colliders_.clear();
    Collider2D::EnabledIn(scene, colliders_);
    for (Collider2D* collider : colliders_) {
        SceneObject& object = collider->Object();
        const int layer = object.Layer();
        // The range test comes before the shift, because shifting a 32-bit value by a negative
        // amount or by 32 or more is undefined.
        if (layer < 0 || layer >= 32 || !((layerMask >> layer) & 1u)) continue;
        if (camera && !camera->Sees(layer)) continue;
        if (!collider->OverlapPoint(point)) continue;
        RaycastHit hit;
        hit.object = &object;
        hit.raycaster = this;
        hit.position = point;
        if (const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>()) {
            hit.layer = sprite->SortingLayer();
            hit.order = sprite->SortingOrder();
        }
        // Negated because IsAbove puts the greater depth on top: z = -1 becomes 1 and beats z = 0.
        hit.depth = -object.Transform().Position().z;
        hit.hierarchy = HierarchyPath::Of(object);
        out.push_back(std::move(hit));
    }
}

}  // namespace engine
