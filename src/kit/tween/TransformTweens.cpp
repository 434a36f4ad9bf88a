/*
 * Writes tween values to the target's transform and sets up tweens from its present pose. Each
 * Begin reuses or adds the component, resets it, reads From off the object and plays. Values then
 * come in through SetValue, which for positions and rotations writes world or local space as
 * worldSpace says; the XYZ variants first multiply each axis by a curve. TweenTransfrom instead
 * takes the bare factor and blends two reference poses itself.
 */
#include "kit/tween/TransformTweens.h"

#include "engine/tween/Ease.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <stdexcept>

namespace kit {
namespace {

// Reusing the component keeps repeated Begin calls from stacking several tweens of one kind on an
// object, all writing the same property.
template <class T>
T* ExistingOrNew(engine::SceneObject& go) {
    if (T* existing = go.GetComponent<T>()) return existing;
    return go.AddComponent<T>();
}

glm::vec3 Position(const engine::Transform& transform, bool worldSpace) {
    return worldSpace ? transform.Position() : transform.LocalPosition();
}

}  // namespace

void CopyTrans(engine::Transform& to, const engine::Transform& from, bool worldSpace) {
    if (worldSpace) {
        to.SetPosition(from.Position());
        to.SetRotation(from.Rotation());
    } else {
        to.SetLocalPosition(from.LocalPosition());
        to.SetLocalRotation(from.LocalRotation());
    }
    // The scale is local in both modes, so under parents of different scale the two objects can
    // still differ in size.
    to.SetLocalScale(from.LocalScale());
}

glm::vec3 EulerAngles(const engine::Transform& transform, bool worldSpace) {
    if (!worldSpace) return transform.LocalEulerAngles();
    // glm returns radians and takes the middle angle from an arcsine, so that angle stays within
    // -90 to 90 degrees. A rotation set as (0, 120, 0) reads back as about (180, 60, 180): the
    // same orientation in other numbers.
    return glm::degrees(glm::eulerAngles(transform.Rotation()));
}

void SetEulerAngles(engine::Transform& transform, glm::vec3 degrees, bool worldSpace) {
    if (worldSpace) {
        transform.SetRotation(glm::quat(glm::radians(degrees)));
    } else {
        transform.SetLocalEulerAngles(degrees);
    }
}

// Positions.

void TweenPosition::Describe(engine::Type<TweenPosition>& type) {
    type.Base<TweenBase>();
    DescribeEvents(type);
    type.Field("WorldSpace", &TweenPosition::worldSpace, engine::Optional);
}

TweenPosition* TweenPosition::Begin(engine::SceneObject& go, glm::vec3 to, float duration,
                                    const std::optional<engine::Curve>& curve, bool isWorldSpace) {
    auto* tween = ExistingOrNew<TweenPosition>(go);
    // Reset comes first because it puts target, duration and curve back to defaults and would
    // overwrite what is set below.
    tween->Reset();
    tween->SetTarget(&go);
    tween->duration = duration;
    tween->from = Position(go.Transform(), isWorldSpace);
    tween->to = to;
    tween->worldSpace = isWorldSpace;
    if (curve) tween->curve = *curve;
    tween->Play();
    return tween;
}

glm::vec3 TweenPosition::Current() { return Position(*TweenComponent(), worldSpace); }

void TweenPosition::Write(glm::vec3 value) {
    if (worldSpace) {
        TweenComponent()->SetPosition(value);
    } else {
        TweenComponent()->SetLocalPosition(value);
    }
}

void TweenPosition::SetValue(glm::vec3 value) { Write(value); }

engine::Curve TweenPositionXYZ::OneCurve() {
    return engine::Curve({{0.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
}

void TweenPositionXYZ::Describe(engine::Type<TweenPositionXYZ>& type) {
    // The events and WorldSpace are described by TweenPosition, so only the curves are added here.
    type.Base<TweenPosition>();
    type.Field("CurveX", &TweenPositionXYZ::curveX, engine::Optional);
    type.Field("CurveY", &TweenPositionXYZ::curveY, engine::Optional);
    type.Field("CurveZ", &TweenPositionXYZ::curveZ, engine::Optional);
}

// The value arrives already interpolated, so the curves scale the whole coordinate and not the
// distance travelled: x = 4 with curveX at 0.5 is written as 2.
void TweenPositionXYZ::SetValue(glm::vec3 value) {
    const float f = NowFactor();
    Write(
        {value.x * curveX.Evaluate(f), value.y * curveY.Evaluate(f), value.z * curveZ.Evaluate(f)});
}

// Rotation and scale.

void TweenRotation::Describe(engine::Type<TweenRotation>& type) {
    type.Base<TweenBase>();
    DescribeEvents(type);
    type.Field("WorldSpace", &TweenRotation::worldSpace, engine::Optional);
}

TweenRotation* TweenRotation::Begin(engine::SceneObject& go, glm::vec3 to, float duration,
                                    bool isWorldSpace) {
    auto* tween = ExistingOrNew<TweenRotation>(go);
    tween->Reset();
    tween->SetTarget(&go);
    tween->duration = duration;
    // From is in degrees, and each angle is interpolated as a plain number: going from 350 to 10
    // passes through 180 rather than 0.
    tween->from = EulerAngles(go.Transform(), isWorldSpace);
    tween->to = to;
    tween->worldSpace = isWorldSpace;
    tween->Play();
    return tween;
}

void TweenRotation::SetValue(glm::vec3 value) {
    SetEulerAngles(*TweenComponent(), value, worldSpace);
}

void TweenScale::Describe(engine::Type<TweenScale>& type) {
    type.Base<TweenBase>();
    DescribeEvents(type);
}

TweenScale* TweenScale::Begin(engine::SceneObject& go, glm::vec3 to, float duration) {
    auto* tween = ExistingOrNew<TweenScale>(go);
    tween->Reset();
    tween->SetTarget(&go);
    tween->duration = duration;
    tween->from = go.Transform().LocalScale();
    tween->to = to;
    tween->Play();
    return tween;
}

void TweenScaleXYZ::Describe(engine::Type<TweenScaleXYZ>& type) {
    type.Base<TweenScale>();
    type.Field("CurveX", &TweenScaleXYZ::curveX, engine::Optional);
    type.Field("CurveY", &TweenScaleXYZ::curveY, engine::Optional);
    type.Field("CurveZ", &TweenScaleXYZ::curveZ, engine::Optional);
}

void TweenScaleXYZ::SetValue(glm::vec3 value) {
    const float f = NowFactor();
    TweenComponent()->SetLocalScale(
        {value.x * curveX.Evaluate(f), value.y * curveY.Evaluate(f), value.z * curveZ.Evaluate(f)});
}

// Through positions.

void TweenQueuePositon::Describe(engine::Type<TweenQueuePositon>& type) {
    type.Base<TweenBase>();
    DescribeQueue(type);
    type.Field("WorldSpace", &TweenQueuePositon::worldSpace, engine::Optional);
}

void TweenQueuePositon::SetValue(glm::vec3 value) {
    if (worldSpace) {
        TweenComponent()->SetPosition(value);
    } else {
        TweenComponent()->SetLocalPosition(value);
    }
}

// This stores a world position, which fits what SetValue writes when worldSpace is on.
void TweenQueuePositon::InsertPos() { params.push_back(Object().Transform().Position()); }

// Between two poses.

void TweenTransfrom::Describe(engine::Type<TweenTransfrom>& type) {
    type.Base<TweenBase>();
    DescribeEvents(type);
    type.Field("WorldSpace", &TweenTransfrom::worldSpace, engine::Optional);
}

void TweenTransfrom::SetValue(engine::Ref<engine::SceneObject> value) {
    if (value) CopyTrans(*TweenComponent(), value->Transform(), worldSpace);
}

void TweenTransfrom::SetValue(float value) {
    if (!from || !to) return;
    const engine::Transform& a = from->Transform();
    const engine::Transform& b = to->Transform();
    engine::Transform& target = *TweenComponent();
    // Positions and scales use the clamped value while angles get the raw one, so a factor beyond
    // 1 from an ease or curve can let the rotation alone overshoot.
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    const glm::vec3 ea = EulerAngles(a, worldSpace);
    const glm::vec3 eb = EulerAngles(b, worldSpace);
    // From 350 to 10 degrees the halfway angle lies at the 0 mark, not at 180.
    const glm::vec3 angles{engine::Ease::Clerp(ea.x, eb.x, value),
                           engine::Ease::Clerp(ea.y, eb.y, value),
                           engine::Ease::Clerp(ea.z, eb.z, value)};
    const glm::vec3 position = glm::mix(Position(a, worldSpace), Position(b, worldSpace), clamped);
    if (worldSpace) {
        target.SetPosition(position);
    } else {
        target.SetLocalPosition(position);
    }
    SetEulerAngles(target, angles, worldSpace);
    target.SetLocalScale(glm::mix(a.LocalScale(), b.LocalScale(), clamped));
}

// Playing does not come here, because TweenUpdate hands the factor straight to SetValue(float).
engine::Ref<engine::SceneObject> TweenTransfrom::Evaluate(float) {
    throw std::logic_error("TweenTransfrom has no single value to evaluate");
}

// This moves the From reference object itself to the target's pose, since the tween holds objects
// and not values; anything else that uses that object sees the move.
void TweenTransfrom::SetNowFrom() {
    if (from) CopyTrans(from->Transform(), *TweenComponent(), worldSpace);
}

void TweenTransfrom::SetNowTo() {
    if (to) CopyTrans(to->Transform(), *TweenComponent(), worldSpace);
}

}  // namespace kit
