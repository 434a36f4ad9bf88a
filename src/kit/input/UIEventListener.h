// Hands every pointer, selection, move and drag callback of a UI element to a function, so that
// code can react to an element's clicks and drags without a component of its own. It tells
// double clicks, passes drags and scrolls on to a scroll view (an element inside a list still
// scrolls the list), and can pass an event on to what lies under the pointer.
#pragma once

#include "engine/input/EventSystem.h"
#include "engine/input/Events.h"
#include "engine/input/Handlers.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "engine/types/Type.h"
#include "engine/ui/widgets/ScrollRect.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace kit {

struct BaseEventData {
    engine::EventSystem* eventSystem = nullptr;
};

// A navigation move (keys or pad).
struct AxisEventData {
    glm::vec2 moveVector{0.0f};
};

class UIEventListener : public engine::Component,
                        public engine::PointerClickHandler,
                        public engine::PointerDownHandler,
                        public engine::PointerEnterHandler,
                        public engine::PointerExitHandler,
                        public engine::PointerUpHandler,
                        public engine::SelectHandler,
                        public engine::UpdateSelectedHandler,
                        public engine::DeselectHandler,
                        public engine::DropHandler,
                        public engine::BeginDragHandler,
                        public engine::InitializePotentialDragHandler,
                        public engine::DragHandler,
                        public engine::EndDragHandler,
                        public engine::ScrollHandler {
public:
    static void Describe(engine::Type<UIEventListener>& type);

    // Each receives the listener's own object first. An empty one is skipped.
    using UIPointerEventDelegate = std::function<void(engine::SceneObject&, engine::PointerEvent&)>;
    using UIBaseEventDelegate = std::function<void(engine::SceneObject&, BaseEventData&)>;
    using UIAxisEventDelegate = std::function<void(engine::SceneObject&, AxisEventData&)>;

    UIPointerEventDelegate onClick;
    UIPointerEventDelegate onDoubleClick;
    UIPointerEventDelegate onDown;
    UIPointerEventDelegate onEnter;
    UIPointerEventDelegate onExit;
    UIPointerEventDelegate onUp;
    UIBaseEventDelegate onSelect;
    UIBaseEventDelegate onUpdateSelect;
    UIBaseEventDelegate onDeSelect;
    UIPointerEventDelegate onDrag;
    UIPointerEventDelegate onInitializePotentialDrag;
    UIPointerEventDelegate onBeginDrag;
    UIPointerEventDelegate onEndDrag;
    UIPointerEventDelegate onDrop;
    UIPointerEventDelegate onScroll;
    UIAxisEventDelegate onMove;

    // The listener on go, added when it has none.
    static UIEventListener* Get(engine::SceneObject& go);
    engine::Transform& Rect() { return Transform(); }
    // The scroll view that also gets this element's drags and scrolls; nullptr clears it.
    virtual void SetScrollRect(engine::ScrollRect* scrollView) { scrollRect_ = scrollView; }

    void OnPointerClick(engine::PointerEvent& data) override;
    void OnPointerDown(engine::PointerEvent& data) override { Call(onDown, data); }
    void OnPointerEnter(engine::PointerEvent& data) override { Call(onEnter, data); }
    void OnPointerExit(engine::PointerEvent& data) override { Call(onExit, data); }
    void OnPointerUp(engine::PointerEvent& data) override { Call(onUp, data); }
    void OnSelect() override;
    void OnUpdateSelected() override;
    void OnDeselect() override;
    void OnDrop(engine::PointerEvent& data) override { Call(onDrop, data); }
    // The event system sends no moves yet; code that reads keys can.
    virtual void OnMove(AxisEventData& data);
    void OnBeginDrag(engine::PointerEvent& data) override;
    void OnInitializePotentialDrag(engine::PointerEvent& data) override;
    void OnDrag(engine::PointerEvent& data) override;
    void OnEndDrag(engine::PointerEvent& data) override;
    void OnScroll(engine::PointerEvent& data) override;

    // Sends an event of handler kind H to the elements under the pointer, the one it was
    // delivered to left out; with onlyOne, to the first that handles it.
    template <class H, class F>
    static void PassEvent(engine::PointerEvent& data, F&& function, bool onlyOne) {
        PassEvent<H, engine::Component>(data, function, onlyOne, nullptr);
    }
    // Only to elements that have a C, which the callback then receives.
    template <class H, class C, class F>
    static void PassEvent(engine::PointerEvent& data, F&& function, bool onlyOne,
                          const std::function<void(C&)>& callback) {
        engine::EventSystem* system = engine::EventSystem::Current();
        if (!system) return;
        const std::vector<engine::RaycastHit> hits = system->RaycastAll(data.position);
        const engine::SceneObject* current = data.currentHit.object.TryGet();
        for (const engine::RaycastHit& hit : hits) {
            engine::SceneObject* object = hit.object.TryGet();
            if (!object || object == current) continue;
            C* component = object->GetComponent<C>();
            if (!component) continue;
            if (!engine::Events::Execute<H>(object, function)) continue;
            if (callback) callback(*component);
            if (onlyOne) return;
        }
    }

private:
    void Call(const UIPointerEventDelegate& handler, engine::PointerEvent& data) {
        if (handler) handler(Object(), data);
    }
    void Call(const UIBaseEventDelegate& handler);

    engine::Ref<engine::ScrollRect> scrollRect_;
    float lastClickTime_ = -1.0f;
    float doubleClickiInterval_ = 0.5f;
};

}  // namespace kit
