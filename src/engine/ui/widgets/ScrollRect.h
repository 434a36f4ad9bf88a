// A view onto content larger than itself: dragged or wheeled, it moves the content, keeps coasting
// after a fling and slows by the deceleration rate each second, and either springs back past the
// edges (elastic) or stops at them (clamped). Scroll bars follow and can drive it.
#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Signal.h"

#include <glm/glm.hpp>

namespace engine {

template <class T>
class Type;
class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    static void Describe(Type<ScrollRect>& type);

    SceneObject* Content() const { return content.TryGet(); }
    void SetContent(SceneObject* object) { content = object; }
    SceneObject& Viewport() const;
    void SetViewport(SceneObject* object) { viewport = object; }
    void SetAxes(bool horizontalScroll, bool verticalScroll);
    void SetMovementType(MovementType type) { movementType = type; }
    void SetInertia(bool on) { inertia = on; }
    float DecelerationRate() const { return decelerationRate; }
    void SetDecelerationRate(float rate) { decelerationRate = rate; }
    void SetScrollSensitivity(float pixelsPerStep) { scrollSensitivity = pixelsPerStep; }

    // 0..1 on each axis: 0 is the left or bottom end, 1 the right or top end.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalized(value, 1); }
    glm::vec2 Velocity() const { return velocity_; }
    void SetVelocity(glm::vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {0.0f, 0.0f}; }
    bool IsDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    Signal<glm::vec2> onValueChanged;

private:
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // How far the content must move so that it covers the view, after moving it by delta.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    glm::vec2 ContentPosition() const;
    void SetContentPosition(glm::vec2 position);
    void SetNormalized(float value, int axis);
    glm::vec2 LocalPointer(const PointerEvent& event) const;
    void UpdateScrollbars();
    void LinkScrollbar(Scrollbar* bar, int axis, int& listener);

    Ref<SceneObject> content;
    Ref<SceneObject> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 60.0f;  // design pixels per wheel step
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    glm::vec2 velocity_{0.0f};
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 previousPosition_{0.0f};
    bool dragging_ = false;
    bool updatingBars_ = false;
    int horizontalListener_ = 0;
    int verticalListener_ = 0;
};

}  // namespace engine
