/*
 * Drives a ClipPlayer from a state index and a table of bool values. A frame goes through Step,
 * which advances the player and then tests the current state's transitions; Play, a taken
 * transition and enabling all change state through Enter. values_ runs parallel to the
 * controller's parameters, so an index from FindParameter is used on it directly, and
 * SetController and OnEnable seed it from the defaults.
 */
#include "engine/fx/Animator.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/types/Fields.h"

#include <cmath>

namespace engine {

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::controller_, Optional);
    type.Field("speed", &Animator::speed_, Optional);
    type.Field("unscaledTime", &Animator::unscaledTime_, Optional);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    player_.Reset();
    if (!controller_) return;
    for (const auto& parameter : controller_->parameters) values_.push_back(parameter.second);
    // On an inactive or disabled animator the start is left to OnEnable, which enters the default
    // state itself.
    if (IsActiveAndEnabled()) Enter(controller_->defaultState, 0.0f);
}

bool Animator::GetBool(std::string_view parameter) const {
    auto index = controller_ ? controller_->FindParameter(parameter) : std::nullopt;
    if (!index) {
        Log::Error("animator on '{}' has no parameter '{}'", Object().Path(), parameter);
        return false;
    }
    return values_[*index];
}

void Animator::SetBool(std::string_view parameter, bool value) {
    auto index = controller_ ? controller_->FindParameter(parameter) : std::nullopt;
    if (!index) {
        Log::Error("animator on '{}' has no parameter '{}'", Object().Path(), parameter);
        return;
    }
    values_[*index] = value;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    auto index = controller_ ? controller_->FindState(state) : std::nullopt;
    if (!index) {
        Log::Error("animator on '{}' has no state '{}'", Object().Path(), state);
        return;
    }
    Enter(*index, normalizedTime);
}

std::string_view Animator::CurrentState() const {
    return controller_ ? std::string_view(controller_->states[state_].name) : std::string_view();
}

float Animator::CurrentStateLength() const {
    if (!controller_) return 0.0f;
    const AnimatorState& state = controller_->states[state_];
    const float length = state.clip ? state.clip->length : 0.0f;
    // Reverse play takes as long as forward, hence the absolute value: a 0.3 s clip at speed 1 and
    // state speed -2 gives 0.15 s. At zero speed the plain length is returned, which avoids a
    // division by zero.
    const float speed = std::fabs(speed_ * state.speed);
    return speed > 0.0f ? length / speed : length;
}

void Animator::Enter(size_t state, float normalizedTime) {
    state_ = state;
    const auto& clip = controller_->states[state].clip;
    player_.Start(clip, Object(), clip ? normalizedTime * clip->length : 0.0f);
}

void Animator::OnEnable() {
    if (controller_) {
        // A controller set through the described field has not been through SetController, so the
        // sizes differ and the defaults are copied here. On later enables they match, and the
        // values set since are kept.
        if (values_.size() != controller_->parameters.size()) {
            values_.clear();
            for (const auto& parameter : controller_->parameters)
                values_.push_back(parameter.second);
        }
        Enter(controller_->defaultState, 0.0f);
        // A kept parameter can already satisfy a transition, which is then taken before the first
        // frame.
        CheckTransitions();
    }
}

void Animator::OnFrame() {
    const Time& clock = Object().OwnerScene().Clock();
    Step(unscaledTime_ ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

void Animator::Step(float seconds) {
    if (!controller_) return;
    // Clip events fired by Advance may call Play on this animator. When that changes the state,
    // the check is skipped, so the state just entered is not left within the same step.
    const size_t before = state_;
    player_.Advance(Object(), seconds * speed_ * controller_->states[state_].speed);
    if (state_ == before) CheckTransitions();
}

void Animator::CheckTransitions() {
    // One transition per step, so that two states that point at each other cannot spin.
    const AnimatorState& state = controller_->states[state_];
    const float normalized = player_.NormalizedTime();
    for (const AnimatorTransition& transition : state.transitions) {
        // The first transition in authored order that passes wins. With exitTime 1 on a 0.5 s
        // clip, 0.4 s in gives 0.8 and is skipped.
        if (transition.exitTime && normalized < *transition.exitTime) continue;
        bool met = true;
        for (auto [parameter, wanted] : transition.conditions)
            met = met && values_[parameter] == wanted;
        if (!met) continue;
        Enter(transition.to, 0.0f);
        return;
    }
}

}  // namespace engine
