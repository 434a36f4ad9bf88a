// The UI kit's tweens: each is a component that drives one value of a scene object from `From` to
// `To` over `Duration` seconds, after an optional start delay, in one of four play types, shaped
// by an ease and a response curve, and advanced in the frame, the late frame or the fixed step on
// scaled or unscaled time. Scene data places and configures them; they start by themselves (auto
// play) or when asked, and call their OnStart and OnFinish listeners.
//
// Three levels are shared by every tween: TweenBase (timing and play state), TweenValueBase<T>
// (the end values) and TweenComponentBase<T, U> (the animated component, the events, and the
// update that writes the value). The eases and curves are the engine's own.
#pragma once

#include "engine/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"
#include "engine/types/Fields.h"
#include "engine/ui/widgets/Signal.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace kit {

// The numbers are stored in scene data; keep them.
enum class PlayType : int32_t { Once = 0, Loop = 1, PingPong = 2, PingPongOnce = 3 };
enum class UpdateType : int32_t { Frame = 0, LateFrame = 1, FixedStep = 2 };
enum class AutoPlayType : int32_t { None = 0, Created = 1, Enabled = 2, FirstFrame = 3 };
// Only whether these are None is read: anything else means something else starts the tween.
enum class TweenControlType : int32_t { None = 0, Show = 1, Hide = 2, ShowHide = 3 };
enum class TweenTriggerType : int32_t {
    None = 0,
    Enter = 1,
    Leave = 2,
    Hover = 3,
    Down = 4,
    Up = 5,
    Click = 6,
    DoubleClick = 7,
};

class TweenBase : public engine::Component {
public:
    static void Describe(engine::Type<TweenBase>& type);

    // Authored settings.
    engine::Curve curve = engine::Curve::Identity();  // no keys: the eased factor as it is
    PlayType playType = PlayType::Once;
    engine::EaseType easeType = engine::EaseType::Linear;
    float duration = 1.0f;
    float startDelay = 0.0f;
    AutoPlayType autoPlay = AutoPlayType::None;
    UpdateType updateType = UpdateType::Frame;
    bool timeScale = true;
    TweenControlType control = TweenControlType::None;
    TweenTriggerType trigger = TweenTriggerType::None;
    std::string tag;

    // The object whose value is animated: the tween's own unless another is set.
    engine::SceneObject* Target();
    void SetTarget(engine::SceneObject* target) { target_ = target; }

    float RunTime() const { return runTime_; }
    void SetRunTime(float seconds) { runTime_ = seconds; }
    bool IsPlaying() const { return isPlaying_; }
    bool IsPlayBackword() const { return isPlayBackword_; }
    int PlayCount() const { return playCount_; }
    float NowFactor() const { return nowFactor_; }
    void SetNowFactor(float factor) { nowFactor_ = factor; }
    float DelayTimer() const { return delayTimer_; }
    // Driven by a TweenGroup: the group sets the factor and its own steps never advance it.
    bool IsInGroup() const { return isInGroup_; }
    void SetInGroup(bool inGroup) { isInGroup_ = inGroup; }

    // The time step of the current update.
    float RealTime() const;

    // Advances the play time by one step and returns the factor.
    virtual float Factor();
    virtual void TweenUpdate() = 0;
    // These three run one whole update from the given time.
    virtual void SetSchedule(float schedule);
    virtual void SetStart();
    virtual void SetEnd();

    virtual void Play();
    virtual void PlayBackword();
    // Turns back from where it stands.
    virtual void PlayBackwordImmediately();
    virtual void Pause();
    virtual void Stop();
    virtual void Restart();
    // The authored defaults again; the play state stays.
    virtual void Reset();
    virtual void OnDestory() {}

    void OnFrame() override;
    void OnLateFrame() override;
    void OnFixedStep() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override {}

protected:
    bool StartsBySelf() const {
        return control == TweenControlType::None && trigger == TweenTriggerType::None;
    }

    float delayTimer_ = 0.0f;

private:
    engine::Ref<engine::SceneObject> target_;
    float runTime_ = 0.0f;
    bool isPlaying_ = false;
    bool isPlayBackword_ = false;
    int playCount_ = 0;
    float nowFactor_ = 0.0f;
    bool isInGroup_ = false;
};

namespace detail {

// The zero value of each value kind: 0, the zero vector, transparent black, no object.
template <class T>
T ZeroOf() {
    if constexpr (std::is_same_v<T, engine::Color>) {
        return engine::Color::Clear();
    } else if constexpr (std::is_arithmetic_v<T>) {
        return T(0);
    } else if constexpr (std::is_same_v<T, engine::Ref<engine::SceneObject>>) {
        return T();
    } else {
        return T(0.0f);
    }
}

// A member of a base class as a member of X, so that X's description can name it.
template <class X, class B, class M>
M X::*MemberOf(M B::*member) {
    return member;
}

}  // namespace detail

template <class T>
class TweenValueBase : public TweenBase {
public:
    T from = detail::ZeroOf<T>();
    T to = detail::ZeroOf<T>();

    virtual void SetValue(T value) = 0;
    void Reset() override {
        TweenBase::Reset();
        from = detail::ZeroOf<T>();
        to = detail::ZeroOf<T>();
    }

    template <class X>
    static void DescribeValues(engine::Type<X>& type) {
        type.Field("From", detail::MemberOf<X>(&TweenValueBase::from), engine::Optional);
        type.Field("To", detail::MemberOf<X>(&TweenValueBase::to), engine::Optional);
    }
};

// U is the animated component, or engine::Transform for the tweens that move the target itself.
template <class T, class U>
class TweenComponentBase : public TweenValueBase<T> {
public:
    engine::Signal<> onStart;
    engine::Signal<> onFinish;

    // The stored component, else the target's, looked up again until one is found.
    U* TweenComponent() {
        if constexpr (std::is_same_v<U, engine::Transform>) {
            return &this->Target()->Transform();
        } else {
            if (!component_) component_ = this->Target()->template GetComponent<U>();
            return component_.TryGet();
        }
    }
    void SetTweenComponent(U* component) {
        if constexpr (!std::is_same_v<U, engine::Transform>) component_ = component;
    }

    virtual T Evaluate(float factor) = 0;
    // Copies between the target's current value and the end values.
    virtual void SetNowFrom() {}
    virtual void SetNowTo() {}
    virtual void SetFromNow() {}
    virtual void SetToNow() {}

    void TweenUpdate() override {
        this->Factor();
        this->SetValue(Evaluate(this->NowFactor()));
    }
    void Play() override {
        TweenBase::Play();
        onStart.Invoke();
    }
    void Stop() override {
        TweenBase::Stop();
        onFinish.Invoke();
    }
    void OnCreate() override {
        TweenBase::OnCreate();
        if constexpr (!std::is_same_v<U, engine::Transform>) {
            component_ = this->Object().template GetComponent<U>();
        }
    }

    template <class X>
    static void DescribeEvents(engine::Type<X>& type) {
        TweenValueBase<T>::DescribeValues(type);
        type.Field("OnStart", detail::MemberOf<X>(&TweenComponentBase::onStart), engine::Optional);
        type.Field("OnFinish", detail::MemberOf<X>(&TweenComponentBase::onFinish),
                   engine::Optional);
    }

protected:
    // Adds the component the tween needs when its object lacks it.
    template <class C>
    void Require() {
        if (!this->Object().template GetComponent<C>()) this->Object().template AddComponent<C>();
    }

private:
    using Stored = std::conditional_t<std::is_same_v<U, engine::Transform>, bool, engine::Ref<U>>;
    Stored component_{};
};

}  // namespace kit
