/*
 * Runs an idle countdown that ends in a drag hint. OnStart arms the timer and OnFrame runs it
 * down; once it drops below zero, CheckMearge is tried first and CheckPutOn second, and either
 * hands two objects to ShowHint, which starts the finger animation. StopFingerAnim undoes all of
 * this and arms the timer again, after a pointer press or a merge event. OnCreate has to come
 * first, because it adds the animator that ShowHint relies on.
 */
#include "mainscreen/guide/FingerReminder.h"

#include "mainscreen/guide/GuideView.h"

#include "ui/scene/Actors.h"
#include "ui/scene/ShelfViews.h"
#include "ui/scene/TableViews.h"

#include "shop/components/BuffComponent.h"
#include "shop/components/ShopComponent.h"
#include "vocabulary/Events.h"

#include "framework/core/GameSetting.h"

#include "engine/Runtime.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace mainscreen {
namespace {

// One check a second once the first wait is over.
constexpr float kRecheckSeconds = 1.0f;

// Walks the whole world and keeps the first match; later matches are passed over. The walk is
// costly, so FindControllers stores what it returns.
template <class T>
T* FindInWorld() {
    T* found = nullptr;
    engine::Runtime::Current().World().ForEachObject([&found](engine::SceneObject& object) {
        if (!found) found = object.GetComponent<T>();
    });
    return found;
}

// A rect's position is its pivot, not its middle. With a local rect centred at (50, 0) and a scale
// of 2, the centre lies 100 to the right of Position().
glm::vec3 CentreOf(const engine::SceneObject& object) {
    const engine::Transform& t = object.Transform();
    if (!t.IsRect()) return t.Position();
    return t.TransformPoint(glm::vec3(t.LocalRect().Center(), 0.0f));
}

}  // namespace

void FingerReminder::Describe(engine::Type<FingerReminder>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("fingerImage", &FingerReminder::fingerImage);
    type.Field("clickFinger", &FingerReminder::clickFinger, engine::Optional);
    type.Field("clickOffset", &FingerReminder::clickOffset, engine::Optional);
    type.Field("shelItemController", &FingerReminder::shelItemController, engine::Optional);
    type.Field("tableSlotItemController", &FingerReminder::tableSlotItemController,
               engine::Optional);
    type.Field("checkTime", &FingerReminder::checkTime, engine::Optional);
    type.Inject(&FingerReminder::ShopComponent);
    type.Inject(&FingerReminder::buffComponent);
    type.Listen(vocabulary::GameEvent::OnElementMerged, &FingerReminder::StopFingerAnim);
}

void FingerReminder::OnCreate() {
    GameBehaviour::OnCreate();
    if (fingerImage) fingerImage->SetActive(false);
    if (clickFinger) clickFinger->SetActive(false);
    fingerAnimator = Object().AddComponent<DragFingerAnimator>();
    fingerAnimator->fingerImage = fingerImage;
}

void FingerReminder::OnStart() {
    GameBehaviour::OnStart();
    timer = checkTime;
}

bool FingerReminder::IsShowing() const { return fingerAnimator && fingerAnimator->IsPlaying(); }

void FingerReminder::OnFrame() {
    // Returning here freezes the countdown rather than resetting it: with 5 seconds left when a
    // guide item appears, 5 are still left when it goes.
    if (GuideView::IsGuiding() || !framework::GameSetting::showFinger()) return;
    timer -= engine::Runtime::Current().World().Clock().DeltaTime();
    if (timer < 0) {
        // Adding to the timer instead of setting it carries the overshoot along, so -0.02 becomes
        // 0.98 and the checks keep to their one second beat.
        timer += kRecheckSeconds;
        const bool autoMerging =
            buffComponent && buffComponent->HasBuff(vocabulary::BuffType::AutoMerge);
        if (!autoMerging && !CheckMearge()) CheckPutOn();
    }
    if (ui::Actor* followed = actor.TryGet(); followed && clickFinger) {
        clickFinger->Transform().SetPosition(followed->Transform().Position() + clickOffset);
    }
    engine::EventSystem* events = engine::EventSystem::Current();
    const engine::Input* input = events ? events->CurrentInput() : nullptr;
    // The press is tested last, so a press also removes a hint that was started earlier in the
    // same frame.
    if (input && input->WasPointerPressed()) StopFingerAnim();
}

// Puts back the full checkTime, not the one second recheck, so each press or merge buys the player
// a whole idle wait.
void FingerReminder::StopFingerAnim() {
    timer = checkTime;
    if (fingerAnimator) fingerAnimator->Stop();
    hintFrom = {};
    hintTo = {};
    actor = {};
    if (clickFinger) clickFinger->SetActive(false);
}

// A controller Ref that is empty is looked up again at the next check, so a controller that
// appears later in the scene is still picked up.
bool FingerReminder::FindControllers() {
    if (!tableSlotItemController)
        tableSlotItemController = FindInWorld<ui::TableSlotItemController>();
    if (!shelItemController) shelItemController = FindInWorld<ui::ShelItemController>();
    return tableSlotItemController && shelItemController && ShopComponent;
}

bool FingerReminder::CheckMearge() {
    // A hint already on screen counts as success; that keeps OnFrame from going on to CheckPutOn
    // and replacing it.
    if (IsShowing()) return true;
    if (!FindControllers()) return false;
    auto pair = ShopComponent->FindCanMergeElement();
    if (!pair) return false;
    ui::TableSlotItem* first = tableSlotItemController->FindTableSlotByElement(pair->first);
    ui::TableSlotItem* second = tableSlotItemController->FindTableSlotByElement(pair->second);
    if (!first || !second) return false;
    ShowHint(second->Object(), first->Object());
    return true;
}

bool FingerReminder::CheckPutOn() {
    if (IsShowing()) return true;
    if (!FindControllers()) return false;
    // A Normal place is preferred; an Advance one is looked for only when no Normal place is
    // empty.
    ui::ShelfSlotItem* place =
        shelItemController->FindEmptyShelfSlot(vocabulary::QualityType::Normal);
    if (!place) place = shelItemController->FindEmptyShelfSlot(vocabulary::QualityType::Advance);
    if (!place || !place->shelfSlot) return false;
    auto shelf = ShopComponent->FindShelfbyShelfSlot(place->shelfSlot);
    if (!shelf) return false;
    std::vector<std::shared_ptr<shop::Element>> candidates;
    for (const auto& snack : ShopComponent->GetTableElements()) {
        if (snack && snack->state() == shop::Element::State::Idle &&
            snack->quality() == shelf->quality()) {
            candidates.push_back(snack);
        }
    }
    // Highest level first, with ties left in table order: levels 2, 5, 5 put the earlier 5 in
    // front, so repeated checks suggest the same snack.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->Level() > b->Level(); });
    if (candidates.empty()) return false;
    ui::TableSlotItem* from = tableSlotItemController->FindTableSlotByElement(candidates.front());
    if (!from) return false;
    ShowHint(from->Object(), place->Object());
    return true;
}

// Both centres are read once, when the hint starts; the finger does not follow objects that move
// afterwards.
void FingerReminder::ShowHint(engine::SceneObject& from, engine::SceneObject& to) {
    hintFrom = &from;
    hintTo = &to;
    fingerAnimator->PlayFingerAnim(CentreOf(from), CentreOf(to));
}

bool FingerReminder::FindActor() {
    // Nothing is picked while an actor is already followed, or while the table has no empty slot.
    if (actor || !ShopComponent || !ShopComponent->FindEmptyTableSlot()) return false;
    ui::ActorFactory* factory = ui::ActorFactory::Instance();
    if (!factory || factory->Actors().empty()) return false;
    ui::Actor* newest = factory->Actors().back().TryGet();
    if (!newest) return false;
    actor = newest;
    if (clickFinger) clickFinger->SetActive(true);
    // The callback is stored on the actor and may run after this component is gone, so it holds a
    // Ref and tests it instead of capturing this.
    engine::Ref<FingerReminder> self(this);
    newest->onDespawn = [self] {
        if (self) self->actor = {};
    };
    return true;
}

}  // namespace mainscreen
