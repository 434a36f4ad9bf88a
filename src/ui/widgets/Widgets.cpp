/*
 * Implements independent components that share no state with each other. The button parts react to
 * pointer and click callbacks, the spacing row and the segmented bar compare their value with the
 * last one applied each frame, and the delayed action, countdown and floating text run on
 * routines. Values can therefore be changed from outside at any time: the frame-driven parts pick
 * them up on their next frame. Restarting a delayed action or enabling a countdown stops its
 * earlier routine first, so two never run side by side.
 */
#include "ui/widgets/Widgets.h"

#include "ui/audio/AudioManager.h"

#include "framework/behaviour/PoolSpawnManager.h"
#include "framework/core/TimeManager.h"
#include "framework/events/EventManager.h"

#include "engine/Runtime.h"
#include "engine/fx/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace ui {

void ButtonAnimator::Describe(engine::Type<ButtonAnimator>&) {}

void ButtonAnimator::OnCreate() {
    // An object that brings its own animator keeps it and its controller.
    if (Object().GetComponent<engine::Animator>()) return;
    auto controller =
        engine::Runtime::Current().Resources().Load<engine::AnimatorController>("Animation/Button");
    // Without the controller no animator is added, and PlayState then does nothing; the release
    // sound still plays.
    if (!controller) return;
    Object().AddComponent<engine::Animator>()->SetController(std::move(controller));
}

void ButtonAnimator::PlayState(const char* state) {
    if (auto* animator = Object().GetComponent<engine::Animator>()) animator->Play(state);
}

void ButtonAnimator::OnPointerDown(engine::PointerEvent&) {
    isPressed = true;
    PlayState("Pressed");
}

void ButtonAnimator::OnPointerEnter(engine::PointerEvent&) {
    isEnter = true;
    PlayState("Highlighted");
}

void ButtonAnimator::OnPointerExit(engine::PointerEvent&) {
    isEnter = false;
    // A held button keeps its pressed look when the pointer slides off; OnPointerUp then picks the
    // state to return to.
    if (!isPressed) PlayState("Normal");
}

void ButtonAnimator::OnPointerUp(engine::PointerEvent&) {
    isPressed = false;
    // isEnter was kept up to date during the press: press, slide off and release ends in Normal,
    // while releasing over the button ends in Highlighted.
    PlayState(isEnter ? "Highlighted" : "Normal");
    AudioManager::PlayClip(AudioManager::Clip::按钮, 1);
}

void DelayAction::Describe(engine::Type<DelayAction>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("delay", &DelayAction::delay, engine::Optional);
    type.Field("repeat_time", &DelayAction::repeat_time, engine::Optional);
    type.Field("type", &DelayAction::type, engine::Optional);
    type.Field("action", &DelayAction::action, engine::Optional);
    type.Method("DoAction", &DelayAction::DoAction);
    type.Method("StopAction", &DelayAction::StopAction);
}

void DelayAction::OnStart() {
    GameBehaviour::OnStart();
    if (type == StartType::OnStart) DoAction();
}

void DelayAction::OnEnable() {
    GameBehaviour::OnEnable();
    if (type == StartType::OnEnable) DoAction();
}

void DelayAction::OnDisable() {
    GameBehaviour::OnDisable();
    // A routine cannot run on a disabled object; the action runs at once instead.
    if (type == StartType::OnDisable) action.Invoke();
}

void DelayAction::DoAction() {
    // Calling again while a wait is running drops that wait and starts the full delay anew.
    StopAction();
    routine_ = StartRoutine(Run());
}

void DelayAction::StopAction() { StopRoutine(routine_); }

engine::Routine DelayAction::Run() {
    while (true) {
        // The delay comes before each run, repeats included, not just the first.
        co_await engine::Wait(delay);
        action.Invoke();
        // Checked after the action, so it always runs at least once. Counting from num 0, a
        // repeat_time of 2 runs it at num 0, 1 and 2, three times in all. A negative repeat_time
        // never meets the test and goes on until the routine is stopped.
        if (repeat_time >= 0 && num >= repeat_time) co_return;
        ++num;
    }
}

void GridTool::Describe(engine::Type<GridTool>& type) {
    type.Field("value", &GridTool::value, engine::Optional);
}

void GridTool::OnFrame() {
    // applied_ starts far outside normal spacings, so even a value of 0 is laid out on the first
    // frame. Afterwards only a change of value lays the row again; adding a child does not.
    if (value == applied_) return;
    applied_ = value;
    const auto& children = Object().Children();
    for (size_t i = 0; i < children.size(); ++i) {
        // Child i goes to value * i, so a value of 50 gives x of 0, 50, 100; y and z are reset to
        // 0.
        children[i]->Transform().SetLocalPosition({value * static_cast<float>(i), 0, 0});
    }
}

void InputEventBtn::Describe(engine::Type<InputEventBtn>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("inputEvent", &InputEventBtn::inputEvent);
}

void InputEventBtn::OnCreate() {
    GameBehaviour::OnCreate();
    if (auto* button = Object().GetComponent<engine::Button>()) {
        // The event is read at the click, not here, so a later change of inputEvent takes effect.
        button->onClick.AddListener([this] { Dispatch(inputEvent); });
    }
}

void SliderGroup::Describe(engine::Type<SliderGroup>& type) {
    type.Field("value", &SliderGroup::value, engine::Optional);
    type.Field("Childs", &SliderGroup::Childs, engine::Optional);
}

// Image i covers the values from (i - 1) / n to i / n. With n = 4 and value 0.3, image 1 is full,
// image 2 gets 1 - (0.5 - 0.3) * 4 = 0.2, and image 3 comes out negative and is held at 0. n must
// not be 0.
float SliderGroup::Fill(int i, int n, float value) {
    const float top = static_cast<float>(i) / static_cast<float>(n);
    if (value > top) return 1.0f;
    const float part = 1.0f - (top - value) * static_cast<float>(n);
    return part > 0 ? part : 0.0f;
}

void SliderGroup::OnFrame() {
    // applied_ starts at -1, so a value of 0 still empties the images on the first frame.
    if (value == applied_) return;
    applied_ = value;
    const int n = static_cast<int>(Childs.size());
    for (int i = 1; i <= n; ++i) {
        // An empty entry is skipped but still counts in n, so the other images keep their shares.
        if (engine::Image* image = Childs[i - 1].TryGet()) image->SetFillAmount(Fill(i, n, value));
    }
}

void StarGroups::Describe(engine::Type<StarGroups>& type) {
    type.Field("onValueChange", &StarGroups::onValueChange, engine::Optional);
    type.Method("Select", &StarGroups::Select);
}

// The first child of each star is its lit look and starts hidden, while Value stays as it was. The
// sibling index is looked up at the click, so reordered stars still report their current place.
void StarGroups::OnCreate() {
    std::vector<engine::Button*> found;
    Object().GetComponentsInChildren(found, true);
    for (engine::Button* star : found) {
        stars.emplace_back(star);
        engine::SceneObject& object = star->Object();
        star->onClick.AddListener(
            [this, &object] { Select(static_cast<int>(object.Transform().SiblingIndex())); });
        if (!object.Children().empty()) object.Children().front()->SetActive(false);
    }
}

// Works by sibling index, so the stars must be the first children of one parent for Value to equal
// the number lit. Tapping the third star, index 2, lights indices 0 to 2 and sets Value to 3.
void StarGroups::Select(int siblingIndex) {
    for (const auto& star : stars) {
        engine::SceneObject& object = star->Object();
        if (object.Children().empty()) continue;
        const bool lit = static_cast<int>(object.Transform().SiblingIndex()) <= siblingIndex;
        object.Children().front()->SetActive(lit);
    }
    Value = siblingIndex + 1;
    // Comes after Value is set, so that listeners read the new rating.
    onValueChange.Invoke();
}

void TimeColdDownComponent::Describe(engine::Type<TimeColdDownComponent>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("text", &TimeColdDownComponent::text);
    type.Field("time", &TimeColdDownComponent::time, engine::Optional);
}

void TimeColdDownComponent::SetTime(float t) {
    time = t;
    // Shows the new time at once instead of at the next tick of the routine.
    Refresh();
}

void TimeColdDownComponent::OnEnable() {
    GameBehaviour::OnEnable();
    // Enabling again would otherwise leave the earlier refresh routine running beside the new one.
    StopRoutine(refresh_);
    refresh_ = DoRepet(
        [this] {
            Refresh();
            return false;
        },
        0, 1);
}

// Counts every frame but leaves the text to Refresh. The time runs on below zero, which Refresh
// treats as finished.
void TimeColdDownComponent::OnFrame() { time -= Object().OwnerScene().Clock().DeltaTime(); }

void TimeColdDownComponent::Refresh() {
    engine::Text* label = text.TryGet();
    if (!label) return;
    if (time > 0) {
        label->SetText(framework::TimeUtil::ToTimeString(time));
        label->SetEnabled(true);
    } else {
        label->SetText("");
        // Only the label is switched off, not its object, so this component keeps running even on
        // the same object, and a later SetTime can bring the label back.
        label->SetEnabled(false);
    }
}

void BubbleText::Describe(engine::Type<BubbleText>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("textTemplate", &BubbleText::textTemplate);
    type.Field("duration", &BubbleText::duration, engine::Optional);
    type.Field("ease", &BubbleText::ease, engine::Optional);
    type.Field("startPos", &BubbleText::startPos, engine::Optional);
    type.Field("endPos", &BubbleText::endPos, engine::Optional);
}

void BubbleText::ShowText(std::string text, float delay) {
    // The text is moved into the closure because a delayed bubble is shown after this call has
    // returned.
    auto show = [this, text = std::move(text)] {
        engine::SceneObject* bubble = Spawn(textTemplate.TryGet(), &Object());
        if (!bubble) return;
        // Placed before it is activated, so a reused bubble does not appear where its last flight
        // ended.
        bubble->Transform().SetLocalPosition(startPos);
        bubble->SetActive(true);
        if (auto* label = bubble->GetComponentInChildren<engine::Text>()) label->SetText(text);
        engine::Tweens::LocalMove(bubble->Transform(), endPos, duration)
            .SetEase(ease)
            .OnComplete([this, ref = engine::Ref<engine::SceneObject>(bubble)] {
                // The bubble may be gone before the tween ends; the reference is tested so that
                // only a living one is returned.
                if (ref) DeSpawn(ref.TryGet());
            });
    };
    if (delay <= 0) {
        show();
    } else {
        // Real time: a bubble asked for during a guide step still rises on time.
        StartRoutine([](std::function<void()> then, float seconds) -> engine::Routine {
            // The closure and the delay are passed as parameters because a coroutine keeps its
            // parameters in its own frame. Captures would live in the temporary lambda, which is
            // destroyed once StartRoutine's statement ends, long before the wait is over.
            co_await engine::WaitRealtime(seconds);
            then();
        }(std::move(show), delay));
    }
}

}  // namespace ui
