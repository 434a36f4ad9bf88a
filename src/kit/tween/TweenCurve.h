// Moves its target along a smooth path through its points (a uniform Catmull-Rom spline whose
// segments share the factor range equally). Without world space the points are in the parent's
// space when the tween's object has a parent.
#pragma once

#include "kit/tween/TweenKinds.h"

namespace kit {

class TweenCurve : public TweenQueueVector3Base<engine::Transform> {
public:
    static void Describe(engine::Type<TweenCurve>& type);

    bool worldSpace = false;

    glm::vec3 Evaluate(float factor) override;
    void CurrentRange(float factor) override;
    float CurrentFactor(float factor) override;
    // Always the world position.
    void SetValue(glm::vec3 value) override;
    virtual void InsertPos();

    // The point of segment index at factor, with the missing neighbours reflected.
    glm::vec3 CaculateCurrentValue(int index, float factor) const;

    void TweenUpdate() override;
};

}  // namespace kit
