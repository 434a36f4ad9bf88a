/*
 * Shows what a guide sequence puts on screen: a blocker with holes, a framed target, talk, story
 * and a dragging finger. On creation GuideView registers itself in a record kept per runtime,
 * hides its parts, then makes a trigger for each configured step that is not finished and hands
 * itself to it. The running trigger sets the current item and the blocker through the view, while
 * talks and stories take a callback that runs once the player has tapped through them.
 * GuideMaskItem objects add and remove the holes by which GuideMask decides what a touch reaches.
 * GuideActionScripts holds the actions a sequence can call by name.
 */
#include "mainscreen/guide/GuideView.h"

#include "mainscreen/guide/GuideItems.h"
#include "mainscreen/guide/GuideTriggers.h"

#include "linkgame/LinkGameManager.h"
#include "ui/config/Configs.h"
#include "ui/config/GuideConfig.h"
#include "ui/scene/Actors.h"
#include "ui/window/UIManager.h"

#include "shop/components/BuffComponent.h"
#include "shop/components/ShopComponent.h"
#include "vocabulary/ScreenState.h"

#include "framework/config/Rows.h"
#include "framework/config/TextConfig.h"

#include "engine/Runtime.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "engine/types/TypeRegistry.h"

namespace mainscreen {
namespace {

// The view and blocker in force, shared by all code of one runtime. Writers use State; the two
// Instance methods use Found and take a missing record, or a reference whose object is gone, as
// null.
struct Current {
    engine::Ref<GuideView> view;
    engine::Ref<GuideMask> mask;
};

Current& State() { return engine::Runtime::Current().Service<Current>(); }
Current* Found() { return engine::Runtime::Current().FindService<Current>(); }

void Show(const engine::Ref<engine::SceneObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// The world rectangle of a rectangle object contains the point.
bool Contains(const engine::SceneObject& rect, glm::vec2 world) {
    const engine::Transform& t = rect.Transform();
    // The point is taken into the rectangle's own space, so the test also holds for a moved,
    // scaled or rotated rectangle.
    const glm::vec3 local = t.InverseTransformPoint(glm::vec3(world, 0.0f));
    return t.LocalRect().Contains(glm::vec2(local));
}

// The frame appears at ten times its size and shrinks onto the target: one of 200 by 100 starts at
// 2000 by 1000.
constexpr float kFrameStartScale = 10.0f;

}  // namespace

void GuideView::Describe(engine::Type<GuideView>& type) {
    type.Base<ui::UIBehaviour>();
    type.Field("mask", &GuideView::mask);
    type.Field("blackBg", &GuideView::blackBg);
    type.Field("maskItem", &GuideView::maskItem);
    type.Field("clickFinger", &GuideView::clickFinger);
    type.Field("dragFinger", &GuideView::dragFinger);
    type.Field("talkObj", &GuideView::talkObj);
    type.Field("talkBox", &GuideView::talkBox, engine::Optional);
    type.Field("talkText", &GuideView::talkText);
    type.Field("typewriting", &GuideView::typewriting);
    type.Field("storyView", &GuideView::storyView);
    type.Field("triggerRoot", &GuideView::triggerRoot);
    type.Field("frameSeconds", &GuideView::frameSeconds, engine::Optional);
    type.Field("talkDelay", &GuideView::talkDelay, engine::Optional);
    type.Inject(&GuideView::guideModel);
    type.Inject(&GuideView::stateModel);
    type.Method("OnClickTalkMask", &GuideView::OnClickTalkMask);
}

GuideView* GuideView::Instance() {
    Current* current = Found();
    return current ? current->view.TryGet() : nullptr;
}

// Guiding means that an item is current, not merely that a view exists.
bool GuideView::IsGuiding() {
    GuideView* view = Instance();
    return view && view->CurrentGuide();
}

void GuideView::OnCreate() {
    UIBehaviour::OnCreate();
    // Registered before the triggers are made below, because GuideTrigger::Play looks the view up
    // through IsGuiding.
    State().view = this;
    // The blocker is known before it first shows, so items can make holes in it at once.
    if (mask) {
        if (auto* blocker = mask->GetComponent<GuideMask>()) State().mask = blocker;
    }
    Show(mask, false);
    Show(maskItem, false);
    Show(blackBg, false);
    Show(clickFinger, false);
    Show(dragFinger, false);
    Show(talkObj, false);
    if (talkBox) talkHome_ = talkBox->Transform().LocalPosition();
    if (storyView) storyView->Object().SetActive(false);

    auto config = ui::GuideConfig::Load();
    if (!config || !triggerRoot) return;
    for (const auto& [step, path] : config->triggers) {
        // Finished steps get no trigger at all, so a completed lesson cannot start again from
        // here.
        if (path.empty() || (guideModel && guideModel->IsFinished(step))) continue;
        engine::SceneObject* made =
            engine::Runtime::Current().Loader().Instantiate(path, triggerRoot.TryGet());
        auto* trigger = made ? made->GetComponent<GuideTrigger>() : nullptr;
        if (!trigger) {
            LogError("the guide trigger template " + path + " carries no GuideTrigger");
            if (made) engine::Runtime::Current().World().Destroy(*made);
            continue;
        }
        // The configured step replaces the one in the template. GuideTrigger::End erases its entry
        // by guideStep, so the field and the key in dic_triggers must stay the same.
        trigger->guideStep = step;
        trigger->Init(this);
        dic_triggers[step] = trigger;
    }
}

void GuideView::OnDestroy() {
    Current& current = State();
    // Another view may have registered itself in the meantime; its entry must not be cleared by
    // this one.
    if (current.view.TryGet() == this) current.view = {};
    vocabulary::ScreenState::Current().guiding = false;
    UIBehaviour::OnDestroy();
}

GuideItem* GuideView::CurrentGuide() const { return currentGuide_.TryGet(); }

// The item and the guiding flag change together, so code that reads just ScreenState agrees with
// IsGuiding. Null means that no guide is showing.
void GuideView::SetCurrentGuide(GuideItem* item) {
    currentGuide_ = item;
    vocabulary::ScreenState::Current().guiding = item != nullptr;
}

void GuideView::StartGuide(vocabulary::GuideStep step) {
    auto it = dic_triggers.find(step);
    // An unknown step or a trigger already destroyed is ignored, and a refusal by Play is not
    // reported to the caller.
    if (it != dic_triggers.end() && it->second) it->second->Play();
}

void GuideView::ShowBlocker(bool on) { Show(mask, on); }

void GuideView::SetTalk(const std::string& term, std::function<void()> callBack, glm::vec2 offset) {
    if (!talkObj) return;
    // Measured from the place recorded in OnCreate, so offsets of successive talks do not add up:
    // from a home height of 100, an offset of 50 gives 150, and a following talk with offset 0 is
    // back at 100.
    if (talkBox) talkBox->Transform().SetLocalPosition(talkHome_ + glm::vec3(offset, 0.0f));
    talkObj->SetActive(true);
    if (talkText) talkText->SetText("");
    // Taps are ignored until the delayed action has set the words. Otherwise an early tap would
    // close an empty bubble and run the callback before anything was said.
    waitTalk = true;
    talk_callBack = std::move(callBack);
    talkRoutine_ = DoAction(
        [this, term] {
            if (talkText) framework::TextConfig::SetTextTerm(talkText.TryGet(), term);
            if (typewriting) typewriting->StartWriting();
            waitTalk = false;
        },
        talkDelay);
}

// A tap does one of three things: nothing while the words are still awaited, completes the writing
// while it runs, or closes the bubble and reports back.
void GuideView::OnClickTalkMask() {
    if (waitTalk) return;
    if (typewriting && typewriting->isShowing) {
        typewriting->StopWriting();
        return;
    }
    Show(talkObj, false);
    // Taken out and cleared before the call, because the callback may start the next talk, and
    // SetTalk then stores a new callback here. Clearing afterwards would wipe that one, just as
    // hiding the bubble afterwards would hide the new talk.
    auto callBack = std::move(talk_callBack);
    talk_callBack = nullptr;
    if (callBack) callBack();
}

void GuideView::ShowMaskAnim(engine::SceneObject& target) { ShowMaskAnim(SeenRect(target)); }

void GuideView::ShowMaskAnim(const engine::Rect& world) {
    if (!maskItem) return;
    engine::Transform& frame = maskItem->Transform();
    const glm::vec2 parentScale(frame.Parent() ? frame.Parent()->LossyScale() : glm::vec3(1.0f));
    // The size is set in the parent's units, so the parent's scale is divided out: a target 300
    // wide in the world under a parent scaled 1.5 needs a frame 200 wide.
    frame.SetSize(world.Size() / parentScale);
    frame.SetPosition(glm::vec3(world.Center(), 0.0f));
    frame.SetLocalScale(glm::vec3(kFrameStartScale));
    maskItem->SetActive(true);
    // A shrink still running from an earlier target would otherwise go on changing the same scale.
    frameTween_.Kill();
    frameTween_ = engine::Tweens::Scale(frame, 1.0f, frameSeconds).SetOwner(*maskItem);
    // Comes after the frame is activated, because UpdateDark looks at whether it is active.
    UpdateDark();
}

// Joins the rectangles of the visible graphics in the target and its descendants, so the frame
// fits what the player sees even where the target's own rectangle is larger or smaller. Graphics
// spanning 0 to 100 and 80 to 150 give 0 to 150.
engine::Rect GuideView::SeenRect(const engine::SceneObject& target) {
    bool any = false;
    engine::Rect seen;
    auto add = [&](const engine::SceneObject& object) {
        glm::vec3 corners[4];
        object.Transform().WorldCorners(corners);
        for (const glm::vec3& corner : corners) {
            const glm::vec2 p(corner);
            // The first corner sets both ends. Starting from the default rectangle instead would
            // stretch the result towards that rectangle's own corners.
            seen.min = any ? glm::min(seen.min, p) : p;
            seen.max = any ? glm::max(seen.max, p) : p;
            any = true;
        }
    };
    std::vector<const engine::SceneObject*> open{&target};
    while (!open.empty()) {
        const engine::SceneObject* object = open.back();
        open.pop_back();
        // An inactive object drops its whole subtree, whereas an active one without a visible
        // graphic still has its children searched.
        if (!object->ActiveInHierarchy()) continue;
        const auto* graphic = object->GetComponent<engine::Graphic>();
        if (graphic && graphic->Enabled() && graphic->Alpha() > 0 && object->Transform().IsRect()) {
            add(*object);
        }
        for (const engine::SceneObject* child : object->Children()) open.push_back(child);
    }
    // With nothing visible, an inactive target for example, its own rectangle is used; a target
    // that is no rectangle yields an empty one at its position.
    if (!any && target.Transform().IsRect()) add(target);
    if (!any) {
        const glm::vec2 at(target.Transform().Position());
        seen = {at, at};
    }
    return seen;
}

void GuideView::HideMaskAnim() {
    frameTween_.Kill();
    Show(maskItem, false);
    // With the frame gone, the full darkening returns if it is still wanted.
    UpdateDark();
}

void GuideView::SetDark(bool on) {
    // The wish is stored apart from what shows, so it outlasts a frame that covers for it.
    darkWanted_ = on;
    UpdateDark();
}

// The framing rectangle darkens all around its hole, so the full darkening gives way to it.
void GuideView::UpdateDark() {
    const bool framed = maskItem && maskItem->ActiveSelf();
    Show(blackBg, darkWanted_ && !framed);
}

void GuideMask::Describe(engine::Type<GuideMask>& type) { type.Base<engine::Graphic>(); }

GuideMask* GuideMask::Instance() {
    Current* current = Found();
    return current ? current->mask.TryGet() : nullptr;
}

void GuideMask::OnCreate() { State().mask = this; }

void GuideMask::OnDestroy() {
    Current& current = State();
    if (current.mask.TryGet() == this) current.mask = {};
}

void GuideMask::AddMask(engine::SceneObject& rect) {
    for (const auto& hole : masks) {
        // A rectangle already listed is not added twice.
        if (hole.TryGet() == &rect) return;
    }
    masks.emplace_back(&rect);
}

void GuideMask::RemoveMask(engine::SceneObject& rect) {
    // Entries whose object no longer exists are swept out along with the one asked for.
    std::erase_if(masks, [&rect](const auto& hole) { return !hole || hole.TryGet() == &rect; });
}

bool GuideMask::InHole(glm::vec2 world) const {
    for (const auto& hole : masks) {
        if (const engine::SceneObject* rect = hole.TryGet(); rect && Contains(*rect, world)) {
            return true;
        }
    }
    return false;
}

bool GuideMask::HitTest(glm::vec2 world) const {
    // A drag in progress ends on the guide whatever lies under it; the items' drop relays sit
    // above the blocker and hand the drop on.
    if (ui::DragableComponent::currentEventData()) return true;
    // True keeps the touch on the blocker; inside a hole the answer is false and the touch goes on
    // to what lies beneath.
    return !InHole(world);
}

void GuideMaskItem::Describe(engine::Type<GuideMaskItem>&) {}

void GuideMaskItem::OnEnable() {
    // The hole lasts as long as this component is enabled. With no blocker registered at that
    // moment none is made, which is why GuideView registers the blocker before it first shows.
    if (GuideMask* mask = GuideMask::Instance()) mask->AddMask(Object());
}

void GuideMaskItem::OnDisable() {
    if (GuideMask* mask = GuideMask::Instance()) mask->RemoveMask(Object());
}

void StoryView::Describe(engine::Type<StoryView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("left_obj", &StoryView::left_obj);
    type.Field("right_obj", &StoryView::right_obj);
    type.Field("left_name", &StoryView::left_name);
    type.Field("rigth_name", &StoryView::rigth_name);
    type.Field("left_head", &StoryView::left_head);
    type.Field("right_head", &StoryView::right_head);
    type.Field("tSpeak", &StoryView::tSpeak);
    type.Field("headAtlas", &StoryView::headAtlas, engine::Optional);
    type.Method("Next", &StoryView::Next);
}

// Collects the group's rows in table order and shows the first. A group without rows, or a missing
// table, goes straight to the finish: Next hides the panel and runs onFinish within this call.
void StoryView::StartTalk(int groupID, std::function<void()> onFinish) {
    _onFinish = std::move(onFinish);
    Object().SetActive(true);
    talks.clear();
    if (auto table = GetConfig<GameConfig::TalkInfoCfg>()) {
        for (const auto& row : table->Rows()) {
            if (row && row->GroupID() == groupID) talks.push_back(row);
        }
    }
    index = 0;
    Next();
}

void StoryView::Next() {
    if (index >= static_cast<int>(talks.size())) {
        // As with the talk callback, it is taken out and the panel hidden before the call, so a
        // callback that starts another story finds its own callback and panel left alone.
        auto finish = std::move(_onFinish);
        _onFinish = nullptr;
        Object().SetActive(false);
        if (finish) finish();
        return;
    }
    const auto& row = *talks[index++];
    // Position 0 speaks from the left; any other value speaks from the right.
    const bool left = row.Pos() == 0;
    Show(left_obj, left);
    Show(right_obj, !left);
    engine::Text* name = left ? left_name.TryGet() : rigth_name.TryGet();
    engine::Image* head = left ? left_head.TryGet() : right_head.TryGet();
    if (name) framework::TextConfig::SetTextTerm(name, row.name_Keys());
    if (head) {
        // The two parts are joined as they are, so headAtlas has to bring its own separator. The
        // native size is applied after the sprite because it comes from the sprite.
        head->SetSprite(ui::SpriteConfig::Load(headAtlas + row.Head()));
        head->SetNativeSize();
    }
    if (tSpeak) {
        if (auto* words = tSpeak->Object().GetComponent<engine::Text>()) {
            framework::TextConfig::SetTextTerm(words, row.text_Keys());
        }
        tSpeak->StartWriting();
    }
}

// The words finish writing at the first tap; the next tap goes on.
void StoryView::OnPointerClick(engine::PointerEvent&) {
    if (tSpeak && tSpeak->isShowing) {
        tSpeak->StopWriting();
        return;
    }
    Next();
}

void DragFingerAnimator::Describe(engine::Type<DragFingerAnimator>& type) {
    type.Field("fingerImage", &DragFingerAnimator::fingerImage, engine::Optional);
    type.Field("start", &DragFingerAnimator::start, engine::Optional);
    type.Field("end", &DragFingerAnimator::end, engine::Optional);
    type.Field("duration", &DragFingerAnimator::duration, engine::Optional);
}

void DragFingerAnimator::Play() {
    if (!start || !end) return;
    // PlayFingerAnim leaves a running loop as it is, so the old one must be stopped for new
    // positions to take effect. Both positions are read once, here; the finger does not follow
    // ends that move later.
    Stop();
    PlayFingerAnim(start->Transform().Position(), end->Transform().Position());
}

void DragFingerAnimator::PlayFingerAnim(glm::vec3 from, glm::vec3 to) {
    engine::SceneObject* finger = fingerImage.TryGet();
    if (!finger) return;
    finger->Transform().SetPosition(from);
    finger->SetActive(true);
    if (sequence_.IsActive()) return;
    auto* image = finger->GetComponent<engine::Image>();
    engine::Sequence loop = engine::Tweens::MakeSequence();
    // Each round begins by undoing the last, which left the finger at its goal and faded out. It
    // then rests 0.2 seconds, travels for duration and fades for 0.3, so a duration of 1 second
    // makes a round of 1.5.
    loop.AppendCallback([finger, image, from] {
        finger->Transform().SetPosition(from);
        if (image) image->SetColor(engine::Color::White());
    });
    loop.AppendInterval(0.2f);
    loop.Append(engine::Tweens::Move(finger->Transform(), to, duration));
    if (image) {
        loop.Append(engine::Tweens::To<float>([image] { return image->Alpha(); },
                                              [image](const float& a) { image->SetAlpha(a); }, 0.0f,
                                              0.3f));
    }
    loop.SetLoops(-1);
    // The loop repeats without end and its callbacks hold bare pointers to the finger and its
    // image, so it must not outlive them.
    loop.SetOwner(Object());
    sequence_ = loop;
    sequence_.Play();
}

void DragFingerAnimator::Stop() {
    if (!sequence_.IsActive()) return;
    sequence_.Kill();
    sequence_ = {};
    if (engine::SceneObject* finger = fingerImage.TryGet()) {
        if (auto* image = finger->GetComponent<engine::Image>()) {
            // The loop may be cut off in the middle of a fade; full white brings the finger back
            // visible for its next use.
            image->SetColor(engine::Color::White());
        }
        finger->SetActive(false);
    }
}

void DragFingerAnimator::OnDestroy() { Stop(); }

// The method names registered here are the words a trigger's eventMessage uses, so renaming one
// breaks the sequences that call it.
void GuideActionScripts::Describe(engine::Type<GuideActionScripts>& type) {
    type.Base<framework::GameBehaviour>();
    type.Inject(&GuideActionScripts::ShopComponent);
    type.Inject(&GuideActionScripts::BuffComponent);
    type.Method("CreatElement", &GuideActionScripts::CreatElement);
    type.Method("GiveAutoMergeBuff", &GuideActionScripts::GiveAutoMergeBuff);
    type.Method("ResetCustomSpeed", &GuideActionScripts::ResetCustomSpeed);
    type.Method("OpenUI", &GuideActionScripts::OpenUI);
    type.Method("OpenLinkGame", &GuideActionScripts::OpenLinkGame);
}

// The first lesson's box: a level-2 snack, boxed, on the table's second place.
void GuideActionScripts::CreatElement() {
    constexpr int kLevel = 2;
    constexpr int kPos = 1;
    if (!ShopComponent) return;
    auto slot = ShopComponent->GetTableSlotByPos(kPos);
    if (!slot) return;
    auto element = shop::Element::Make(kLevel, shop::Element::State::Boxing,
                                       shop::Element::SourceType::Normal);
    ShopComponent->AddElementOnTable(element, slot);
}

void GuideActionScripts::GiveAutoMergeBuff() {
    constexpr int kAutoMergeBuff = 3;
    if (BuffComponent) BuffComponent->AddBuff(kAutoMergeBuff);
}

void GuideActionScripts::ResetCustomSpeed() { ui::Actor::SetGlobalSpeed(1.0f); }

void GuideActionScripts::OpenUI(const std::string& typeName) {
    const auto* names = engine::Runtime::Current().Types().FindEnum<vocabulary::WindowType>();
    const auto type = names ? names->Parse(typeName) : std::nullopt;
    ui::UIManager* manager = ui::UIManager::Instance();
    // A name that is no window type, the type with value 0 or a missing manager opens nothing.
    if (!type || *type == 0 || !manager) return;
    manager->ShowView(static_cast<vocabulary::WindowType>(*type));
}

void GuideActionScripts::OpenLinkGame() {
    if (linkgame::LinkGameManager* games = linkgame::LinkGameManager::Ins()) games->OpenLinkGame();
}

}  // namespace mainscreen
