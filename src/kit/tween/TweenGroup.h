// Runs several tweens in step: the group's own timing makes one factor per update and hands it to
// every member, which turns it into its own value. Members' own durations, delays, play types,
// eases, curves and events are not used while they belong to a group.
#pragma once

#include "kit/tween/TweenBase.h"

#include <vector>

namespace kit {

class TweenGroup : public TweenValueBase<float> {
public:
    static void Describe(engine::Type<TweenGroup>& type);
    TweenGroup() { to = 1.0f; }

    bool autoFindOnCreate = true;
    std::vector<engine::Ref<TweenBase>> tweens;

    // Every tween on the group's object and its active descendants, the group itself left out.
    void FindTweenComponents();
    float Evaluate(float factor) const;
    void SetValue(float value) override;
    void TweenUpdate() override;
    void Reset() override;
    void OnCreate() override;

private:
    std::vector<TweenBase*> found_;
};

}  // namespace kit
