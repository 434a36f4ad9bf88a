/*
 * Scrolls a content object behind a viewport by dragging, wheel, scrollbars and inertia. Pointer
 * events move the content at once, and OnLateFrame then adds gliding and the spring back to the
 * edge, measures the drag speed, and reports any movement to the scrollbars and onValueChanged.
 * Edges are judged in the viewport's local space: ContentBounds gives the content's rectangle
 * there, and CalculateOffset the correction that closes a gap. The scrollbars are linked both
 * ways, with updatingBars_ breaking the loop.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include "engine/input/PointerEvent.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/types/Fields.h"
#include "engine/ui/widgets/Scrollbar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Turns a pull past the edge into a smaller one that approaches viewSize but does not reach it,
// keeping the sign. A pull of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
float RubberDelta(float overStretching, float viewSize) {
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards target that arrives in about smoothTime.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below defined for a smoothTime of zero. dt must be above zero as well,
    // which OnLateFrame checks before it calls.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // A cheap approximation of exp(-x), which stays stable for long frames.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // True when the step reached or passed the target from either side. It then lands exactly
    // there with zero velocity, so the spring does not swing through.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = (result - target) / dt;
    }
    return result;
}

}  // namespace

void ScrollRect::Describe(Type<ScrollRect>& type) {
    type.Field("content", &ScrollRect::content, Optional);
    type.Field("viewport", &ScrollRect::viewport, Optional);
    type.Field("horizontal", &ScrollRect::horizontal, Optional);
    type.Field("vertical", &ScrollRect::vertical, Optional);
    type.Field("movementType", &ScrollRect::movementType, Optional);
    type.Field("elasticity", &ScrollRect::elasticity, Optional);
    type.Field("inertia", &ScrollRect::inertia, Optional);
    type.Field("decelerationRate", &ScrollRect::decelerationRate, Optional);
    type.Field("scrollSensitivity", &ScrollRect::scrollSensitivity, Optional);
    type.Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar, Optional);
    type.Field("verticalScrollbar", &ScrollRect::verticalScrollbar, Optional);
    type.Field("onValueChanged", &ScrollRect::onValueChanged, Optional);
    type.Method("StopMovement", &ScrollRect::StopMovement);
}

// Without a viewport of its own, the object itself serves as the view.
SceneObject& ScrollRect::Viewport() const {
    SceneObject* v = viewport.TryGet();
    return v ? *v : Object();
}

void ScrollRect::SetAxes(bool horizontalScroll, bool verticalScroll) {
    horizontal = horizontalScroll;
    vertical = verticalScroll;
}

void ScrollRect::OnEnable() {
    LinkScrollbar(horizontalScrollbar.TryGet(), 0, horizontalListener_);
    LinkScrollbar(verticalScrollbar.TryGet(), 1, verticalListener_);
    // Starting from the current position keeps the first late frame from reporting a move that did
    // not happen.
    previousPosition_ = ContentPosition();
    UpdateScrollbars();
}

void ScrollRect::OnDisable() {
    if (Scrollbar* bar = horizontalScrollbar.TryGet())
        bar->onValueChanged.RemoveListener(horizontalListener_);
    if (Scrollbar* bar = verticalScrollbar.TryGet())
        bar->onValueChanged.RemoveListener(verticalListener_);
    // The listeners capture this, so they are taken off while disabled; OnEnable adds new ones.
    // Drag and velocity are cleared too, so that no glide resumes later.
    horizontalListener_ = verticalListener_ = 0;
    dragging_ = false;
    velocity_ = {0.0f, 0.0f};
}

void ScrollRect::LinkScrollbar(Scrollbar* bar, int axis, int& listener) {
    if (!bar) return;
    listener = bar->onValueChanged.AddListener([this, axis](float value) {
        // Values that arrive while UpdateScrollbars is setting the bars come from the content
        // itself. Acting on them would move the content again and stop its glide.
        if (!updatingBars_) SetNormalized(value, axis);
    });
}

glm::vec2 ScrollRect::ContentPosition() const {
    SceneObject* c = content.TryGet();
    return c ? c->Transform().AnchoredPosition() : glm::vec2(0.0f);
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    SceneObject* c = content.TryGet();
    if (!c) return;
    // An axis that does not scroll keeps its present position, whatever the caller worked out for
    // it.
    if (!horizontal) position.x = c->Transform().AnchoredPosition().x;
    if (!vertical) position.y = c->Transform().AnchoredPosition().y;
    if (position != c->Transform().AnchoredPosition()) c->Transform().SetAnchoredPosition(position);
}

Rect ScrollRect::ViewBounds() const { return Viewport().Transform().LocalRect(); }

// Converts the world corners into the viewport's space and takes their bounding box, so a scaled
// or rotated content is still measured in the units of the view.
Rect ScrollRect::ContentBounds() const {
    SceneObject* c = content.TryGet();
    if (!c) return {};
    glm::vec3 corners[4];
    c->Transform().WorldCorners(corners);
    const engine::Transform& view = Viewport().Transform();
    Rect bounds{glm::vec2(std::numeric_limits<float>::max()),
                glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec3& corner : corners) {
        const glm::vec2 p = glm::vec2(view.InverseTransformPoint(corner));
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
    // Content smaller than the view counts as the view's size, grown about its pivot, so that it
    // rests where its pivot says.
    const glm::vec2 excess = ViewBounds().Size() - bounds.Size();
    // With a view 300 high, a content of 100 and pivot y 1, the missing 200 is all added below, so
    // the content rests at the top.
    const glm::vec2 pivot = c->Transform().Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] <= 0.0f) continue;
        bounds.min[axis] -= excess[axis] * pivot[axis];
        bounds.max[axis] += excess[axis] * (1.0f - pivot[axis]);
    }
    return bounds;
}

// Returns how far the content must still move, after a move by delta, to leave no gap at an edge.
// For a view of 0 to 100 and bounds of 20 to 220 it is -20. ContentBounds is at least as large as
// the view, so a gap can open on one side at a time and the else is enough.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted || !content) return offset;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        const float min = bounds.min[axis] + delta[axis];
        const float max = bounds.max[axis] + delta[axis];
        if (min > view.min[axis]) {
            offset[axis] = view.min[axis] - min;
        } else if (max < view.max[axis]) {
            offset[axis] = view.max[axis] - max;
        }
    }
    return offset;
}

// Gives 0 when the lower edges of view and content meet and 1 when the upper ones do. A view of 0
// to 100 over bounds of -50 to 250 hides 200, so the result is 50 / 200 = 0.25. Past an edge it
// leaves that range.
glm::vec2 ScrollRect::NormalizedPosition() const {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    glm::vec2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        if (hidden <= 0.0f) {
            // With nothing hidden the division has no meaning, so the answer is one end or the
            // other.
            result[axis] = view.min[axis] > bounds.min[axis] ? 1.0f : 0.0f;
        } else {
            result[axis] = (view.min[axis] - bounds.min[axis]) / hidden;
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalized(position.x, 0);
    SetNormalized(position.y, 1);
}

// The reverse of NormalizedPosition: 0.25 with 200 hidden puts the content's lower edge 50 below
// the view's. It writes the transform directly, so it also moves an axis whose scrolling is off.
// previousPosition_ is left alone, so that the next OnLateFrame notices the move and invokes
// onValueChanged.
void ScrollRect::SetNormalized(float value, int axis) {
    SceneObject* c = content.TryGet();
    if (!c) return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    const float wantedMin = view.min[axis] - value * hidden;
    glm::vec2 position = c->Transform().AnchoredPosition();
    const float moved = position[axis] + wantedMin - bounds.min[axis];
    // Ignores tiny differences, which also leaves the velocity untouched.
    if (std::abs(moved - position[axis]) < 0.01f) return;
    position[axis] = moved;
    c->Transform().SetAnchoredPosition(position);
    velocity_[axis] = 0.0f;
    UpdateScrollbars();
}

// Pointer travel is measured in the viewport's space, so the content keeps up with the pointer
// when the UI is scaled.
glm::vec2 ScrollRect::LocalPointer(const PointerEvent& event) const {
    return glm::vec2(Viewport().Transform().InverseTransformPoint({event.position, 0.0f}));
}

// Stops a running glide before the drag itself begins.
void ScrollRect::OnInitializePotentialDrag(PointerEvent&) { velocity_ = {0.0f, 0.0f}; }

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    if (!IsActiveAndEnabled()) return;
    pointerStart_ = LocalPointer(event);
    contentStart_ = ContentPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEvent& event) {
    if (!dragging_ || !IsActiveAndEnabled()) return;
    // Worked out from the start of the drag rather than from the last event, so rounding does not
    // build up and the resistance depends on the full pull.
    glm::vec2 position = contentStart_ + (LocalPointer(event) - pointerStart_);
    // Past an edge, an elastic view follows the finger less and less.
    const glm::vec2 offset = CalculateOffset(position - ContentPosition());
    // Brings the content back to the edge; an elastic view then lets part of the pull through
    // again. Pulled 100 too far in a view of 200, the offset is -100 and the content ends about 43
    // past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const glm::vec2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
        }
    }
    SetContentPosition(position);
}

// The velocity measured during the drag stays, and OnLateFrame carries on from it.
void ScrollRect::OnEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEvent& event) {
    if (!IsActiveAndEnabled() || !content) return;
    glm::vec2 delta = event.scrollDelta;
    delta.y = -delta.y;  // the wheel up shows what lies above
    if (vertical && !horizontal) {
        // With one scrolling axis, the stronger wheel direction drives it, so a sideways wheel can
        // scroll a vertical list: (3, -1) becomes (0, 3).
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    } else if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    glm::vec2 position = ContentPosition() + delta * scrollSensitivity;
    // An elastic view may be scrolled past its edge here; OnLateFrame springs it back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - ContentPosition());
    SetContentPosition(position);
}

void ScrollRect::OnLateFrame() {
    if (!content) return;
    const float dt = Object().OwnerScene().Clock().UnscaledDeltaTime();
    // The steps below divide by dt, so a frame without time is skipped.
    if (dt <= 0.0f) return;
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    glm::vec2 position = ContentPosition();
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                // The target is the edge. The spring takes over the glide's velocity, so a fast
                // throw runs past the edge a little before it turns back.
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis],
                                            velocity_[axis], elasticity, dt);
                if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.5, a speed of 100 falls to 50. The cut below 1 ends a glide that would
                // otherwise fade without stopping.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            position += CalculateOffset(position - ContentPosition());
        }
        SetContentPosition(position);
    }
    // Read again, because SetContentPosition may have held an axis in place.
    position = ContentPosition();
    if (dragging_ && inertia) {
        const glm::vec2 measured = (position - previousPosition_) / dt;
        // Moves the velocity part of the way to the measured speed, so one jerky frame does not
        // decide the throw. At a dt of 0.02 it closes 20 percent of the gap; from 0.1 up it takes
        // the measured speed whole.
        velocity_ += (measured - velocity_) * std::min(dt * 10.0f, 1.0f);
    }
    if (position != previousPosition_) {
        UpdateScrollbars();
        onValueChanged.Invoke(NormalizedPosition());
        // Stores the position read before the callback, so a move made by a listener is reported
        // in the next frame.
        previousPosition_ = position;
    }
}

void ScrollRect::UpdateScrollbars() {
    if (!content) return;
    // Stays set until both bars are written, so their listeners ignore these changes.
    updatingBars_ = true;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const glm::vec2 normalized = NormalizedPosition();
    Scrollbar* bars[2] = {horizontalScrollbar.TryGet(), verticalScrollbar.TryGet()};
    for (int axis = 0; axis < 2; ++axis) {
        if (!bars[axis]) continue;
        // The handle shows the visible share: a view of 100 over content of 300 gives a third.
        // Empty bounds fill the bar instead of dividing by zero.
        const float size = bounds.Size()[axis] > 0.0f
                               ? std::clamp(view.Size()[axis] / bounds.Size()[axis], 0.0f, 1.0f)
                               : 1.0f;
        bars[axis]->SetSize(size);
        bars[axis]->SetValue(normalized[axis]);
    }
    updatingBars_ = false;
}

}  // namespace engine
