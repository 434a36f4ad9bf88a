/*
 * Runs the main screen's small entries: unlock announcements and locked buttons, red points, timed
 * offers and reward boxes. An unlock travels in two steps. UnLockTriggerView hears OnUnlock and
 * queues its animation, and when that is over sends OnNewUIOpen, at which UnlockStateCtrl opens
 * its button; UnlockText reacts to OnUnlock directly. The level reward's flight goes through the
 * same animation queue as the unlocks. The photo entry and the special event come and go by
 * themselves, the first through a state machine and the second through a timer of its own.
 */
#include "mainscreen/entries/Entries.h"

#include "engine/types/Fields.h"

#include "mainscreen/hud/Counters.h"
#include "mainscreen/hud/Steps.h"

#include "ui/config/Configs.h"
#include "ui/window/UIManager.h"
#include "ui/window/WindowParts.h"

#include "services/ad/ADInterface.h"

#include "shop/Fronts.h"
#include "shop/Tables.h"

#include "framework/config/TextConfig.h"
#include "framework/queue/TaskQueueManager.h"

#include "vocabulary/Events.h"
#include "vocabulary/ScreenState.h"

#include "engine/fx/Animator.h"
#include "engine/tween/Tweens.h"

namespace mainscreen {
namespace {

using vocabulary::UnlockType;
using vocabulary::WindowType;

// Names of the photo entry's states. Its timer states name their successor by these strings, so
// both uses must agree.
constexpr const char* kIdel = "Idel";
constexpr const char* kOpening = "Opening";
constexpr const char* kClosing = "Closing";
// How far the special event's timer is set back when no advert is ready, which is also the wait
// until the next try.
constexpr float kRetrySeconds = 5;

// Holds the current controller as a service of the runtime, so it belongs to that runtime and not
// to a static variable.
struct SpecialEventCurrent {
    engine::Ref<SpecialEventController> instance;
};

void OpenWindow(WindowType type) {
    if (ui::UIManager* manager = ui::UIManager::Instance()) manager->ShowView(type);
}

}  // namespace

void UnLockTriggerView::Describe(engine::Type<UnLockTriggerView>& type) {
    type.Base<ui::View>();
    type.Field("iconImage", &UnLockTriggerView::iconImage);
    type.Field("animtor", &UnLockTriggerView::animtor);
    type.Field("text", &UnLockTriggerView::text);
    type.Field("showSeconds", &UnLockTriggerView::showSeconds, engine::Optional);
    type.Listen(vocabulary::UnlockEvent::OnUnlock, &UnLockTriggerView::OnLevelUpdate);
}

void UnLockTriggerView::OnLevelUpdate(std::shared_ptr<shop::UnLockData> data) {
    if (!data) return;
    // The queue may reach this step after the view is destroyed. The reference then tests false
    // and an empty task is returned, so the queue still has something to finish.
    engine::Ref<UnLockTriggerView> self(this);
    framework::TaskQueueManager::Instance().Enqueue(
        kAnimtorQueue, [self, data]() -> engine::Task<void> {
            if (!self) return framework::TaskQueueManager::ActionToTask({}, 0);
            return RunAsStep(self->Play(data));
        });
}

engine::Routine UnLockTriggerView::Play(std::shared_ptr<shop::UnLockData> data) {
    engine::Ref<UnLockTriggerView> self(this);
    Object().SetActive(true);
    if (iconImage && data->Vo) iconImage->SetSprite(ui::SpriteConfig::Load(data->Vo->AnimSprite()));
    if (data->Vo) framework::TextConfig::SetTextTerm(text.TryGet(), data->Vo->NameKey());
    // showSeconds is the length to wait when there is no animator. Otherwise the animator's object
    // is switched on first and the length of its current state is used.
    float length = showSeconds;
    if (animtor) {
        animtor->SetActive(true);
        if (auto* anim = animtor->GetComponent<engine::Animator>())
            length = anim->CurrentStateLength();
    }
    co_await engine::Wait(length);
    // The unlock's own lesson follows it, so it is told only once no other lesson shows.
    co_await engine::WaitWhile([] { return vocabulary::ScreenState::Current().guiding; });
    // The view can be destroyed during either wait, so the reference is checked before members are
    // touched again.
    if (!self) co_return;
    // Sent after the animation and not at the unlock itself; UnlockStateCtrl keeps its button
    // locked until this arrives.
    Dispatch(vocabulary::ViewEvent::OnNewUIOpen, {data});
    if (animtor) animtor->SetActive(false);
}

void UnlockEntryTrigger::Describe(engine::Type<UnlockEntryTrigger>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("m_type", &UnlockEntryTrigger::m_type, engine::Optional);
    type.Field("icon", &UnlockEntryTrigger::icon);
    type.Method("PlayAnim", &UnlockEntryTrigger::PlayAnim);
}

void UnlockEntryTrigger::PlayAnim() {
    Object().SetActive(true);
    if (!icon) return;
    // The icon is kept invisible for the 0.1 seconds before the move, so it is not seen resting at
    // its final place first.
    icon->SetEnabled(false);
    engine::Ref<engine::Image> image = icon;
    DoAction(
        [image] {
            if (!image) return;
            image->SetEnabled(true);
            // The slide starts from position zero and ends at local zero, the icon's place within
            // its parent, half a second later. The delayed step holds a reference to the image and
            // not this, in case the entry is gone by then.
            image->Object().Transform().SetPosition(glm::vec3(0));
            engine::Tweens::LocalMove(image->Object().Transform(), glm::vec3(0), 0.5f);
        },
        0.1f);
}

void UnlockStateCtrl::Describe(engine::Type<UnlockStateCtrl>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("unlockType", &UnlockStateCtrl::unlockType);
    type.Field("Effect", &UnlockStateCtrl::Effect, engine::Optional);
    type.Field("lockedCover", &UnlockStateCtrl::lockedCover, engine::Optional);
    type.Inject(&UnlockStateCtrl::unLockComponent);
    type.Inject(&UnlockStateCtrl::storeComponent);
    type.Inject(&UnlockStateCtrl::stateModel);
    // Listening for OnUnlock here would open the button while the announcement is still playing.
    type.Listen(vocabulary::ViewEvent::OnNewUIOpen, &UnlockStateCtrl::OnUnlock);
    type.Listen(vocabulary::UIEvent::OnCurrentUIChange, &UnlockStateCtrl::OnUIChange);
}

void UnlockStateCtrl::OnEnable() {
    GameBehaviour::OnEnable();
    Redraw();
}

void UnlockStateCtrl::Redraw() {
    // Without the component the entry counts as locked. The three lines that follow must agree:
    // touch input, grey look and cover depend on this one flag.
    const bool unlocked = unLockComponent && unLockComponent->IsUnlock(unlockType);
    if (auto* image = Object().GetComponent<engine::Image>()) image->SetRaycastTarget(unlocked);
    ui::GreySpriteToggle::SetValue(Object(), !unlocked);
    if (engine::SceneObject* cover = lockedCover.TryGet()) cover->SetActive(!unlocked);
}

void UnlockStateCtrl::PlayEffect() {
    if (!Effect.empty()) ui::EffectConfig::PlayEffect(Effect, &Object());
}

void UnlockStateCtrl::OnUnlock(std::shared_ptr<shop::UnLockData> data) {
    // The event carries one unlock but reaches the controllers of other types too, so those with a
    // different type drop out here.
    if (!data || data->UnlockType() != unlockType) return;
    PlayEffect();
    Redraw();
}

// Draws the eye to the store's level-up entry when the main window comes back and there is
// something to do: an upgrade that can be finished, or a new one that can be paid for. Entries of
// other types ignore the event.
void UnlockStateCtrl::OnUIChange(ui::UIWindow* window) {
    if (!window || window->Type != WindowType::Main || unlockType != UnlockType::ShopLevelUp)
        return;
    if (!unLockComponent || !unLockComponent->IsUnlock(unlockType) || !storeComponent) return;
    const shop::StoreComponent& store = *storeComponent;
    bool ready = store.IsUpgrading() && store.CanFinishLevelUp();
    if (!ready && store.CanLevelUp() && !store.IsUpgrading() && stateModel) {
        auto info = store.CurrentInfo();
        // Money is a big integer and the cost a double, so the fraction is cut off first: a cost
        // of 1500.9 becomes 1500, and 1500 in hand is enough. A cost that cannot be converted
        // counts as not ready.
        auto cost = engine::BigInt::FromDouble(std::trunc(info ? info->Cost() : 0));
        ready = cost && stateModel->CurrentMoney.Value() >= *cost;
    }
    if (ready) PlayEffect();
}

void UnlockText::Describe(engine::Type<UnlockText>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("unlockType", &UnlockText::unlockType);
    type.Inject(&UnlockText::unLockComponent);
    type.Listen(vocabulary::UnlockEvent::OnUnlock, &UnlockText::UpdateState);
}

void UnlockText::OnEnable() {
    GameBehaviour::OnEnable();
    UpdateState();
}

void UnlockText::UpdateState() {
    if (!unLockComponent) return;
    const bool unlocked = unLockComponent->IsUnlock(unlockType);
    auto* label = Object().GetComponent<engine::Text>();
    if (!label) return;
    // The label states the condition for unlocking, so it is drawn only while locked. It is
    // disabled as a component and its object stays active.
    label->SetEnabled(!unlocked);
    if (unlocked) return;
    auto info = unLockComponent->GetInfo(unlockType);
    // Fills the value placeholder with the figure from the unlock's entry, or 0 if the type has no
    // entry.
    framework::TextConfig::SetParam(label, {"value", std::to_string(info ? info->Value() : 0)});
}

void NewTagTriggerView::Describe(engine::Type<NewTagTriggerView>& type) {
    type.Base<ui::UIBehaviour>();
    // The last argument is the largest 32-bit signed integer, so no other listener can be given a
    // higher number.
    type.Listen(vocabulary::UIEvent::OnCurrentUIChange, &NewTagTriggerView::OnOpenView, 2147483647);
}

void NewTagTriggerView::OnOpenView(ui::UIWindow* window) {
    // The tag goes when the menu becomes the current window; a change to another window leaves it
    // as it is.
    if (window && window->Type == WindowType::Menu) Object().SetActive(false);
}

void AvatarFlagChecker::Describe(engine::Type<AvatarFlagChecker>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("flagObj", &AvatarFlagChecker::flagObj, engine::Optional);
    type.Field("openBtn", &AvatarFlagChecker::openBtn, engine::Optional);
    type.Inject(&AvatarFlagChecker::avatarComponent);
    type.Listen(vocabulary::AvatarEvent::OnAddAvatar, &AvatarFlagChecker::CheckState);
}

void AvatarFlagChecker::OnStart() {
    GameBehaviour::OnStart();
    CheckState();
}

void AvatarFlagChecker::CheckState() {
    if (!flagObj || !avatarComponent) return;
    // The flag shows while the list of avatars in the UnLock state has at least one member.
    flagObj->SetActive(
        !avatarComponent->GetAvatarListByState(vocabulary::AvatarState::UnLock).empty());
}

void LotteryRedPoint::Describe(engine::Type<LotteryRedPoint>& type) {
    type.Base<framework::GameBehaviour>();
    type.Inject(&LotteryRedPoint::rewardComponent);
    type.Listen(std::string(vocabulary::NamedEvent::LeftLotteryTimesChange),
                &LotteryRedPoint::UpdateView);
}

void LotteryRedPoint::OnCreate() {
    GameBehaviour::OnCreate();
    UpdateView();
}

void LotteryRedPoint::UpdateView() {
    // Switches its own object, with the red point on while at least one lottery turn is left.
    if (rewardComponent) Object().SetActive(rewardComponent->LeftLotteryTimes > 0);
}

void SkinPhotoEntry::Describe(engine::Type<SkinPhotoEntry>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("obj", &SkinPhotoEntry::obj);
    type.Field("show_time", &SkinPhotoEntry::show_time, engine::Optional);
    type.Field("inv_time", &SkinPhotoEntry::inv_time, engine::Optional);
    type.Inject(&SkinPhotoEntry::skinPhotoComponent);
    type.Method("OpenPhoto", &SkinPhotoEntry::OpenPhoto);
}

void SkinPhotoEntry::OnStart() {
    GameBehaviour::OnStart();
    auto hide = [this] {
        if (obj) obj->SetActive(false);
    };
    stateMachine.AddState(std::make_unique<framework::EmptyState>(kIdel, hide));
    // Opening and Closing name each other as successor, so the entry shows for show_time, hides
    // for inv_time and starts over.
    stateMachine.AddState(std::make_unique<framework::TimerState>(
        kOpening, show_time, kClosing, [this] { Opening(); }, nullptr));
    stateMachine.AddState(
        std::make_unique<framework::TimerState>(kClosing, inv_time, kOpening, hide, nullptr));
    // Starting in Closing means that the first appearance comes after a full inv_time.
    stateMachine.SetState(kClosing);
    // OnFrame and OpenPhoto test this flag, because before this point the machine has no states to
    // update or enter.
    started_ = true;
}

void SkinPhotoEntry::Opening() {
    const int photos =
        skinPhotoComponent ? static_cast<int>(skinPhotoComponent->GetPhotos().size()) : 0;
    // A full album needs no entry. With 5 table rows and 4 photos the entry appears and reports
    // Type 5; with 5 photos it stays hidden, though the timers go on cycling.
    if (photos >= shop::Tables::Count<GameConfig::SkinPhotoInfoCfg>() || !obj) return;
    obj->SetActive(true);
    // Among siblings the last is drawn on top, so the entry is not covered by its neighbours.
    obj->Transform().SetAsLastSibling();
    shop::Track("Album", {{"Type", photos + 1}, {"State", "Ready"}});
}

void SkinPhotoEntry::OnFrame() {
    if (started_) stateMachine.Update();
}

void SkinPhotoEntry::OpenPhoto() {
    OpenWindow(WindowType::SkinPhoto);
    // Entering Closing hides the entry through its start action, so it does not stay up behind the
    // photo window.
    if (started_) stateMachine.SetState(kClosing);
}

void SpecialEventController::Describe(engine::Type<SpecialEventController>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("entrance", &SpecialEventController::entrance);
    type.Field("intervalTime", &SpecialEventController::intervalTime, engine::Optional);
    type.Field("lifespan", &SpecialEventController::lifespan, engine::Optional);
    type.Inject(&SpecialEventController::guideModel);
    type.Method("ShowRewardView", &SpecialEventController::ShowRewardView);
}

SpecialEventController* SpecialEventController::Instance() {
    // FindService may give null where no controller has been created, so callers must expect null
    // from Instance.
    auto* current = engine::Runtime::Current().FindService<SpecialEventCurrent>();
    return current ? current->instance.TryGet() : nullptr;
}

void SpecialEventController::OnCreate() {
    GameBehaviour::OnCreate();
    engine::Runtime::Current().Service<SpecialEventCurrent>().instance =
        engine::Ref<SpecialEventController>(this);
    if (entrance) entrance->SetActive(false);
}

void SpecialEventController::OnDestroy() {
    // Clears the service only if it still points here; a controller created later has taken the
    // place and must keep it.
    if (Instance() == this) engine::Runtime::Current().Service<SpecialEventCurrent>().instance = {};
    GameBehaviour::OnDestroy();
}

void SpecialEventController::OnFrame() {
    // The timer stands still during a guide and until the event's own guide step is finished. An
    // entrance already showing therefore does not use up its lifespan while a lesson runs.
    if (vocabulary::ScreenState::Current().guiding) return;
    if (!guideModel || !guideModel->IsFinished(vocabulary::GuideStep::RandowEventGuide)) return;
    // Unscaled time, so slowing or pausing the game's clock does not stretch the intervals.
    timer += engine::Runtime::Current().Clock().UnscaledDeltaTime();
    if (state == 0 && timer > intervalTime) {
        services::ADInterface* ads = services::ADInterface::Instance();
        if (ads && ads->IsRewardedVideoReady()) {
            ChangeState(1);
        } else {
            // Sets the timer back instead of to zero. With an intervalTime of 60, a failed try
            // just after 60 leaves about 55, so the next comes some 5 seconds later. The entrance
            // is not offered without an advert ready.
            timer -= kRetrySeconds;
        }
    } else if (state == 1 && timer > lifespan) {
        ChangeState(0);
    }
}

void SpecialEventController::ChangeState(int next) {
    // Asking for the state already held changes nothing and does not restart the timer. A real
    // change does, so intervalTime and lifespan are both counted from the moment of the change.
    if (next == state) return;
    state = next;
    timer = 0;
    if (entrance) entrance->SetActive(state == 1);
    if (state == 1) shop::Track("RandomReady");
}

// Opens the window but leaves state and timer alone, so the entrance remains until its lifespan is
// over.
void SpecialEventController::ShowRewardView() { OpenWindow(WindowType::BoxEvent); }

void VipDiamondRewardView::Describe(engine::Type<VipDiamondRewardView>& type) {
    type.Base<ui::View>();
    type.Inject(&VipDiamondRewardView::rewardComponent);
    type.Method("OnClick", &VipDiamondRewardView::OnClick);
}

void VipDiamondRewardView::OnCreate() {
    View::OnCreate();
    // The subscription lasts from OnCreate to OnDestroy and not just while enabled: Redraw
    // switches off the view's own object, and a new reward must be able to switch it on again.
    if (rewardComponent)
        rewardComponent->VipDiamondReward.OnChange.Add([this](const int&) { Redraw(); }, this);
    Redraw();
}

void VipDiamondRewardView::OnDestroy() {
    if (rewardComponent) rewardComponent->VipDiamondReward.OnChange.Remove(this);
    View::OnDestroy();
}

void VipDiamondRewardView::Redraw() {
    if (rewardComponent) Object().SetActive(rewardComponent->VipDiamondReward.Value() > 0);
}

void VipDiamondRewardView::OnClick() {
    // The view is not hidden here; that follows from OnChange once the reward's value drops to 0.
    if (rewardComponent) rewardComponent->GetVipDailyReward();
}

void LevelRewardBoxView::Describe(engine::Type<LevelRewardBoxView>& type) {
    type.Base<ui::UIBehaviour>();
    type.Field("start", &LevelRewardBoxView::start);
    type.Field("end", &LevelRewardBoxView::end);
    type.Field("anim", &LevelRewardBoxView::anim);
    type.Field("box", &LevelRewardBoxView::box);
    type.Inject(&LevelRewardBoxView::rewardComponent);
    type.Listen(vocabulary::RewardEvent::OnOpenLevelReward, &LevelRewardBoxView::OnOpenLevelReward);
    type.Listen(vocabulary::GameStateEvent::OnGetLevelReward, &LevelRewardBoxView::OnGetLevelReward,
                -10);
}

void LevelRewardBoxView::OnEnable() {
    UIBehaviour::OnEnable();
    OnOpenLevelReward();
}

// The box pulses while level diamonds are waiting. It may be called at will, since it brings the
// tween into line with the list whichever state it was in.
void LevelRewardBoxView::OnOpenLevelReward() {
    if (!anim || !rewardComponent) return;
    engine::Transform& t = anim->Transform();
    if (rewardComponent->levelDiamonds.empty()) {
        pulse_.Kill();
        // A tween killed midway leaves the scale where it was, somewhere between 1 and 1.12, so it
        // is put back by hand.
        t.SetLocalScale(glm::vec3(1));
        return;
    }
    // A second tween on top of a running one would fight over the same scale.
    if (pulse_.IsActive()) return;
    // Half a second up to 1.12 and half a second back, repeated without end by the -1, which makes
    // one pulse a second.
    pulse_ = engine::Tweens::Scale(t, 1.12f, 0.5f)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetEase(engine::EaseType::EaseInOutSine)
                 .SetOwner(Object());
}

void LevelRewardBoxView::OnGetLevelReward() {
    // The pulse is refreshed first, even if no flight follows. The box flies only if diamonds are
    // still waiting after this reward.
    OnOpenLevelReward();
    if (!rewardComponent || rewardComponent->levelDiamonds.empty() || !box || !start || !end)
        return;
    // The queued step captures these copies instead of this and checks them when it runs, as the
    // scene may have changed by then.
    engine::Ref<engine::SceneObject> flying = box;
    engine::Ref<engine::SceneObject> from = start;
    engine::Ref<engine::SceneObject> to = end;
    framework::TaskQueueManager::Instance().Enqueue(
        kAnimtorQueue,
        [flying, from, to] {
            if (!flying || !from || !to) return;
            engine::Transform& t = flying->Transform();
            // The box is moved to the start before the sequence shows it, so it does not flash up
            // where the last flight ended.
            t.SetPosition(from->Transform().Position());
            // The flight takes 1.5 seconds: 0.25 growing to double size, 0.25 shrinking back and 1
            // moving. The target position is read now, so a later move of the target is not
            // followed. The queued function itself returns as soon as the sequence has been set
            // up.
            engine::Tweens::MakeSequence()
                .AppendCallback([flying] {
                    if (flying) flying->SetActive(true);
                })
                .Append(engine::Tweens::Scale(t, 2.0f, 0.25f))
                .Append(engine::Tweens::Scale(t, 1.0f, 0.25f))
                .Append(engine::Tweens::Move(t, to->Transform().Position(), 1.0f))
                .AppendCallback([flying] {
                    if (flying) flying->SetActive(false);
                })
                .SetOwner(*flying);
        },
        0.001f);
}

}  // namespace mainscreen
