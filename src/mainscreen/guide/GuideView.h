// The tutorial guide's overlay, one per main scene, under the window manager's guide root. It
// makes the trigger of every unfinished sequence that the guide's settings name, and holds what
// the sequences share: the blocker that only lets the pointer through its holes, the darkening,
// the framing rectangle, the tap and drag fingers, the talk bubble and the story panel.
// GuideView::IsGuiding() is true exactly while a guide item shows; every pop-up, queued animation
// and hint of the game waits while it is.
#pragma once

#include "ui/scene/DragDrop.h"
#include "ui/widgets/MoreWidgets.h"
#include "ui/window/UIBehaviour.h"

#include "shop/guide/GuideModel.h"
#include "shop/model/StateModel.h"
#include "vocabulary/Enums.h"

#include "engine/input/Handlers.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GameConfig {
class TalkInfo;
}

namespace shop {
class ShopComponent;
class BuffComponent;
}  // namespace shop

namespace mainscreen {

class GuideItem;
class GuideTrigger;
class StoryView;

class GuideView : public ui::UIBehaviour, public ui::IDropable {
public:
    static void Describe(engine::Type<GuideView>& type);

    // The run's overlay, or nullptr.
    static GuideView* Instance();
    // A guide item shows.
    static bool IsGuiding();

    engine::Ref<engine::SceneObject> mask;
    engine::Ref<engine::SceneObject> blackBg;
    engine::Ref<engine::SceneObject> maskItem;
    engine::Ref<engine::SceneObject> clickFinger;
    engine::Ref<engine::SceneObject> dragFinger;
    engine::Ref<engine::SceneObject> talkObj;
    // The part of the talk that a talk item may move (portrait and bubble), or none.
    engine::Ref<engine::SceneObject> talkBox;
    engine::Ref<engine::Text> talkText;
    engine::Ref<ui::TypewritingEffect> typewriting;
    engine::Ref<StoryView> storyView;
    engine::Ref<engine::SceneObject> triggerRoot;
    // Seconds the framing rectangle takes to close in on its target.
    float frameSeconds = 0.5f;
    // Seconds the talk bubble stays empty before its words start.
    float talkDelay = 0.5f;

    std::map<vocabulary::GuideStep, engine::Ref<GuideTrigger>> dic_triggers;
    bool waitTalk = false;
    std::function<void()> talk_callBack;

    shop::GuideModel* guideModel = nullptr;
    std::shared_ptr<shop::StateModel> stateModel;

    void OnCreate() override;
    void OnDestroy() override;

    // The item showing, or nullptr.
    GuideItem* CurrentGuide() const;
    void SetCurrentGuide(GuideItem* item);

    void StartGuide(vocabulary::GuideStep step);
    // Says a term in the talk bubble, moved by offset from its authored place.
    void SetTalk(const std::string& term, std::function<void()> callBack,
                 glm::vec2 offset = glm::vec2(0.0f));
    void OnClickTalkMask();
    void ShowMaskAnim(engine::SceneObject& target);
    // Frames a world rectangle.
    void ShowMaskAnim(const engine::Rect& world);
    // The world rectangle that a target's visible graphics cover (its own rectangle when it
    // draws nothing).
    static engine::Rect SeenRect(const engine::SceneObject& target);
    void HideMaskAnim();
    // The darkening over the whole screen while an item wants it and no frame shows.
    void SetDark(bool on);
    void ShowBlocker(bool on);
    bool OnDrop(engine::SceneObject&, const engine::PointerEvent*) override { return false; }

private:
    void UpdateDark();
    engine::Ref<GuideItem> currentGuide_;
    bool darkWanted_ = false;
    glm::vec3 talkHome_{0.0f};
    engine::TweenHandle frameTween_;
    engine::RoutineHandle talkRoutine_;
};

// The blocker's hit test: the pointer passes only through the holes, and during a drag through
// nothing, so a drop always lands on the guide. It draws nothing.
class GuideMask : public engine::Graphic {
public:
    static void Describe(engine::Type<GuideMask>& type);
    static GuideMask* Instance();

    std::vector<engine::Ref<engine::SceneObject>> masks;

    void AddMask(engine::SceneObject& rect);
    void RemoveMask(engine::SceneObject& rect);
    bool InHole(glm::vec2 world) const;
    bool HitTest(glm::vec2 world) const override;

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void BuildMesh(engine::Mesh&) override {}
};

// A hole of the guide's blocker while it is enabled.
class GuideMaskItem : public engine::Component {
public:
    static void Describe(engine::Type<GuideMaskItem>& type);
    void OnEnable() override;
    void OnDisable() override;
};

// The story panel: one speaker at a time, left or right, with a head, a name and words that write
// themselves out; a tap writes them out at once, the next tap goes on.
class StoryView : public framework::GameBehaviour, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<StoryView>& type);

    engine::Ref<engine::SceneObject> left_obj;
    engine::Ref<engine::SceneObject> right_obj;
    engine::Ref<engine::Text> left_name;
    engine::Ref<engine::Text> rigth_name;
    engine::Ref<engine::Image> left_head;
    engine::Ref<engine::Image> right_head;
    engine::Ref<ui::TypewritingEffect> tSpeak;
    std::string headAtlas = "Sprites/Guide/";
    std::vector<std::shared_ptr<GameConfig::TalkInfo>> talks;
    int index = 0;

    void StartTalk(int groupID, std::function<void()> onFinish);
    void Next();
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    std::function<void()> _onFinish;
};

// A finger that shows a drag: from start to end again and again, fading out at the end.
class DragFingerAnimator : public engine::Component {
public:
    static void Describe(engine::Type<DragFingerAnimator>& type);

    engine::Ref<engine::SceneObject> fingerImage;
    engine::Ref<engine::SceneObject> start;
    engine::Ref<engine::SceneObject> end;
    float duration = 1.0f;

    bool IsPlaying() const { return sequence_.IsActive(); }
    void Play();
    void PlayFingerAnim(glm::vec3 from, glm::vec3 to);
    void Stop();
    void OnDestroy() override;

private:
    engine::Sequence sequence_;
};

// The actions a sequence runs by name (its trigger's eventMessage, or a wired call).
class GuideActionScripts : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<GuideActionScripts>& type);

    shop::ShopComponent* ShopComponent = nullptr;
    shop::BuffComponent* BuffComponent = nullptr;

    void CreatElement();
    void GiveAutoMergeBuff();
    void ResetCustomSpeed();
    void OpenUI(const std::string& typeName);
    void OpenLinkGame();
};

}  // namespace mainscreen
