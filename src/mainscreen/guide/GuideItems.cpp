/*
 * Plays the steps of a guide, one item at a time, and the relays that end them. Play starts an
 * item, at once or after its delay, and PlayAnim shows its visuals; Stop takes them down through
 * StopAnim and then tells the trigger to go on with Next. Items that point at something on screen
 * first wait in a routine until the target exists and is active. The items share the GuideView's
 * fingers and talk, the GuideMask holes and the actors' global speed, so StopAnim has to give back
 * what PlayAnim took.
 */
#include "mainscreen/guide/GuideItems.h"

#include "mainscreen/guide/GuideTriggers.h"
#include "mainscreen/guide/GuideView.h"

#include "ui/scene/Actors.h"
#include "ui/window/UIManager.h"
#include "vocabulary/ScreenState.h"

#include "engine/Runtime.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Events.h"
#include "engine/tween/Tweens.h"
#include "engine/types/Fields.h"

namespace mainscreen {
namespace {

// An active scene object that carries the identity in scene data ("ShelfSlot00", "StoreBtn").
engine::SceneObject* InScene(const std::string& identity) {
    // An inactive object counts as not found, so Await keeps waiting until the target can really
    // be seen.
    engine::SceneObject* found = engine::Runtime::Current().World().FindByIdentity(identity);
    return found && found->ActiveInHierarchy() ? found : nullptr;
}

// Waits for the object registered under an identity, or else shown in the scene under it (at
// once when there is one).
engine::Routine Await(const framework::Identity& identity, engine::Ref<engine::SceneObject>& out,
                      float seconds = -1.0f) {
    // Two sources are polled each frame: the identity registration and the scene lookup. The out
    // parameter is written only on success, so after a timeout it still holds what the caller put
    // in.
    const std::string id = identity.ID();
    auto task = framework::IdentityManager::Instance().Get(id);
    const double until = engine::Runtime::Current().World().Clock().Now() + seconds;
    // A negative limit means no limit: with -1 the end time already lies in the past, but the
    // first half of the condition keeps the loop going. With a limit of 1 the loop gives up on the
    // first frame at or past one second.
    while (seconds < 0 || engine::Runtime::Current().World().Clock().Now() < until) {
        if (task.IsCompleted() && task.Result() && task.Result()->ActiveInHierarchy()) {
            out = task.Result();
            co_return;
        }
        if (engine::SceneObject* shown = InScene(id)) {
            out = shown;
            co_return;
        }
        // An answer whose object has gone since waits for the next registration.
        if (task.IsCompleted()) task = framework::IdentityManager::Instance().Get(id);
        co_await engine::NextFrame();
    }
}

// How long a lead-through waits for the current window's close button.
constexpr float kCloseButtonWait = 1.0f;
// The margin the tap area and frame leave around a target.
constexpr float kTapMargin = 24.0f;

glm::vec3 CentreOf(const engine::SceneObject& object) {
    const engine::Transform& t = object.Transform();
    if (!t.IsRect()) return t.Position();
    return t.TransformPoint(glm::vec3(t.LocalRect().Center(), 0.0f));
}

// The first tap handler at or below root, depth first.
engine::SceneObject* FirstClickHandler(engine::SceneObject& root) {
    // An inactive object rules out its whole subtree. A handler on the root wins over those below
    // it, and siblings are tried in child order.
    if (!root.ActiveInHierarchy()) return nullptr;
    if (engine::Events::HasHandler<engine::PointerClickHandler>(root)) return &root;
    for (engine::SceneObject* child : root.Children()) {
        if (engine::SceneObject* found = FirstClickHandler(*child)) return found;
    }
    return nullptr;
}

// Everything under the centre of a relay, topmost first, with the pointer moved there.
std::vector<engine::RaycastHit> UnderCentre(engine::SceneObject& relay) {
    engine::EventSystem* events = engine::EventSystem::Current();
    // With no event system the list is empty, so the relays that loop over it do nothing.
    if (!events) return {};
    return events->RaycastAll(glm::vec2(CentreOf(relay)));
}

}  // namespace

void GuideItem::Describe(engine::Type<GuideItem>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("delay", &GuideItem::delay, engine::Optional);
    type.Field("dark", &GuideItem::dark, engine::Optional);
    type.Method("Stop", &GuideItem::Stop);
}

// The trigger is the one Stop reports to and the view is where the visuals are drawn; both are
// needed before Play, or the item shows little and nothing moves on after it.
void GuideItem::Init(GuideView* view, GuideTrigger* trigger) {
    guideView = view;
    guideTrigger = trigger;
}

void GuideItem::Play() {
    // Set before the delay starts, so an item still waiting to show already counts as playing and
    // can be stopped or disabled.
    playing_ = true;
    if (delay > 0) {
        delayed_ = DoAction([this] { PlayAnim(); }, delay);
    } else {
        PlayAnim();
    }
}

void GuideItem::Stop() {
    // A second Stop returns here, so one Play leads to at most one Next even when a timer, a tap
    // and an event all try to end the item. The flag is cleared before Next, so if that hides the
    // item, OnDisable does not run StopAnim again.
    if (!playing_) return;
    playing_ = false;
    StopAnim();
    if (GuideTrigger* trigger = guideTrigger.TryGet()) trigger->Next();
}

void GuideItem::PlayAnim() {
    if (dark && guideView) guideView->SetDark(true);
}

void GuideItem::StopAnim() {
    if (guideView) guideView->SetDark(false);
}

void GuideItem::OnDisable() {
    // An item hidden by its trigger takes its visuals with it.
    if (playing_) {
        // Next is not called on this path: hiding an item clears its visuals but does not move the
        // guide on.
        playing_ = false;
        StopAnim();
    }
    GameBehaviour::OnDisable();
}

void ClickGuideItemView::Describe(engine::Type<ClickGuideItemView>& type) {
    type.Base<GuideItem>();
    type.Field("targetIdentity", &ClickGuideItemView::targetIdentity);
    type.Field("untilMain", &ClickGuideItemView::untilMain, engine::Optional);
}

namespace {
bool OverMain() {
    return vocabulary::ScreenState::Current().currentWindow != vocabulary::WindowType::Main;
}
}  // namespace

void ClickGuideItemView::PlayAnim() {
    // With the main window already current there is nothing to close, so the item ends without
    // showing a finger or a frame.
    if (untilMain && !OverMain()) {
        DoAction([this] { Stop(); }, 0.0f);
        return;
    }
    StartSingleRoutine("Show", Show());
}

engine::Routine ClickGuideItemView::Show() {
    engine::Ref<engine::SceneObject> found;
    // A lead-through looks for the close button only for a short while, because the current window
    // may not have one; any other target is waited for without limit.
    auto finding = Await(targetIdentity, found, untilMain ? kCloseButtonWait : -1.0f);
    co_await finding;
    // Reset on each pass, since Show runs again for the next window and that one may have a close
    // button of its own.
    closesWindow_ = false;
    if (!found && untilMain) {
        // A window without a close button of its own: a tap on it closes it.
        if (ui::UIWindow* window = ui::UIManager::CurrentWindow()) found = &window->Object();
        closesWindow_ = true;
        // The main window may have become current during the wait, and it must not be taken as a
        // window to close.
        if (!found || !OverMain()) {
            Stop();
            co_return;
        }
    }
    if (!found || !guideView) co_return;
    target = found;
    GuideItem::PlayAnim();
    // The tap area is the target and a margin around it, as the frame shows it.
    engine::Transform& own = Transform();
    // The seen rect is in world size, while SetSize is in the parent's units, hence the division.
    // A target of 200 by 100 grows to 248 by 148 with the margin; under a parent scaled by 2 the
    // size set is 124 by 74.
    const engine::Rect seen = GuideView::SeenRect(*found);
    const glm::vec3 centre(seen.Center(), 0.0f);
    const glm::vec2 parentScale(own.Parent() ? own.Parent()->LossyScale() : glm::vec3(1.0f));
    own.SetSize((seen.Size() + glm::vec2(2.0f * kTapMargin)) / parentScale);
    own.SetPosition(centre);
    guideView->ShowMaskAnim(seen);
    if (engine::SceneObject* finger = guideView->clickFinger.TryGet()) {
        finger->SetActive(true);
        // The last move is ended first, so two tweens never pull the same finger towards different
        // targets.
        fingerMove_.Kill();
        fingerMove_ = engine::Tweens::Move(finger->Transform(), centre, 0.5f).SetOwner(Object());
    }
}

void ClickGuideItemView::StopAnim() {
    GuideItem::StopAnim();
    fingerMove_.Kill();
    if (!guideView) return;
    if (engine::SceneObject* finger = guideView->clickFinger.TryGet()) finger->SetActive(false);
    guideView->HideMaskAnim();
}

void ClickGuideItemView::OnPointerClick(engine::PointerEvent& event) {
    engine::SceneObject* aim = target.TryGet();
    // The target is empty until Show has found it and again right after a lead-through tap, so
    // early and repeated taps fall through here.
    if (!aim || !IsPlaying()) return;
    if (closesWindow_) {
        if (ui::UIManager* manager = ui::UIManager::Instance()) manager->Back();
    } else {
        engine::SceneObject* handler = FirstClickHandler(*aim);
        // A target without a handler swallows the tap and the item stays, so the guide does not go
        // on without the action having happened.
        if (!handler) return;
        engine::Events::Execute<engine::PointerClickHandler>(
            handler, [&event](engine::PointerClickHandler& h) { h.OnPointerClick(event); });
    }
    // One tap closes one window, so a lead-through does not end here; AfterTap decides whether
    // another round is needed.
    if (untilMain) {
        StartSingleRoutine("AfterTap", AfterTap());
        return;
    }
    Stop();
}

// A window closed; the one under it, if any, is next.
engine::Routine ClickGuideItemView::AfterTap() {
    // Clearing the target blocks further taps until Show has found the next one. The one frame
    // wait gives the close time to reach the screen state that OverMain reads. With two windows
    // stacked over the main one, this takes two taps and two rounds, and Stop runs only after the
    // second.
    target = {};
    co_await engine::NextFrame();
    if (!OverMain()) {
        Stop();
        co_return;
    }
    fingerMove_.Kill();
    if (guideView) guideView->HideMaskAnim();
    StartSingleRoutine("Show", Show());
}

void DragGuideItemView::Describe(engine::Type<DragGuideItemView>& type) {
    type.Base<GuideItem>();
    type.Field("dragMask", &DragGuideItemView::dragMask);
    type.Field("dropMask", &DragGuideItemView::dropMask, engine::Optional);
    type.Field("start", &DragGuideItemView::start, engine::Optional);
    type.Field("end", &DragGuideItemView::end, engine::Optional);
    type.Field("startID", &DragGuideItemView::startID, engine::Optional);
    type.Field("endID", &DragGuideItemView::endID, engine::Optional);
}

void DragGuideItemView::PlayAnim() {
    GuideItem::PlayAnim();
    StartSingleRoutine("Show", Show());
}

engine::Routine DragGuideItemView::Show() {
    // Ends set in the scene data are used as they are; the others are waited for by identity, one
    // after the other and without limit. What is found is kept in the fields, so playing the item
    // again does not search again.
    if (!start) {
        auto finding = Await(startID, start);
        co_await finding;
    }
    if (!end) {
        auto finding = Await(endID, end);
        co_await finding;
    }
    if (!start || !end || !guideView) co_return;
    if (dragMask) {
        dragMask->Transform().SetPosition(CentreOf(*start));
        if (GuideMask* holes = GuideMask::Instance()) holes->AddMask(*dragMask);
        dragMask->SetActive(true);
    }
    if (dropMask) {
        dropMask->Transform().SetPosition(CentreOf(*end));
        dropMask->SetActive(true);
    }
    // An animator already on the object is reused before a new one is added, and the field keeps
    // it for later plays.
    if (!fingerAnimator) {
        fingerAnimator = Object().GetComponent<DragFingerAnimator>();
        if (!fingerAnimator) fingerAnimator = Object().AddComponent<DragFingerAnimator>();
    }
    fingerAnimator->fingerImage = guideView->dragFinger;
    fingerAnimator->duration = 1.0f;
    // Stopped before it starts, so a drag still running from an earlier play does not carry on
    // with the old end points.
    fingerAnimator->Stop();
    fingerAnimator->PlayFingerAnim(CentreOf(*start), CentreOf(*end));
}

void DragGuideItemView::StopAnim() {
    GuideItem::StopAnim();
    if (dragMask) {
        // The hole was added to the shared GuideMask, so it has to be taken out here or it would
        // stay open under the next item.
        if (GuideMask* holes = GuideMask::Instance()) holes->RemoveMask(*dragMask);
    }
    if (fingerAnimator) fingerAnimator->Stop();
}

void MaskGuideItemView::Describe(engine::Type<MaskGuideItemView>& type) {
    type.Base<GuideItem>();
    type.Field("show_time", &MaskGuideItemView::show_time, engine::Optional);
    type.Field("close_on_disable", &MaskGuideItemView::close_on_disable, engine::Optional);
}

void MaskGuideItemView::PlayAnim() {
    GuideItem::PlayAnim();
    if (guideView) guideView->ShowMaskAnim(Object());
    // The clock starts when the visuals show, not at Play: a delay of 1 and a show_time of 3 end
    // the item 4 after Play.
    timer_ = DoAction([this] { Stop(); }, show_time);
}

void MaskGuideItemView::StopAnim() {
    GuideItem::StopAnim();
    if (guideView) guideView->HideMaskAnim();
}

void StoryGuideItemView::Describe(engine::Type<StoryGuideItemView>& type) {
    type.Base<GuideItem>();
    type.Field("groupID", &StoryGuideItemView::groupID);
}

void StoryGuideItemView::PlayAnim() {
    GuideItem::PlayAnim();
    StoryView* story = guideView ? guideView->storyView.TryGet() : nullptr;
    // Without a story view no callback would ever come, so the item ends at once instead of
    // holding up the guide.
    if (!story) {
        Stop();
        return;
    }
    engine::Ref<StoryGuideItemView> self(this);
    story->StartTalk(groupID, [self] {
        if (self) self->Stop();
    });
}

void TalkGuideItemView::Describe(engine::Type<TalkGuideItemView>& type) {
    type.Base<GuideItem>();
    type.Field("talkText", &TalkGuideItemView::talkText);
    type.Field("talkOffset", &TalkGuideItemView::talkOffset, engine::Optional);
}

void TalkGuideItemView::PlayAnim() {
    GuideItem::PlayAnim();
    if (!guideView) return;
    // The talk may finish after this item is gone; the Ref turns false then and the callback does
    // nothing.
    engine::Ref<TalkGuideItemView> self(this);
    guideView->SetTalk(
        talkText,
        [self] {
            if (self) self->Stop();
        },
        talkOffset);
}

void GuideCustomer::Describe(engine::Type<GuideCustomer>& type) {
    type.Base<GuideItem>();
    type.Field("targetID", &GuideCustomer::targetID);
    type.Field("mask", &GuideCustomer::mask);
    type.Field("mask2", &GuideCustomer::mask2);
    type.Field("hand", &GuideCustomer::hand);
    type.Field("talkText", &GuideCustomer::talkText);
    type.Field("size", &GuideCustomer::size, engine::Optional);
    type.Field("offset", &GuideCustomer::offset, engine::Optional);
    type.Field("stopAt", &GuideCustomer::stopAt, engine::Optional);
    type.Field("taps", &GuideCustomer::taps, engine::Optional);
    type.Method("AddBoxSpeed", &GuideCustomer::AddBoxSpeed);
}

void GuideCustomer::PlayAnim() {
    GuideItem::PlayAnim();
    isPlaying = true;
    clickNum = 0;
    ui::ActorFactory* factory = ui::ActorFactory::Instance();
    // The item brings in its own customer, so it does not depend on who is already walking in the
    // shop.
    actor = factory ? factory->AddActor() : nullptr;
    if (mask) {
        mask->Transform().SetSize(size);
        mask->SetActive(true);
    }
    if (hand) hand->SetActive(false);
    if (mask2) mask2->SetActive(false);
    // State 0 waits for the customer to reach stopAt, 1 means the talk has finished, and -1 means
    // OnFrame has no step to take. After the talk it goes from 1 back to -1, so the hand and holes
    // are set up once.
    state = 0;
}

void GuideCustomer::OnFrame() {
    GuideItem::OnFrame();
    ui::CustomerActor* walking = actor.TryGet();
    if (!isPlaying || !walking) return;
    if (mask) {
        const glm::vec3 at = walking->Transform().Position();
        // The mask follows the customer's x and y each frame but drops its depth, and the offset
        // is added on top; the hand is then laid on the mask.
        mask->Transform().SetPosition(glm::vec3(at.x, at.y, 0.0f) + offset);
        if (hand) hand->Transform().SetPosition(mask->Transform().Position());
    }
    if (state == 0 && walking->customer && walking->customer->nextIndex == stopAt) {
        // Speed 0 is global and halts all actors, not just this customer. It stays so through the
        // talk, the taps and the flight, until StopAnim sets it back to 1.
        ui::Actor::SetGlobalSpeed(0.0f);
        state = -1;
        engine::Ref<GuideCustomer> self(this);
        if (guideView) {
            guideView->SetTalk(talkText, [self] {
                if (self) self->state = 1;
            });
        }
    } else if (state == 1) {
        if (hand) hand->SetActive(true);
        if (GuideMask* holes = GuideMask::Instance(); holes && mask) holes->AddMask(*mask);
        if (mask2) mask2->SetActive(true);
        state = -1;
    }
}

void GuideCustomer::AddBoxSpeed() {
    // State -1 holds both during the talk and after it, so the visible hand is what tells that
    // taps count now.
    if (!isPlaying || state != -1 || !hand || !hand->ActiveSelf()) return;
    // With taps at 3, the first two calls only count up and the third goes on to the flight.
    if (++clickNum < taps) return;
    DeRegisterEvent();
    if (GuideMask* holes = GuideMask::Instance(); holes && mask) holes->RemoveMask(*mask);
    if (hand) hand->SetActive(false);
    if (mask) mask->SetActive(false);
    // Cleared before the flight so that OnFrame stops moving the mask and further calls are
    // ignored. This is separate from the item's own playing state, which has to stay set for the
    // Stop at the end of FlyToTarget.
    isPlaying = false;
    StartSingleRoutine("FlyToTarget", FlyToTarget());
}

engine::Routine GuideCustomer::FlyToTarget() {
    engine::Ref<engine::SceneObject> found;
    auto finding = Await(targetID, found);
    co_await finding;
    if (found && mask2) {
        engine::Tweens::Move(mask2->Transform(), CentreOf(*found), 1.0f).SetOwner(Object());
        // The wait matches the length of the move, and the second one lets the mask rest on the
        // target before the item ends. Without a target or mask2 only that second wait runs.
        co_await engine::Wait(1.0);
    }
    co_await engine::Wait(1.0);
    Stop();
}

void GuideCustomer::StopAnim() {
    GuideItem::StopAnim();
    // Runs also when the item is cut short before enough taps, when the hole may still be open and
    // the actors still halted.
    if (GuideMask* holes = GuideMask::Instance(); holes && mask) holes->RemoveMask(*mask);
    actor = {};
    isPlaying = false;
    ui::Actor::SetGlobalSpeed(1.0f);
}

void ClickEndGuideTrigger::Describe(engine::Type<ClickEndGuideTrigger>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("guideItem", &ClickEndGuideTrigger::guideItem, engine::Optional);
}

void ClickEndGuideTrigger::OnPointerClick(engine::PointerEvent& event) {
    for (const engine::RaycastHit& hit : UnderCentre(Object())) {
        engine::SceneObject* object = hit.object.TryGet();
        if (!object || object == &Object()) continue;
        engine::SceneObject* handler =
            engine::Events::HandlerAtOrAbove<engine::PointerClickHandler>(object);
        // A hit on a child of this relay can lead back up to the relay itself; passing the tap on
        // to it would call this method again without end.
        if (!handler || handler == &Object()) continue;
        if (GuideItem* item = guideItem.TryGet()) {
            engine::Events::Execute<engine::PointerClickHandler>(
                handler, [&event](engine::PointerClickHandler& h) { h.OnPointerClick(event); });
            // The control gets the tap before the item stops, so its action has run by the time
            // the trigger moves on.
            item->Stop();
        }
        // Only the topmost handler is considered; things further down never get the tap, even when
        // no guide item is set.
        return;
    }
}

void DragEndGuideTrigger::Describe(engine::Type<DragEndGuideTrigger>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("guideItem", &DragEndGuideTrigger::guideItem, engine::Optional);
}

bool DragEndGuideTrigger::OnDrop(engine::SceneObject& obj, const engine::PointerEvent* pointer) {
    for (const engine::RaycastHit& hit : UnderCentre(Object())) {
        engine::SceneObject* object = hit.object.TryGet();
        // The dragged object hangs under the pointer, so its parts are passed over along with the
        // relay to reach what lies below.
        if (!object || object == &Object() || object->Transform().IsChildOf(obj.Transform())) {
            continue;
        }
        // Drop masks and the guide view cover the real target and must not be taken for it.
        if (object->GetComponent<ui::DropMask>() || object->GetComponent<GuideView>()) continue;
        ui::IDropable* target = ui::FindDropable(*object);
        if (!target) continue;
        if (GuideItem* item = guideItem.TryGet()) {
            target->OnDrop(obj, pointer);
            item->Stop();
        }
        // The result is false whether or not a target took the drop; the real target has had its
        // own OnDrop call by then.
        return false;
    }
    return false;
}

void EventEndGuideTrigger::Describe(engine::Type<EventEndGuideTrigger>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("endTrigger", &EventEndGuideTrigger::endTrigger);
    type.Field("playOnEnable", &EventEndGuideTrigger::playOnEnable, engine::Optional);
    type.Method("OnPlay", &EventEndGuideTrigger::OnPlay);
    type.Method("OnTrigger", &EventEndGuideTrigger::OnTrigger);
}

void EventEndGuideTrigger::OnEnable() {
    GameBehaviour::OnEnable();
    if (playOnEnable) OnPlay();
}

void EventEndGuideTrigger::OnDisable() {
    // Listens only between OnPlay and the event, so there is something to remove only while the
    // flag is set.
    if (listening_ && endTrigger.Type()) {
        framework::EventManager::Instance()
            .GetDispatcher(endTrigger.Type())
            .RemoveAllListener(this);
    }
    listening_ = false;
    GameBehaviour::OnDisable();
}

void EventEndGuideTrigger::OnPlay() {
    // A second call, say from playOnEnable and then from the scene, must not register twice.
    if (listening_) return;
    const engine::EnumInfo* keys = endTrigger.Type();
    if (!keys) {
        LogError("EventEndGuideTrigger: no event type " + endTrigger.type);
        return;
    }
    // The listener is bound by name, so the string has to match the method name registered in
    // Describe.
    framework::EventManager::Instance().GetDispatcher(keys).AddListener(endTrigger.Value(), this,
                                                                        "OnTrigger", 0);
    listening_ = true;
}

void EventEndGuideTrigger::OnTrigger() {
    if (const engine::EnumInfo* keys = endTrigger.Type()) {
        // Removed before Stop, so the item ends on the first event, and anything Stop sets off
        // cannot reach this listener again. OnPlay can register it anew later.
        framework::EventManager::Instance().GetDispatcher(keys).RemoveAllListener(this);
    }
    listening_ = false;
    if (auto* item = Object().GetComponent<GuideItem>()) item->Stop();
}

}  // namespace mainscreen
