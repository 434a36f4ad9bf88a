/*
 * Each engine callback is turned into a call of the matching function, with the listener's object
 * as first argument. Drag and scroll events then go on to the scroll view, if one is set, after
 * the element's own handler has run.
 */
#include "kit/input/UIEventListener.h"

#include "engine/Runtime.h"

namespace kit {

void UIEventListener::Describe(engine::Type<UIEventListener>&) {}

// Repeated calls share one listener, and each event holds a single function, so assigning a
// handler replaces the one set before.
UIEventListener* UIEventListener::Get(engine::SceneObject& go) {
    if (auto* listener = go.GetComponent<UIEventListener>()) return listener;
    return go.AddComponent<UIEventListener>();
}

void UIEventListener::OnPointerClick(engine::PointerEvent& data) {
    Call(onClick, data);
    float t = static_cast<float>(engine::Runtime::Current().Clock().Now());
    // Clicks pair up: the click after a double click starts a new pair.
    if (t - lastClickTime_ < doubleClickiInterval_) {
        Call(onDoubleClick, data);
        // Clicks at 10.0, 10.3 and 10.5 s give one double click, at 10.3: the stored -1 puts the
        // third 11.5 s away. onClick still runs for all three, ahead of onDoubleClick.
        t = -1.0f;
    }
    lastClickTime_ = t;
}

void UIEventListener::Call(const UIBaseEventDelegate& handler) {
    if (!handler) return;
    // The data lives only for this call, so a handler must not keep a reference to it.
    BaseEventData data{engine::EventSystem::Current()};
    handler(Object(), data);
}

void UIEventListener::OnSelect() { Call(onSelect); }
void UIEventListener::OnUpdateSelected() { Call(onUpdateSelect); }
void UIEventListener::OnDeselect() { Call(onDeSelect); }

void UIEventListener::OnMove(AxisEventData& data) {
    if (onMove) onMove(Object(), data);
}

void UIEventListener::OnBeginDrag(engine::PointerEvent& data) {
    Call(onBeginDrag, data);
    // The view is looked up after the handler, so a handler that changes it with SetScrollRect
    // already redirects this event.
    if (engine::ScrollRect* view = scrollRect_.TryGet()) view->OnBeginDrag(data);
}

void UIEventListener::OnInitializePotentialDrag(engine::PointerEvent& data) {
    Call(onInitializePotentialDrag, data);
    if (engine::ScrollRect* view = scrollRect_.TryGet()) view->OnInitializePotentialDrag(data);
}

void UIEventListener::OnDrag(engine::PointerEvent& data) {
    Call(onDrag, data);
    if (engine::ScrollRect* view = scrollRect_.TryGet()) view->OnDrag(data);
}

void UIEventListener::OnEndDrag(engine::PointerEvent& data) {
    Call(onEndDrag, data);
    if (engine::ScrollRect* view = scrollRect_.TryGet()) view->OnEndDrag(data);
}

void UIEventListener::OnScroll(engine::PointerEvent& data) {
    Call(onScroll, data);
    if (engine::ScrollRect* view = scrollRect_.TryGet()) view->OnScroll(data);
}

}  // namespace kit
