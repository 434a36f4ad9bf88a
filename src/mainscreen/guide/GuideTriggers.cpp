/*
 * Starts guide sequences and walks each through its items one at a time. A trigger kind waits for
 * its moment, such as a level, an event or a switch to the main window, and calls Play, which
 * checks the shared conditions, freezes game time and calls Next. Next runs again as an item hands
 * over, until the items run out and End restores time and destroys the trigger. Init must have
 * supplied the view first, or Play refuses. Sequences exclude one another through the view's
 * current item, and the window and link game flags are read from ScreenState.
 */
#include "mainscreen/guide/GuideTriggers.h"

#include "mainscreen/guide/GuideItems.h"
#include "mainscreen/guide/GuideView.h"

#include "ui/audio/AudioManager.h"
#include "ui/window/UIManager.h"

#include "shop/Fronts.h"
#include "shop/components/CompetitorComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/components/UnLockComponent.h"
#include "vocabulary/Events.h"
#include "vocabulary/ScreenState.h"

#include "framework/core/GameSetting.h"

#include "engine/Runtime.h"

#include <algorithm>

namespace mainscreen {
namespace {

using vocabulary::WindowType;

bool LinkGamePlaying() { return vocabulary::ScreenState::Current().linkGamePlaying; }

bool OnMain(const ui::UIWindow* window) { return window && window->Type == WindowType::Main; }

// Every item child of a trigger, inactive ones included, in order.
std::vector<GuideItem*> Items(engine::SceneObject& trigger) {
    std::vector<GuideItem*> items;
    // Children without a GuideItem are skipped and not counted, so GuideTrigger::index counts
    // items, not children. The list is built anew at each call: adding, removing or reordering
    // item children while a sequence runs would shift what index points at.
    for (engine::SceneObject* child : trigger.Children()) {
        if (auto* item = child->GetComponent<GuideItem>()) items.push_back(item);
    }
    return items;
}

}  // namespace

void GuideTrigger::Describe(engine::Type<GuideTrigger>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("guideStep", &GuideTrigger::guideStep, engine::Optional);
    type.Field("eventMessage", &GuideTrigger::eventMessage, engine::Optional);
    type.Inject(&GuideTrigger::guideModel);
    type.Method("Play", &GuideTrigger::Play);
}

void GuideTrigger::OnCreate() {
    GameBehaviour::OnCreate();
    // Items start switched off, so none shows before Next reaches it and activates it.
    for (GuideItem* item : Items(Object())) item->Object().SetActive(false);
}

void GuideTrigger::Init(GuideView* view) {
    guideView = view;
    for (GuideItem* item : Items(Object())) item->Init(view, this);
}

bool GuideTrigger::Play() {
    // A refusal changes nothing, isFired included, so the caller may try again later. Once isFired
    // is set nothing here clears it: a trigger plays its sequence at most once.
    if (GuideView::IsGuiding() || isFired || LinkGamePlaying() || !guideView) return false;
    isFired = true;
    guideView->ShowBlocker(true);
    framework::GameSetting::SetTimeScale(0.0f);
    if (guideModel) guideModel->StartGuide(guideStep);
    Next();
    // Sent after Next, when the first item is already current and has been told to play.
    if (!eventMessage.empty()) SendEventMessage();
    return true;
}

// "Action" or "Action(argument)", to every component of the overlay's object that has it.
void GuideTrigger::SendEventMessage() {
    std::string_view name = eventMessage;
    engine::Args args;
    // For "OpenUI(Store)" the bracket is at 6 and the size is 13, so the argument takes 13 - 6 - 2
    // = 5 characters, "Store", and the name becomes "OpenUI". Without a closing bracket at the
    // very end the whole text is the name and no argument is passed.
    if (const size_t open = name.find('('); open != std::string_view::npos && name.back() == ')') {
        args.emplace_back(std::string(name.substr(open + 1, name.size() - open - 2)));
        name = name.substr(0, open);
    }
    guideView->Object().SendMessage(name, args);
}

// With two items, the call from Play shows item 0 and leaves index at 1, the second call shows
// item 1 and leaves 2, and the third finds 2 >= 2 and ends the sequence. The index passed to the
// model is therefore counted from one.
void GuideTrigger::Next() {
    const std::vector<GuideItem*> items = Items(Object());
    if (index >= static_cast<int>(items.size())) {
        End();
        return;
    }
    GuideItem* item = items[index++];
    if (GuideItem* previous = current_.TryGet()) previous->Object().SetActive(false);
    current_ = item;
    // Made current before it plays, so IsGuiding is already true for whatever the item sets off
    // while starting.
    if (guideView) guideView->SetCurrentGuide(item);
    item->Object().SetActive(true);
    item->Play();
    if (guideModel) guideModel->SetCurrentIndex(index);
    shop::Track("Guide", {{"Type", Object().Name()}, {"Step", index}});
}

void GuideTrigger::End() {
    if (GuideItem* previous = current_.TryGet()) previous->Object().SetActive(false);
    current_ = {};
    if (guideView) {
        guideView->SetCurrentGuide(nullptr);
        guideView->ShowBlocker(false);
        // From here on GuideView::StartGuide finds no trigger for this step.
        guideView->dic_triggers.erase(guideStep);
    }
    // If the link game is playing by now, the time scale is left as it stands.
    if (!LinkGamePlaying()) framework::GameSetting::SetTimeScale(1.0f);
    // The hook runs while the trigger is still whole, before the model is told and the object
    // destroyed.
    OnGuideEnd();
    if (guideModel) guideModel->FinshGuide(guideStep);
    ui::AudioManager::PlayClip(ui::AudioManager::Clip::引导结束, 1.0f);
    engine::Runtime::Current().World().Destroy(Object());
}

void StartGuideTrigger::OnStart() {
    GuideTrigger::OnStart();
    // One attempt at start. If it is refused, GuideView::StartGuide can still play the trigger by
    // its step.
    Play();
}

void CharmGuideTrigger::Describe(engine::Type<CharmGuideTrigger>& type) {
    type.Base<GuideTrigger>();
    type.Listen(std::string(vocabulary::NamedEvent::QuickBuyGuideEvent),
                &CharmGuideTrigger::QuickBuy, 0);
}

bool CharmGuideTrigger::QuickBuy() {
    if (GuideView::IsGuiding()) return false;
    // The listener goes before Play, so the event is answered once. While another guide runs the
    // method returns earlier and keeps listening.
    DeRegisterEvent();
    return Play();
}

void LevelUpGuideTrigger::Describe(engine::Type<LevelUpGuideTrigger>& type) {
    type.Base<GuideTrigger>();
    type.Field("level", &LevelUpGuideTrigger::level);
    type.Inject(&LevelUpGuideTrigger::stateModel);
}

void LevelUpGuideTrigger::OnFrame() {
    if (isFired || !stateModel ||
        vocabulary::ScreenState::Current().currentWindow != WindowType::Main)
        return;
    // Checked each frame, so a refused Play is simply tried again at the next one. A level passed
    // by a jump counts too: with level 5, a player at 7 gets the lesson.
    if (stateModel->Level.Value() >= level) Play();
}

void MaxElementLvUpGuideTrigger::Describe(engine::Type<MaxElementLvUpGuideTrigger>& type) {
    type.Base<GuideTrigger>();
    type.Field("level", &MaxElementLvUpGuideTrigger::level);
    type.Listen(vocabulary::GameEvent::OnElementMaxLevelUpdate,
                &MaxElementLvUpGuideTrigger::OnLevelUpdate);
    type.Listen(vocabulary::UIEvent::OnCurrentUIChange,
                &MaxElementLvUpGuideTrigger::OnCurrentUIChange, 100);
}

void MaxElementLvUpGuideTrigger::OnLevelUpdate(int newLevel) {
    if (newLevel >= level) flag = true;
}

bool MaxElementLvUpGuideTrigger::OnCurrentUIChange(ui::UIWindow* window) {
    // Switches to other windows leave the flag set, so the lesson waits for the main one. Clearing
    // it before Play gives one attempt per arming; a later update at or above level arms it again.
    if (!OnMain(window) || !flag) return false;
    flag = false;
    Play();
    return true;
}

void AutoMergeGuideTrigger::Describe(engine::Type<AutoMergeGuideTrigger>& type) {
    type.Base<GuideTrigger>();
    type.Field("btn", &AutoMergeGuideTrigger::btn, engine::Optional);
    type.Field("btn2", &AutoMergeGuideTrigger::btn2, engine::Optional);
    type.Field("unlockLv", &AutoMergeGuideTrigger::unlockLv, engine::Optional);
    type.Inject(&AutoMergeGuideTrigger::ShopComponent);
    type.Listen(vocabulary::GameEvent::OnElementMaxLevelUpdate,
                &AutoMergeGuideTrigger::OnElementMaxLevelUpdate);
    type.Listen(vocabulary::UIEvent::OnCurrentUIChange, &AutoMergeGuideTrigger::OnOpenView, 100);
    // A player who merges every pair at once may seldom come back to the shop with a pair lying
    // idle, and until this lesson plays the auto-merge buttons stay hidden: look after each merge.
    type.Listen(vocabulary::GameEvent::OnElementMerged, &AutoMergeGuideTrigger::OnElementUpdate);
    type.Method("OnElementUpdate", &AutoMergeGuideTrigger::OnElementUpdate);
}

void AutoMergeGuideTrigger::OnCreate() {
    GuideTrigger::OnCreate();
    const bool reached = ShopComponent && ShopComponent->SnackLevelRecord.Value() >= unlockLv;
    // The buttons follow the recorded level at each creation. Without a shop the level counts as
    // not reached and they stay hidden.
    ShowButtons(reached);
    // A lesson still waiting after a restart is armed again, or it would never come.
    flag = reached;
}

void AutoMergeGuideTrigger::ShowButtons(bool on) {
    if (btn) btn->SetActive(on);
    if (btn2) btn2->SetActive(on);
}

void AutoMergeGuideTrigger::OnElementMaxLevelUpdate() {
    // At or past its level: a box or a lucky merge can skip the level itself.
    if (ShopComponent && ShopComponent->SnackLevelRecord.Value() >= unlockLv) flag = true;
}

bool AutoMergeGuideTrigger::OnOpenView(ui::UIWindow*) { return CheckTrigger(); }

bool AutoMergeGuideTrigger::CheckTrigger() {
    // Asks ScreenState for the window instead of taking it from the event, since this also runs
    // after a merge, where no window is passed.
    if (!flag || vocabulary::ScreenState::Current().currentWindow != WindowType::Main ||
        !ShopComponent) {
        return false;
    }
    std::vector<int> levels;
    for (const auto& snack : ShopComponent->GetTableElements()) {
        if (snack && snack->state() == shop::Element::State::Idle) levels.push_back(snack->Level());
    }
    // Sorting puts equal levels side by side, so one pass over neighbours finds a pair: 3, 1, 3
    // becomes 1, 3, 3 and matches, while 1, 2, 3 does not. Snacks that are not idle were left out
    // above.
    std::sort(levels.begin(), levels.end());
    if (std::adjacent_find(levels.begin(), levels.end()) == levels.end()) return false;
    // The buttons come on as soon as a pair exists and stay on even if Play refuses.
    ShowButtons(true);
    // Refused while another lesson or the link game holds the screen: try again at the next
    // switch to the main window, since the best snack may never pass this level again.
    flag = !Play();
    return true;
}

void AutoMergeGuideTrigger::OnGuideEnd() {
    GuideTrigger::OnGuideEnd();
    // Until now the listeners stayed active during the lesson; a level update could set flag
    // again, but isFired makes Play refuse.
    DeRegisterEvent();
}

void SuperSnacksTrigger::Describe(engine::Type<SuperSnacksTrigger>& type) {
    type.Base<GuideTrigger>();
    type.Field("id", &SuperSnacksTrigger::id);
    type.Inject(&SuperSnacksTrigger::competitor);
}

void SuperSnacksTrigger::OnCreate() {
    GuideTrigger::OnCreate();
    // Once the reward has been given there is nothing left to wait for, so the trigger removes
    // itself.
    if (competitor && competitor->DidRewardGive(id)) {
        engine::Runtime::Current().World().Destroy(Object());
    }
}

void SuperSnacksTrigger::OnFrame() {
    if (isFired || !competitor ||
        vocabulary::ScreenState::Current().currentWindow != WindowType::Main)
        return;
    if (competitor->CanTakeReward(id)) Play();
}

void UnlockGuideTrigger::Describe(engine::Type<UnlockGuideTrigger>& type) {
    type.Base<GuideTrigger>();
    type.Field("type", &UnlockGuideTrigger::type);
    type.Inject(&UnlockGuideTrigger::unlocks);
    type.Listen(vocabulary::ViewEvent::OnNewUIOpen, &UnlockGuideTrigger::OnNewUIOpen);
}

void UnlockGuideTrigger::OnCreate() {
    GuideTrigger::OnCreate();
    opened = unlocks && unlocks->IsUnlock(type);
}

void UnlockGuideTrigger::OnFrame() {
    if (!opened || isFired || vocabulary::ScreenState::Current().currentWindow != WindowType::Main)
        return;
    // The flag and the listener are given up only when the lesson really starts; a refusal leaves
    // both for the next frame.
    if (Play()) {
        opened = false;
        DeRegisterEvent();
    }
}

void UnlockGuideTrigger::OnNewUIOpen(std::shared_ptr<shop::UnLockData> data) {
    // Unlocks of other types, and those reported during another guide, leave the listener in
    // place.
    if (GuideView::IsGuiding() || !data || data->UnlockType() != type) return;
    DeRegisterEvent();
    Play();
}

}  // namespace mainscreen
