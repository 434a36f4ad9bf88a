/*
 * Carries a drag from the first pointer event to the drop. The handlers only record the pointer
 * and its position, and the frame step eases the object toward it. Every ending goes through
 * EndDrag, which tells the listener, looks for a target under the pointer and then clears the
 * shared pointer. That pointer is kept in a runtime service, so it is shared by all draggables.
 */
#include "ui/scene/DragDrop.h"

#include "framework/events/EventManager.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/types/TypeRegistry.h"

#include <glm/geometric.hpp>

#include <stdexcept>

namespace engine {

// Splits at the first dot: "GameStateEvent.OnEarnMoney" gives the type "GameStateEvent" and the
// value "OnEarnMoney". Text with no dot, or with nothing on one side of it, fails and leaves value
// untouched.
bool FieldCodec<framework::EventItem>::Parse(framework::EventItem& value, std::string_view text,
                                             FieldContext& context) {
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == text.size()) {
        context.Fail("an event is 'EventType.Value'");
        return false;
    }
    value =
        framework::EventItem(std::string(text.substr(0, dot)), std::string(text.substr(dot + 1)));
    return true;
}

}  // namespace engine

namespace ui {
namespace {

struct DragState {
    const engine::PointerEvent* pointer = nullptr;
};

DragState& Drag() { return engine::Runtime::Current().Service<DragState>(); }

}  // namespace

// Disabled components are passed over, so switching off a target lets a later one on the same
// object take the drop.
IDropable* FindDropable(engine::SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->Alive() || !component->IsActiveAndEnabled()) continue;
        if (auto* target = dynamic_cast<IDropable*>(component.get())) return target;
    }
    return nullptr;
}

void DragableComponent::Describe(engine::Type<DragableComponent>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("owner", &DragableComponent::owner, engine::Optional);
    type.Field("active", &DragableComponent::active, engine::Optional);
    type.Field("speed", &DragableComponent::speed, engine::Optional);
}

const engine::PointerEvent* DragableComponent::currentEventData() { return Drag().pointer; }

void DragableComponent::OnBeginDrag(engine::PointerEvent& event) {
    // active is tested only here, so clearing it during a drag does not stop that drag.
    if (!active || IsDraging) return;
    IsDraging = true;
    // Zero means that no position has arrived yet; OnFrame leaves the object where it is until
    // OnDrag supplies one.
    curpos = glm::vec3(0.0f);
    if (onBeginDrag) onBeginDrag();
    Drag().pointer = &event;
}

void DragableComponent::OnDrag(engine::PointerEvent& event) {
    if (!IsDraging) return;
    Drag().pointer = &event;
    curpos = glm::vec3(event.position, 0.0f);
}

void DragableComponent::OnFrame() {
    if (!IsDraging || curpos == glm::vec3(0.0f)) return;
    // The object covers a share of the remaining distance each frame: at speed 20 and 60 frames a
    // second, about a third. The cap matters for frames longer than 0.05 seconds, which would
    // otherwise carry it past the pointer.
    const float t = std::min(1.0f, Object().OwnerScene().Clock().DeltaTime() * speed);
    const glm::vec3 at = Transform().Position();
    Transform().SetPosition(at + (curpos - at) * t);
}

void DragableComponent::OnEndDrag(engine::PointerEvent& event) { EndDrag(&event); }

void DragableComponent::EndDrag(const engine::PointerEvent* pointer) {
    if (!IsDraging) return;
    // Cleared before the callback and the drop, so if either disables this object, the EndDrag
    // call from OnDisable returns at once. The shared pointer is cleared last, so both can still
    // read it through currentEventData.
    IsDraging = false;
    if (onEndDrag) onEndDrag();
    if (pointer) DropAt(*pointer);
    Drag().pointer = nullptr;
}

void DragableComponent::OnDisable() {
    // A snack hidden mid-drag ends its drag without a drop.
    EndDrag(nullptr);
    GameBehaviour::OnDisable();
}

void DragableComponent::DropAt(const engine::PointerEvent& pointer) {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return;
    engine::SceneObject* dropped = owner ? owner.TryGet() : &Object();
    for (const engine::RaycastHit& hit : events->RaycastAll(pointer.position)) {
        engine::SceneObject* object = hit.object.TryGet();
        // The dragged object's own children lie under the pointer too and must not catch its drop.
        // Objects without a target are passed over, while a DropMask counts as a target and ends
        // the search.
        if (!object || object->Transform().IsChildOf(Transform())) continue;
        if (IDropable* target = FindDropable(*object)) {
            target->OnDrop(*dropped, &pointer);
            return;
        }
    }
}

void DropMask::Describe(engine::Type<DropMask>& type) { type.Base<framework::GameBehaviour>(); }

void DragingHandler::Describe(engine::Type<DragingHandler>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("eventItem", &DragingHandler::eventItem, engine::Optional);
    type.Field("dispatchEvent", &DragingHandler::dispatchEvent, engine::Optional);
}

// An empty type means no event was chosen. An invalid_argument from the dispatch is logged here,
// so it does not break off the drag that is ending.
bool DragingHandler::OnDrop(engine::SceneObject&, const engine::PointerEvent*) {
    if (!dispatchEvent || eventItem.type.empty()) return false;
    try {
        eventItem.Dispatch();
    } catch (const std::invalid_argument& unknown) {
        LogError(std::string("DragingHandler: ") + unknown.what());
    }
    return false;
}

}  // namespace ui
