/*
 * Maps a value in a range to a 0..1 position along a track and back, and places the fill and
 * handle by their anchors. Pointer input becomes a normalized position in FollowPointer, then a
 * value, and ends in Set, which clamps, stores, redraws and then notifies. A press records
 * grabOffset_, which the following drags subtract.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/input/PointerEvent.h"
#include "engine/types/Fields.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::Describe(Type<Slider>& type) {
    type.Base<Selectable>();
    type.Field("minValue", &Slider::minValue, Optional);
    type.Field("maxValue", &Slider::maxValue, Optional);
    type.Field("wholeNumbers", &Slider::wholeNumbers, Optional);
    type.Field("value", &Slider::value, Optional);
    type.Field("direction", &Slider::direction, Optional);
    type.Field("fillRect", &Slider::fillRect, Optional);
    type.Field("handleRect", &Slider::handleRect, Optional);
    type.Field("onValueChanged", &Slider::onValueChanged, Optional);
    type.Method("SetValue", &Slider::SetValue);
}

int Slider::Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft
               ? 0
               : 1;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::Clamp(float v) const {
    // The bounds are sorted first because std::clamp needs them in order, and a range may run
    // downwards, such as 20 to 10.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
    // A range of zero width would divide zero by zero. Downward ranges work: 15 in 20..10 gives -5
    // / -10 = 0.5.
    if (minValue == maxValue) return 0.0f;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * normalized);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    Set(value, true);
    // Needed even when the value survives the new range, as Set then returns early although the
    // position has changed: 5 sits at 0.5 in 0..10 but at 0.25 in 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    Set(value, true);
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The field can be filled without passing through Set, so it is brought into range here,
    // without telling listeners.
    value = Clamp(value);
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    // Rounding makes many small drags end on the same value; those neither redraw nor notify.
    if (v == value) return;
    value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = NormalizedValue();
    if (SceneObject* fill = fillRect.TryGet()) {
        engine::Transform& t = fill->Transform();
        // The fill covers the full track across the axis and grows from the start: at 0.3 it spans
        // 0..0.3, or 0.7..1 when reversed.
        glm::vec2 lo(0.0f), hi(1.0f);
        if (Reversed()) {
            lo[axis] = 1.0f - n;
        } else {
            hi[axis] = n;
        }
        t.SetAnchorMin(lo);
        t.SetAnchorMax(hi);
    }
    if (SceneObject* handle = handleRect.TryGet()) {
        engine::Transform& t = handle->Transform();
        glm::vec2 lo = t.AnchorMin(), hi = t.AnchorMax();
        // Both anchors meet at one point on the axis, while those across it keep their authored
        // values.
        lo[axis] = hi[axis] = Reversed() ? 1.0f - n : n;
        t.SetAnchorMin(lo);
        t.SetAnchorMax(hi);
    }
}

void Slider::FollowPointer(const PointerEvent& event) {
    // The track is the handle's parent, else the fill's parent, else the slider itself.
    SceneObject* track = &Object();
    if (handleRect && handleRect->Parent()) {
        track = handleRect->Parent();
    } else if (fillRect && fillRect->Parent()) {
        track = fillRect->Parent();
    }
    const engine::Transform& t = track->Transform();
    const Rect r = t.LocalRect();
    const int axis = Axis();
    const glm::vec2 local =
        glm::vec2(t.InverseTransformPoint({event.position, 0.0f})) - grabOffset_;
    const float size = r.Size()[axis];
    if (size <= 0.0f) return;
    // On a track from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    // In a range of 0..10 that is 7.5, which whole numbers round to 8.
    float n = std::clamp((local[axis] - r.min[axis]) / size, 0.0f, 1.0f);
    if (Reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) return;
    grabOffset_ = {0.0f, 0.0f};
    // Pressed on the handle, the value keeps its place under the finger instead of jumping.
    if (SceneObject* handle = handleRect.TryGet()) {
        const engine::Transform& h = handle->Transform();
        const glm::vec2 onHandle = glm::vec2(h.InverseTransformPoint({event.position, 0.0f}));
        if (h.LocalRect().Contains(onHandle) && handle->Parent()) {
            const engine::Transform& track = handle->Parent()->Transform();
            // Pointer and handle centre are both converted to the track's space, where
            // FollowPointer subtracts the offset. Pressed 6 units right of centre, the offset is
            // 6, and a drag that has not moved yet yields the centre again.
            grabOffset_ = glm::vec2(track.InverseTransformPoint({event.position, 0.0f})) -
                          glm::vec2(track.InverseTransformPoint(
                              h.TransformPoint(glm::vec3(h.LocalRect().Center(), 0.0f))));
            return;
        }
    }
    FollowPointer(event);
}

void Slider::OnInitializePotentialDrag(PointerEvent&) {}

void Slider::OnDrag(PointerEvent& event) {
    // Checked on every drag event, because the control can be switched off while it is held.
    if (!IsInteractable()) return;
    FollowPointer(event);
}

}  // namespace engine
