/*
 * Advances one shared factor and pushes it through the member tweens. OnCreate gathers the members
 * before marking them as grouped; after that each TweenUpdate computes the group's value and
 * SetValue hands it on.
 */
#include "kit/tween/TweenGroup.h"

#include <algorithm>

namespace kit {

void TweenGroup::Describe(engine::Type<TweenGroup>& type) {
    type.Base<TweenBase>();
    DescribeValues(type);
    type.Field("AutoFindOnCreate", &TweenGroup::autoFindOnCreate, engine::Optional);
    type.Field("Tweens", &TweenGroup::tweens, engine::Optional);
}

void TweenGroup::FindTweenComponents() {
    found_.clear();
    Object().GetComponentsInChildren(found_);
    tweens.clear();
    for (TweenBase* tween : found_) {
        // Without this test SetValue would call the group's own TweenUpdate and recurse without
        // end.
        if (tween != this) tweens.emplace_back(tween);
    }
}

float TweenGroup::Evaluate(float factor) const {
    return from + (to - from) * std::clamp(factor, 0.0f, 1.0f);
}

void TweenGroup::SetValue(float value) {
    for (const auto& member : tweens) {
        TweenBase* tween = member.TryGet();
        if (!tween) continue;
        // Set first, because the member's TweenUpdate evaluates from its stored factor.
        tween->SetNowFactor(value);
        tween->TweenUpdate();
    }
}

void TweenGroup::TweenUpdate() {
    Factor();
    SetValue(Evaluate(NowFactor()));
}

void TweenGroup::Reset() {
    TweenValueBase::Reset();
    from = 0.0f;
    // The base reset leaves 0 here, which would hold every member at factor 0.
    to = 1.0f;
    FindTweenComponents();
}

void TweenGroup::OnCreate() {
    TweenValueBase::OnCreate();
    if (autoFindOnCreate) FindTweenComponents();
    for (const auto& member : tweens) {
        if (TweenBase* tween = member.TryGet()) tween->SetInGroup(true);
    }
}

}  // namespace kit
