/*
 * Moves a dragged sprite in two halves: the pointer events record where it should go, and OnFrame
 * eases it there. IsDraging, set at the start and cleared at the release, gates the movement. The
 * sorting saved at the start is put back at the release, before onEndDrag runs and the drop target
 * is looked for.
 */
#include "ui/scene/SpriteDrag.h"

#include "engine/input/EventSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Scene.h"
#include "engine/types/TypeRegistry.h"

#include <algorithm>

namespace ui {

void SpriteRenderDragable::Describe(engine::Type<SpriteRenderDragable>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("active", &SpriteRenderDragable::active, engine::Optional);
    type.Field("speed", &SpriteRenderDragable::speed, engine::Optional);
}

void SpriteRenderDragable::OnBeginDrag(engine::PointerEvent&) {
    // A second start during a drag would save the lifted sorting as the original one.
    if (!active || IsDraging) return;
    startPos = Transform().Position();
    IsDraging = true;
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
        sg = Sorting{renderer, renderer->SortingLayer(), renderer->SortingOrder()};
        auto& layers = engine::Runtime::Current().Service<engine::SortingLayers>();
        const auto drag = layers.Find("drag");
        renderer->SetSortingLayer(drag ? *drag : layers.Add("drag"));
        renderer->SetSortingOrder(100);
    }
    if (onBeginDrag) onBeginDrag();
}

void SpriteRenderDragable::OnDrag(engine::PointerEvent& event) {
    if (active) curpos = glm::vec3(event.position, 0.0f);
}

void SpriteRenderDragable::OnFrame() {
    // A zero curpos means that no pointer position has been stored yet; without the check the
    // sprite would drift towards the origin.
    if (!IsDraging || !active || curpos == glm::vec3(0.0f)) return;
    curpos.z = startPos.z;
    // Covers a share of the remaining way: at speed 20 a frame of 0.016 s moves 0.32 of it. The
    // cap makes frames of 0.05 s or longer land on the pointer, not beyond it.
    const float t = std::min(1.0f, Object().OwnerScene().Clock().DeltaTime() * speed);
    const glm::vec3 at = Transform().Position();
    Transform().SetPosition(at + (curpos - at) * t);
}

void SpriteRenderDragable::OnEndDrag(engine::PointerEvent& event) {
    if (!active || !IsDraging) return;
    curpos = glm::vec3(event.position, 0.0f);
    IsDraging = false;
    if (sg && sg->renderer) {
        sg->renderer->SetSortingLayer(sg->layer);
        sg->renderer->SetSortingOrder(sg->order);
    }
    sg.reset();
    if (onEndDrag) onEndDrag();
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return;
    for (const engine::RaycastHit& hit : events->RaycastAll(event.position)) {
        engine::SceneObject* object = hit.object.TryGet();
        // The dragged sprite can lie under the pointer itself, so hits on its own children are
        // passed over.
        if (!object || object->Transform().IsChildOf(Transform())) continue;
        if (IDropable* target = FindDropable(*object)) {
            target->OnDrop(Object(), &event);
            return;
        }
    }
}

}  // namespace ui
