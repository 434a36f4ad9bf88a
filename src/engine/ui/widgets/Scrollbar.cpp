/*
 * Converts a 0..1 value and a handle size into the handle's anchors on its parent, the track, and
 * converts pointer positions back into a value. Presses on the track and drags run through
 * FollowPointer into Set, which clamps, snaps, moves the handle and only then notifies. A press
 * has to precede the drag, because it records in grab_ the offset that FollowPointer subtracts.
 */
#include "engine/ui/widgets/Scrollbar.h"

#include "engine/input/PointerEvent.h"
#include "engine/types/Fields.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Base<Selectable>();
    type.Field("handleRect", &Scrollbar::handleRect, Optional);
    type.Field("direction", &Scrollbar::direction, Optional);
    type.Field("value", &Scrollbar::value, Optional);
    type.Field("size", &Scrollbar::size, Optional);
    type.Field("numberOfSteps", &Scrollbar::numberOfSteps, Optional);
    type.Field("onValueChanged", &Scrollbar::onValueChanged, Optional);
    type.Method("SetValue", &Scrollbar::SetValue);
}

int Scrollbar::Axis() const {
    return direction == ScrollbarDirection::LeftToRight ||
                   direction == ScrollbarDirection::RightToLeft
               ? 0
               : 1;
}

bool Scrollbar::Reversed() const {
    return direction == ScrollbarDirection::RightToLeft ||
           direction == ScrollbarDirection::TopToBottom;
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::SetSize(float s) {
    size = std::clamp(s, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    v = std::clamp(v, 0.0f, 1.0f);
    // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. Skipping counts below 2 also avoids dividing
    // by zero at 1.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    // Ends the loop when a listener writes the same value back, since value is stored before the
    // listeners run.
    if (v == value) return;
    value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Scrollbar::UpdateVisuals() {
    SceneObject* handle = handleRect.TryGet();
    if (!handle) return;
    const int axis = Axis();
    // The handle travels only the part of the bar it does not cover: value 0.25 and size 0.2 give
    // 0.2..0.4, or 0.6..0.8 when reversed.
    float start = value * (1.0f - size);
    if (Reversed()) start = 1.0f - start - size;
    glm::vec2 lo = handle->Transform().AnchorMin(), hi = handle->Transform().AnchorMax();
    lo[axis] = start;
    hi[axis] = start + size;
    handle->Transform().SetAnchorMin(lo);
    handle->Transform().SetAnchorMax(hi);
}

void Scrollbar::FollowPointer(const PointerEvent& event) {
    SceneObject* handle = handleRect.TryGet();
    if (!handle || !handle->Parent()) return;
    const engine::Transform& track = handle->Parent()->Transform();
    const Rect r = track.LocalRect();
    const int axis = Axis();
    const float length = r.Size()[axis];
    const float free = length * (1.0f - size);
    // A handle filling the whole track has nowhere to go, and the division below would be by zero.
    if (free <= 0.0f) return;
    const glm::vec2 local = glm::vec2(track.InverseTransformPoint({event.position, 0.0f}));
    // Inverse of UpdateVisuals, working from the handle's centre. On a track from 0 to 200 with
    // size 0.2, a pointer at 120 gives (120 - 20) / 160 = 0.625.
    float v = (local[axis] - grab_ - r.min[axis] - length * size * 0.5f) / free;
    if (Reversed()) v = 1.0f - v;
    SetValue(v);
}

void Scrollbar::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // Cleared before the early return, so that an offset from an earlier press does not shift this
    // one.
    grab_ = 0.0f;
    SceneObject* handle = handleRect.TryGet();
    if (!handle || !handle->Parent() || !IsInteractable()) return;
    // Grabbing the handle keeps it under the finger; pressing the track jumps there.
    const engine::Transform& h = handle->Transform();
    const glm::vec2 onHandle = glm::vec2(h.InverseTransformPoint({event.position, 0.0f}));
    if (h.LocalRect().Contains(onHandle)) {
        grab_ = (onHandle - h.LocalRect().Center())[Axis()];
    } else {
        FollowPointer(event);
    }
}

void Scrollbar::OnBeginDrag(PointerEvent&) {}

void Scrollbar::OnDrag(PointerEvent& event) {
    if (IsInteractable()) FollowPointer(event);
}

}  // namespace engine
