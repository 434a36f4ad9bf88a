// Small reusable components that views' templates place on their objects: the button's press
// animation and sound, delayed and repeated actions, a spacing row, an event button, segmented
// fill bars, a star rating, a countdown label and a floating text.
#pragma once

#include "framework/behaviour/GameBehaviour.h"

#include "vocabulary/Events.h"

#include "engine/input/Handlers.h"
#include "engine/tween/Ease.h"
#include "engine/types/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Signal.h"

#include <vector>

namespace ui {

// Plays the button's states (Normal, Highlighted, Pressed) on its animator, given the shared
// button controller when it has none, and the button sound on release.
class ButtonAnimator : public engine::Component,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler,
                       public engine::PointerEnterHandler,
                       public engine::PointerExitHandler {
public:
    static void Describe(engine::Type<ButtonAnimator>& type);
    bool isPressed = false;
    bool isEnter = false;
    void OnCreate() override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerEnter(engine::PointerEvent& event) override;
    void OnPointerExit(engine::PointerEvent& event) override;

private:
    void PlayState(const char* state);
};

// Runs its authored action after a delay, repeat_time more times (for ever when negative).
class DelayAction : public framework::GameBehaviour {
public:
    enum class StartType { OnStart = 0, OnEnable = 1, OnDisable = 2 };
    static void Describe(engine::Type<DelayAction>& type);

    float delay = 1.0f;
    int repeat_time = 0;
    StartType type = StartType::OnStart;
    engine::Signal<> action;
    int num = 0;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void DoAction();
    void StopAction();

private:
    engine::Routine Run();
    engine::RoutineHandle routine_;
};

// Lays its children in a row, `value` apart.
class GridTool : public engine::Component {
public:
    static void Describe(engine::Type<GridTool>& type);
    float value = 0;
    void OnFrame() override;

private:
    float applied_ = -1e30f;
};

// A button whose click raises an InputEvent.
class InputEventBtn : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<InputEventBtn>& type);
    vocabulary::InputEvent inputEvent = vocabulary::InputEvent::AutoMerge;
    void OnCreate() override;
};

// A bar made of several images, each filling its share of the value.
class SliderGroup : public engine::Component {
public:
    static void Describe(engine::Type<SliderGroup>& type);
    float value = 0;
    std::vector<engine::Ref<engine::Image>> Childs;
    void OnFrame() override;
    // The fill of image i (1-based) of n at a value.
    static float Fill(int i, int n, float value);

private:
    float applied_ = -1;
};

// Stars that light up to the one tapped.
class StarGroups : public engine::Component {
public:
    static void Describe(engine::Type<StarGroups>& type);
    int Value = 0;
    engine::Signal<> onValueChange;
    std::vector<engine::Ref<engine::Button>> stars;
    void OnCreate() override;
    void Select(int siblingIndex);
};

// A label counting down to zero, refreshed once a second, hidden at zero.
class TimeColdDownComponent : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<TimeColdDownComponent>& type);
    engine::Ref<engine::Text> text;
    float time = 0;
    void SetTime(float t);
    void OnEnable() override;
    void OnFrame() override;
    void Refresh();

private:
    engine::RoutineHandle refresh_;
};

// Texts that float from startPos to endPos and go back to the pool.
class BubbleText : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<BubbleText>& type);
    engine::Ref<engine::SceneObject> textTemplate;
    float duration = 1.0f;
    engine::EaseType ease = engine::EaseType::Linear;
    glm::vec3 startPos{0.0f};
    glm::vec3 endPos{0.0f, 70.0f, 0.0f};
    void ShowText(std::string text, float delay);
};

}  // namespace ui
