// Snacks move by dragging: a draggable follows the pointer smoothly and, on release, hands the
// drop to the first drop target under the pointer. Drop targets decide what a drop means.
#pragma once

#include "framework/behaviour/GameBehaviour.h"
#include "framework/events/EventManager.h"

#include "engine/input/Handlers.h"
#include "engine/input/PointerEvent.h"
#include "engine/types/Fields.h"

#include <functional>
#include <string>

namespace engine {
// An event chosen in scene data, authored as "EventType.Value" (GameStateEvent.OnEarnMoney).
template <>
struct FieldCodec<framework::EventItem> {
    static bool Parse(framework::EventItem& value, std::string_view text, FieldContext& context);
    static void Copy(framework::EventItem& to, const framework::EventItem& from, CloneMap&) {
        to = framework::EventItem(from.type, from.value);
    }
};
}  // namespace engine

namespace ui {

// Something a dragged object can be dropped on. The answer is not used; every target answers
// false, and the model raises its own refusals.
class IDropable {
public:
    virtual ~IDropable() = default;
    virtual bool OnDrop(engine::SceneObject& obj, const engine::PointerEvent* pointer) = 0;
};

class DragableComponent : public framework::GameBehaviour,
                          public engine::BeginDragHandler,
                          public engine::DragHandler,
                          public engine::EndDragHandler {
public:
    static void Describe(engine::Type<DragableComponent>& type);

    // The pointer of the drag in progress, or nullptr.
    static const engine::PointerEvent* currentEventData();

    engine::Ref<engine::SceneObject> owner;
    std::function<void()> onBeginDrag;
    std::function<void()> onEndDrag;
    bool active = true;
    float speed = 20.0f;
    glm::vec3 curpos{0.0f};
    bool IsDraging = false;

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;
    // Ends the drag; without pointer data nothing is dropped (a cancel).
    void EndDrag(const engine::PointerEvent* pointer);
    void OnFrame() override;
    void OnDisable() override;

private:
    void DropAt(const engine::PointerEvent& pointer);
};

// Swallows drops.
class DropMask : public framework::GameBehaviour, public IDropable {
public:
    static void Describe(engine::Type<DropMask>& type);
    bool OnDrop(engine::SceneObject&, const engine::PointerEvent*) override { return false; }
};

// Raises a configured event, without arguments, when something is dropped on it.
class DragingHandler : public framework::GameBehaviour, public IDropable {
public:
    static void Describe(engine::Type<DragingHandler>& type);
    framework::EventItem eventItem;
    bool dispatchEvent = true;
    bool OnDrop(engine::SceneObject& obj, const engine::PointerEvent* pointer) override;
};

// The first drop target on an object, or nullptr.
IDropable* FindDropable(engine::SceneObject& object);

}  // namespace ui
