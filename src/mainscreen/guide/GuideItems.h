// The steps of a guide sequence. Each item shows something (a talk, a framed target with a
// pointing finger, a drag hint, a story, a guided customer) and ends itself with Stop, which hands
// over to the trigger's next item. Some end on their own; others end through a relay placed on
// them: a tap relay hands the player's tap to the target underneath, a drop relay the drop, and
// an event relay waits for a configured event. Targets are found by identity and waited for.
#pragma once

#include "framework/behaviour/GameBehaviour.h"
#include "framework/events/EventManager.h"
#include "framework/identity/IdentityManager.h"

#include "ui/scene/DragDrop.h"
#include "ui/window/WindowParts.h"

#include "engine/input/Handlers.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenRunner.h"
#include "engine/types/Fields.h"

#include <string>

namespace ui {
class Actor;
class CustomerActor;
}  // namespace ui

namespace mainscreen {

class GuideView;
class GuideTrigger;
class DragFingerAnimator;

class GuideItem : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<GuideItem>& type);

    // Seconds before the item shows itself.
    float delay = 0.0f;
    // The item darkens the screen around what it shows.
    bool dark = true;
    engine::Ref<GuideView> guideView;
    engine::Ref<GuideTrigger> guideTrigger;

    void Init(GuideView* view, GuideTrigger* trigger);
    virtual void Play();
    // Ends the item and goes on to the next; a second call does nothing.
    virtual void Stop();
    virtual void PlayAnim();
    virtual void StopAnim();
    bool IsPlaying() const { return playing_; }

    void OnDisable() override;

private:
    bool playing_ = false;
    engine::RoutineHandle delayed_;
};

// Frames a target found by identity and points at it; a tap on the frame is a tap on the target.
class ClickGuideItemView : public GuideItem, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<ClickGuideItemView>& type);

    framework::Identity targetIdentity;
    // Leads through the windows that opened over the main window meanwhile: skips itself when
    // none did, and after each tap aims again until the main window is back on top.
    bool untilMain = false;
    engine::Ref<engine::SceneObject> target;

    void PlayAnim() override;
    void StopAnim() override;
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    engine::Routine Show();
    engine::Routine AfterTap();
    engine::TweenHandle fingerMove_;
    bool closesWindow_ = false;
};

// Shows a drag from start to end with the drag finger; the pointer gets through only at start.
// A relay ends it: a DragEndGuideTrigger on dropMask, or an EventEndGuideTrigger.
class DragGuideItemView : public GuideItem {
public:
    static void Describe(engine::Type<DragGuideItemView>& type);

    engine::Ref<engine::SceneObject> dragMask;
    engine::Ref<engine::SceneObject> dropMask;
    engine::Ref<engine::SceneObject> start;
    engine::Ref<engine::SceneObject> end;
    framework::Identity startID;
    framework::Identity endID;
    engine::Ref<DragFingerAnimator> fingerAnimator;

    void PlayAnim() override;
    void StopAnim() override;

private:
    engine::Routine Show();
};

// Frames its own rectangle for show_time seconds.
class MaskGuideItemView : public GuideItem {
public:
    static void Describe(engine::Type<MaskGuideItemView>& type);
    float show_time = 1.0f;
    bool close_on_disable = false;
    void PlayAnim() override;
    void StopAnim() override;

private:
    engine::RoutineHandle timer_;
};

// Plays a story group of the dialogue table on the story panel.
class StoryGuideItemView : public GuideItem {
public:
    static void Describe(engine::Type<StoryGuideItemView>& type);
    int groupID = 0;
    void PlayAnim() override;
};

// Says one line in the talk bubble; a tap closes it.
class TalkGuideItemView : public GuideItem {
public:
    static void Describe(engine::Type<TalkGuideItemView>& type);
    // A term of the texts.
    std::string talkText;
    // Moves the bubble from its usual place, to keep what it speaks of in sight.
    glm::vec2 talkOffset{0.0f};
    void PlayAnim() override;
};

// Brings in a customer that stops by the shelves while the talk explains, then waits for three
// taps on it before mask2 flies to the target and the item ends.
class GuideCustomer : public GuideItem {
public:
    static void Describe(engine::Type<GuideCustomer>& type);

    framework::Identity targetID;
    engine::Ref<engine::SceneObject> mask;
    engine::Ref<engine::SceneObject> mask2;
    engine::Ref<engine::SceneObject> hand;
    std::string talkText;
    glm::vec2 size{200.0f, 300.0f};
    glm::vec3 offset{0.0f};
    // The waypoint at which the customer stands still.
    int stopAt = 3;
    // Taps it takes.
    int taps = 3;

    bool isPlaying = false;
    engine::Ref<ui::CustomerActor> actor;
    int state = 0;
    int clickNum = 0;

    void PlayAnim() override;
    void StopAnim() override;
    void OnFrame() override;
    void AddBoxSpeed();

private:
    engine::Routine FlyToTarget();
};

// On a tap: hands the tap to the first tap handler under its own centre, then ends guideItem.
class ClickEndGuideTrigger : public framework::GameBehaviour, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<ClickEndGuideTrigger>& type);
    engine::Ref<GuideItem> guideItem;
    void OnPointerClick(engine::PointerEvent& event) override;
};

// A drop target: hands the drop to the first other drop target under its own centre (never a
// DropMask), then ends guideItem. With nothing there the item stays.
class DragEndGuideTrigger : public framework::GameBehaviour, public ui::IDropable {
public:
    static void Describe(engine::Type<DragEndGuideTrigger>& type);
    engine::Ref<GuideItem> guideItem;
    bool OnDrop(engine::SceneObject& obj, const engine::PointerEvent* pointer) override;
};

// Ends the item on its own object when the configured event is raised after OnPlay.
class EventEndGuideTrigger : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<EventEndGuideTrigger>& type);
    framework::EventItem endTrigger;
    // Listen from the moment the item plays (for scene data that does not wire OnPlay).
    bool playOnEnable = true;
    void OnEnable() override;
    void OnDisable() override;
    void OnPlay();
    void OnTrigger();

private:
    bool listening_ = false;
};

}  // namespace mainscreen
