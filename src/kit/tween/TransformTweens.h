// Tweens that move, turn and scale their target, through a list of positions, or between the
// poses of two reference objects. Rotations interpolate each Euler angle like any vector, except
// in TweenTransfrom, which turns each axis the shorter way.
#pragma once

#include "kit/tween/TweenKinds.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Curve.h"

#include <optional>

namespace kit {

// Copies the pose of one transform onto another: world or local position and rotation, and
// always the local scale.
void CopyTrans(engine::Transform& to, const engine::Transform& from, bool worldSpace);
glm::vec3 EulerAngles(const engine::Transform& transform, bool worldSpace);
void SetEulerAngles(engine::Transform& transform, glm::vec3 degrees, bool worldSpace);

class TweenPosition : public TweenVector3Base<engine::Transform> {
public:
    static void Describe(engine::Type<TweenPosition>& type);
    static TweenPosition* Begin(engine::SceneObject& go, glm::vec3 to, float duration,
                                const std::optional<engine::Curve>& curve = std::nullopt,
                                bool isWorldSpace = false);

    bool worldSpace = false;

    void SetValue(glm::vec3 value) override;
    void SetNowFrom() override { from = Current(); }
    void SetNowTo() override { to = Current(); }

protected:
    glm::vec3 Current();
    void Write(glm::vec3 value);
};

// Each axis of the position multiplied by its own curve at the factor.
class TweenPositionXYZ : public TweenPosition {
public:
    static void Describe(engine::Type<TweenPositionXYZ>& type);

    engine::Curve curveX = OneCurve();
    engine::Curve curveY = OneCurve();
    engine::Curve curveZ = OneCurve();

    void SetValue(glm::vec3 value) override;

    // Keys (0, 1) and (1, 1), both with tangents 1.
    static engine::Curve OneCurve();
};

class TweenRotation : public TweenVector3Base<engine::Transform> {
public:
    static void Describe(engine::Type<TweenRotation>& type);
    static TweenRotation* Begin(engine::SceneObject& go, glm::vec3 to, float duration,
                                bool isWorldSpace = false);

    bool worldSpace = false;

    void SetValue(glm::vec3 value) override;
    void SetNowFrom() override { from = EulerAngles(*TweenComponent(), worldSpace); }
    void SetNowTo() override { to = EulerAngles(*TweenComponent(), worldSpace); }
};

class TweenScale : public TweenVector3Base<engine::Transform> {
public:
    static void Describe(engine::Type<TweenScale>& type);
    static TweenScale* Begin(engine::SceneObject& go, glm::vec3 to, float duration);

    void SetValue(glm::vec3 value) override { TweenComponent()->SetLocalScale(value); }
    void SetNowFrom() override { from = TweenComponent()->LocalScale(); }
    void SetNowTo() override { to = TweenComponent()->LocalScale(); }
};

class TweenScaleXYZ : public TweenScale {
public:
    static void Describe(engine::Type<TweenScaleXYZ>& type);

    engine::Curve curveX = TweenPositionXYZ::OneCurve();
    engine::Curve curveY = TweenPositionXYZ::OneCurve();
    engine::Curve curveZ = TweenPositionXYZ::OneCurve();

    void SetValue(glm::vec3 value) override;
};

// Through a list of positions.
class TweenQueuePositon : public TweenQueueVector3Base<engine::Transform> {
public:
    static void Describe(engine::Type<TweenQueuePositon>& type);

    bool worldSpace = false;

    void SetValue(glm::vec3 value) override;
    // Appends where the tween's own object stands, for laying out the list.
    virtual void InsertPos();
};

// Between the poses of two reference objects, From and To.
class TweenTransfrom
    : public TweenComponentBase<engine::Ref<engine::SceneObject>, engine::Transform> {
public:
    static void Describe(engine::Type<TweenTransfrom>& type);

    bool worldSpace = false;

    void TweenUpdate() override { SetValue(Factor()); }
    // Copies the pose of value onto the target.
    void SetValue(engine::Ref<engine::SceneObject> value) override;
    // Positions and scales interpolate clamped; angles turn the shorter way.
    virtual void SetValue(float value);
    // There is no single value between two poses.
    engine::Ref<engine::SceneObject> Evaluate(float factor) override;
    void SetNowFrom() override;
    void SetNowTo() override;
    void SetFromNow() override { SetValue(from); }
    void SetToNow() override { SetValue(to); }
};

}  // namespace kit
