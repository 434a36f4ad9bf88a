// Widgets that follow other things: a bar image following a slider, a rectangle sized after
// another, a typewriter that reveals a label letter by letter, a mover that eases along a curve
// towards a target, and a blinking arrow between two points.
#pragma once

#include "framework/behaviour/GameBehaviour.h"

#include "engine/tween/Curve.h"
#include "engine/tween/TweenRunner.h"
#include "engine/types/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Signal.h"
#include "engine/ui/widgets/Slider.h"

#include <string>

namespace ui {

// A value for views to wire, with its change event.
class SliderController : public engine::Component {
public:
    static void Describe(engine::Type<SliderController>& type);
    float Value() const { return value_; }
    void SetValue(float value);
    engine::Signal<float> onValueChanged;

private:
    float value_ = 0;
};

// Copies a slider's value into its image's fill.
class SliderItem : public engine::Component {
public:
    static void Describe(engine::Type<SliderItem>& type);
    engine::Ref<engine::Slider> slider;
    void OnCreate() override;
};

namespace SetRectTransform {
void SetIndex(engine::SceneObject& target, float x, float y);
}

// Keeps a target rectangle this object's size plus an offset.
class UILayoutFitter : public engine::Component {
public:
    static void Describe(engine::Type<UILayoutFitter>& type);
    engine::Ref<engine::SceneObject> target;
    glm::vec2 offset{0.0f};
    void OnLateFrame() override;
};

// Reveals its label one character every m_TimeSpace seconds.
class TypewritingEffect : public engine::Component {
public:
    static void Describe(engine::Type<TypewritingEffect>& type);
    float m_TimeSpace = 0.25f;
    bool beginOnStart = true;
    int m_Num = 0;
    bool isShowing = false;
    int CurrentNum() const { return m_Num; }

    void OnEnable() override;
    void OnFrame() override;
    void StartWriting();
    void StopWriting();

private:
    void Redraw();
    std::string full_;
    double last_ = 0;
};

// Eases towards a target along a curve over a given time.
class FollowTarget : public engine::Component {
public:
    static void Describe(engine::Type<FollowTarget>& type);
    engine::Curve curve;
    engine::Signal<> onFinish;
    void MoveToTarget(engine::SceneObject* to, float seconds);
    void OnFrame() override;

private:
    engine::Ref<engine::SceneObject> target_;
    double startTime_ = 0;
    float time_ = 1;
};

// An arrow that grows from `start` again and again, to show where to drag.
class ArrowAnimator : public engine::Component {
public:
    static void Describe(engine::Type<ArrowAnimator>& type);
    engine::Ref<engine::Image> arrow;
    engine::Ref<engine::SceneObject> start;
    engine::Ref<engine::SceneObject> end;
    void Play();

private:
    engine::Sequence sequence_;
};

}  // namespace ui
