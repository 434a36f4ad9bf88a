// A bar whose handle shows which part of a scroll view is in sight, and scrolls it when dragged.
// value runs 0..1 along the bar; size is the handle's share of the bar.
#pragma once

#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/Signal.h"

namespace engine {

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Selectable, public BeginDragHandler, public DragHandler {
public:
    static void Describe(Type<Scrollbar>& type);

    float Value() const { return value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float Size() const { return size; }
    void SetSize(float s);
    int NumberOfSteps() const { return numberOfSteps; }
    // 0 or 1 for a vertical bar, 0 for a horizontal one.
    int Axis() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEnable() override;

    Signal<float> onValueChanged;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FollowPointer(const PointerEvent& event);
    bool Reversed() const;

    Ref<SceneObject> handleRect;
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    float value = 0.0f;
    float size = 0.2f;
    int numberOfSteps = 0;
    float grab_ = 0.0f;
};

}  // namespace engine
