/*
 * Draws the main screen's buff icons, countdowns and buttons, the announcement of a new buff or
 * box reward, and the slider of the shop's box timer. The buff widgets read the injected
 * BuffComponent again after buff events, while repeats or frame updates keep the running times
 * current in between. Start methods draw once by themselves, because events report only later
 * changes. The announcements take another path: events fill a waiting list, and a step on the
 * shared animation queue plays it empty. The auto-merge reminder runs a small state machine that
 * hides and shows its button in turn.
 */
#include "mainscreen/hud/BuffWidgets.h"

#include "engine/types/Fields.h"

#include "mainscreen/hud/Counters.h"
#include "mainscreen/hud/Steps.h"

#include "ui/audio/AudioManager.h"
#include "ui/config/Configs.h"
#include "ui/config/EffectController.h"
#include "ui/window/UIManager.h"

#include "shop/Tables.h"

#include "framework/config/TextConfig.h"
#include "framework/core/TimeManager.h"
#include "framework/queue/TaskQueueManager.h"

#include "vocabulary/Events.h"
#include "vocabulary/ScreenState.h"

#include "engine/fx/Animator.h"
#include "engine/tween/Tweens.h"

#include <fmt/format.h>

#include <algorithm>

namespace mainscreen {
namespace {

using vocabulary::BuffEvent;
using vocabulary::BuffType;
using vocabulary::ScreenState;
using vocabulary::WindowType;

// IncomeBtn looks this buff up by its id and not by its type, so its countdown follows this one
// buff alone.
constexpr int kCharmBuffId = 2;
constexpr float kPulseSeconds = 5;
// Open and Close stay until something sets another state, while PreOpen and PreClose are timed and
// lead into each other.
constexpr const char* kOpen = "Open";
constexpr const char* kClose = "Close";
constexpr const char* kPreOpen = "PreOpen";
constexpr const char* kPreClose = "PreClose";

// Buffs of one type can run side by side: with 30 and 90 seconds left the result is 90. With none
// running it is 0, which UpdateTimer takes as the end.
float LongestTimer(const shop::BuffComponent& buffs, BuffType type) {
    float longest = 0;
    for (const auto& buff : buffs.GetBuffsByType(type)) longest = std::max(longest, buff->timer);
    return longest;
}

void OpenWindow(WindowType type) {
    if (ui::UIManager* manager = ui::UIManager::Instance()) manager->ShowView(type);
}

}  // namespace

void BuffIconView::Describe(engine::Type<BuffIconView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("type", &BuffIconView::type);
    type.Field("timerText", &BuffIconView::timerText);
    type.Field("valueText", &BuffIconView::valueText, engine::Optional);
    type.Field("icon", &BuffIconView::icon);
    type.Inject(&BuffIconView::buffComponent);
    type.Listen(vocabulary::GameStateEvent::OnVipChange, &BuffIconView::UpdateView);
    type.Listen(BuffEvent::OnAddBuff, &BuffIconView::UpdateView);
    type.Listen(BuffEvent::OnBuffUpdate, &BuffIconView::UpdateView);
    type.Listen(BuffEvent::OnRemoveBuff, &BuffIconView::UpdateView);
    type.Listen(vocabulary::ShopEvent::OnShopLevelUp, &BuffIconView::UpdateView);
}

void BuffIconView::OnStart() {
    GameBehaviour::OnStart();
    UpdateView();
}

void BuffIconView::UpdateView() {
    if (!buffComponent || !icon) return;
    // The component gives the bonus over the normal rate: a value of 1 makes a rate of 2 and shows
    // the icon, a value of 0 makes 1 and hides it.
    const float r = buffComponent->GetValueByType(type) + 1.0f;
    bool show = r > 1;
    if (show) {
        if (valueText) valueText->SetText(framework::Extend::RateToString(r));
        if (type == BuffType::EarningsMultiplied) {
            if (auto sprites = ui::SpriteConfig::Instance())
                sprites->SetEarningsBuffSprite(icon.TryGet(), r);
        }
    }
    // Auto-merge goes by time left and not by rate, so this replaces the answer above for that
    // type.
    if (type == BuffType::AutoMerge) show = buffComponent->GetBuffTimeByType(type) > 0;
    // The view sits above its icon, so a hidden icon keeps its view listening.
    icon->Object().SetActive(show);
    // Stopping the old countdown first keeps a single one running however many events arrive. A
    // fresh one is needed because UpdateTimer ends its own repeat when no time is left, and a buff
    // added afterwards would have no countdown.
    StopRoutine(timer_);
    timer_ = DoRepet([this] { return UpdateTimer(); }, 0, 1);
}

// Returning true ends the repeat, false asks for another round a second later. The icon follows
// the rate but the time's frame follows the longest timer, so a bonus without a running timer
// shows its icon with no time.
bool BuffIconView::UpdateTimer() {
    if (!buffComponent || !timerText) return true;
    const float left = LongestTimer(*buffComponent, type);
    engine::SceneObject* frame = timerText->Object().Parent();
    if (left <= 0) {
        if (frame) frame->SetActive(false);
        return true;
    }
    if (frame) frame->SetActive(true);
    timerText->SetText(framework::TimeUtil::ToTimeString(left));
    return false;
}

void BuffToggle::Describe(engine::Type<BuffToggle>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("buffType", &BuffToggle::buffType);
    type.Inject(&BuffToggle::buffComponent);
    type.ListenAll<BuffEvent>(&BuffToggle::UpdateView);
}

void BuffToggle::OnStart() {
    GameBehaviour::OnStart();
    UpdateView();
}

void BuffToggle::UpdateView() {
    if (buffComponent) Object().SetActive(buffComponent->HasBuff(buffType));
}

void BuffAnimView::Describe(engine::Type<BuffAnimView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("animator", &BuffAnimView::animator);
    type.Field("sprite1", &BuffAnimView::sprite1);
    type.Field("sprites1", &BuffAnimView::sprites1);
    type.Field("name_text", &BuffAnimView::name_text);
    type.Field("count_text", &BuffAnimView::count_text);
    type.Field("showSeconds", &BuffAnimView::showSeconds, engine::Optional);
    type.Listen(vocabulary::RewardEvent::OnHandleReward, &BuffAnimView::OnGetReward);
    type.Listen(BuffEvent::OnAddBuff, &BuffAnimView::OnGetBuff);
    type.Listen(BuffEvent::OnBuffUpdate, &BuffAnimView::OnGetBuff);
}

// Only box rewards are announced, and one is held at a time: a newer box takes the place of one
// that Play has not yet picked up.
void BuffAnimView::OnGetReward(std::shared_ptr<shop::RewardData> gift) {
    if (!gift || gift->type != vocabulary::RewardType::Box) return;
    reward = std::move(gift);
    TryStart();
}

void BuffAnimView::OnGetBuff(std::shared_ptr<shop::BuffData> buff) {
    if (!buff) return;
    auto row = buff->Vo();
    if (!row) return;
    const auto kind = static_cast<BuffType>(row->BuffKind());
    const bool shown = kind == BuffType::EarningsMultiplied || kind == BuffType::SpeedMultiplied;
    // An id already waiting is not added again, so an add followed by an update before the
    // animation gives one announcement. Play removes an id before showing it, so an update during
    // its own animation queues it once more.
    if (shown && std::find(buffList.begin(), buffList.end(), buff->id) == buffList.end())
        buffList.push_back(buff->id);
    TryStart();
}

// The playing flag is set when the queued step runs, not here. Two events before that queue two
// steps: the first plays the whole list and the second finds nothing to show. Buffs that arrive
// during playback are picked up by Play's loop, so they need no new step.
void BuffAnimView::TryStart() {
    if (isplaying || (buffList.empty() && !reward)) return;
    engine::Ref<BuffAnimView> self(this);
    framework::TaskQueueManager::Instance().Enqueue(kAnimtorQueue, [self]() -> engine::Task<void> {
        // The view may be gone when the queue reaches this step, so an empty task stands in for
        // the animation.
        if (!self) return framework::TaskQueueManager::ActionToTask({}, 0);
        return RunAsStep(self->Play());
    });
}

engine::Routine BuffAnimView::Play() {
    // After each wait this reference is tested before a member is touched, since the view can be
    // destroyed while the animation runs.
    engine::Ref<BuffAnimView> self(this);
    isplaying = true;
    if (reward) {
        framework::TextConfig::SetTextTerm(name_text.TryGet(), "UI/Gifts");
        if (count_text) count_text->SetText(fmt::format("x{}!", reward->value));
        if (sprite1 && !sprites1.empty()) {
            sprite1->SetSprite(sprites1[0]);
            sprite1->SetNativeSize();
        }
        // Cleared before the wait, so that a box reward arriving during the animation is not wiped
        // out with the one being shown.
        reward = nullptr;
        co_await PlayOnce();
        if (!self) co_return;
    }
    while (!buffList.empty()) {
        const int id = buffList.front();
        buffList.pop_front();
        auto row = shop::Tables::Row<GameConfig::BuffVauleCfg>(id);
        // An id without a row in the table is dropped and the loop goes on with the next.
        if (!row) continue;
        // The buff's id is the index into the sprites: with three sprites, ids 0 to 2 fit, and
        // another id leaves the picture as it was. The box reward uses index 0.
        if (sprite1 && row->id() >= 0 && row->id() < static_cast<int>(sprites1.size())) {
            sprite1->SetSprite(sprites1[row->id()]);
            sprite1->SetNativeSize();
        }
        framework::TextConfig::SetTextTerm(name_text.TryGet(), row->name_keys());
        if (count_text) count_text->SetText("");
        co_await PlayOnce();
        if (!self) co_return;
    }
    isplaying = false;
}

engine::Routine BuffAnimView::PlayOnce() {
    if (!animator) co_return;
    // The local reference lets the code after the wait switch the object off without reading the
    // view's own members.
    engine::Ref<engine::SceneObject> shown = animator;
    shown->SetActive(true);
    ui::AudioManager::PlayClip(ui::AudioManager::Clip::获得Buff, 1);
    float length = showSeconds;
    // The animator's current state sets how long the announcement stays, read once the object is
    // on; showSeconds counts only when there is no animator.
    if (auto* anim = shown->GetComponent<engine::Animator>()) length = anim->CurrentStateLength();
    co_await engine::Wait(length);
    if (shown) shown->SetActive(false);
    // The object stays off briefly, which separates one announcement from the next.
    co_await engine::Wait(0.1);
}

void IncomeBtn::Describe(engine::Type<IncomeBtn>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("maskBg", &IncomeBtn::maskBg);
    type.Field("maskImg", &IncomeBtn::maskImg);
    type.Field("tagImg", &IncomeBtn::tagImg);
    type.Field("timerText", &IncomeBtn::timerText);
    type.Field("tweenAnimation", &IncomeBtn::tweenAnimation, engine::Optional);
    type.Inject(&IncomeBtn::buffComponent);
    type.ListenAll<BuffEvent>(&IncomeBtn::OnBuffUpdate);
}

void IncomeBtn::OnStart() {
    GameBehaviour::OnStart();
    OnBuffUpdate();
    DoRepet([this] { return Pulse(); }, kPulseSeconds, kPulseSeconds);
    DoRepet(
        [this] {
            Redraw();
            return false;
        },
        0, 1);
}

// Only the cached buff changes here; the button's look follows at the next one-second Redraw. A
// null buff, also the result of a missing component, gives the idle look.
void IncomeBtn::OnBuffUpdate() {
    buff = buffComponent ? buffComponent->GetBuff(kCharmBuffId) : nullptr;
}

// Each path returns false, so the repeat goes on and a skipped pulse is simply tried again five
// seconds later. No pulse plays while a speed buff runs or the guide is showing.
bool IncomeBtn::Pulse() {
    if (!tweenAnimation || !buffComponent) return false;
    if (buffComponent->HasBuff(BuffType::SpeedMultiplied) || ScreenState::Current().guiding)
        return false;
    // Ending the earlier punch and resetting the scale makes each pulse start from the same size,
    // so that stretches cannot add up.
    pulse_.Kill(true);
    tweenAnimation->Transform().SetLocalScale(glm::vec3(1));
    pulse_ = engine::Tweens::PunchScale(tweenAnimation->Transform(), glm::vec3(0.15f), 0.6f, 3)
                 .SetOwner(Object());
    return false;
}

void IncomeBtn::Redraw() {
    if (buff) {
        // The fill is a share of kFullFillSeconds: half of it left gives 0.5, and anything longer
        // is held at 1.
        if (maskImg) maskImg->SetFillAmount(std::min(buff->timer / kFullFillSeconds, 1.0f));
        if (timerText) timerText->SetText(framework::TimeUtil::ToTimeString(buff->timer));
        if (tagImg) tagImg->SetEnabled(false);
        if (maskBg) maskBg->Object().SetActive(true);
    } else {
        if (maskImg) maskImg->SetFillAmount(0);
        if (tagImg) tagImg->SetEnabled(true);
        if (maskBg) maskBg->Object().SetActive(false);
    }
}

void AutoMergeBtn::Describe(engine::Type<AutoMergeBtn>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("timerText", &AutoMergeBtn::timerText);
    type.Field("fadeImg", &AutoMergeBtn::fadeImg);
    type.Field("tagImg", &AutoMergeBtn::tagImg);
    type.Field("fingerImg", &AutoMergeBtn::fingerImg, engine::Optional);
    type.Field("mask_bg", &AutoMergeBtn::mask_bg);
    type.Inject(&AutoMergeBtn::buffComponent);
    type.Inject(&AutoMergeBtn::stateModel);
    type.ListenAll<BuffEvent>(&AutoMergeBtn::UpdateView);
    type.Method("OnClick", &AutoMergeBtn::OnClick);
}

void AutoMergeBtn::OnEnable() {
    GameBehaviour::OnEnable();
    DoRepet(
        [this] {
            UpdateView();
            return false;
        },
        0, 1);
}

void AutoMergeBtn::UpdateView() {
    if (!buffComponent) return;
    auto running = buffComponent->GetBuffsByType(BuffType::AutoMerge);
    // When several auto-merge buffs run, the first one in the list supplies the time and the fill,
    // unlike BuffIconView, which takes the longest.
    buff = running.empty() ? nullptr : running.front();
    if (tagImg) tagImg->Object().SetActive(!buff);
    if (fingerImg) fingerImg->Object().SetActive(buff != nullptr);
    if (mask_bg) mask_bg->Object().SetActive(buff != nullptr);
    if (buff && timerText) timerText->SetText(framework::TimeUtil::ToTimeString(buff->timer));
}

// The fill is set each frame and so moves smoothly, while the text changes once a second. With 30
// left of a maximum of 120 it is 0.25; without a buff, a row or a positive maximum it is 0, which
// also avoids dividing by zero.
void AutoMergeBtn::OnFrame() {
    if (!fadeImg) return;
    auto row = buff ? buff->Vo() : nullptr;
    const float max = row ? static_cast<float>(row->BuffMaxTime()) : 0.0f;
    fadeImg->SetFillAmount(buff && max > 0 ? buff->timer / max : 0.0f);
}

// During the guide, for a VIP or with the buff running, the tap goes out as an input event;
// otherwise it opens the auto-merge window.
void AutoMergeBtn::OnClick() {
    const bool running = buffComponent && buffComponent->HasBuff(BuffType::AutoMerge);
    const bool vip = stateModel && stateModel->Vip.Value();
    if (ScreenState::Current().guiding || vip || running) {
        Dispatch(vocabulary::InputEvent::AutoMerge);
        return;
    }
    OpenWindow(WindowType::AutoMerge);
}

void AutoMergeTime::Describe(engine::Type<AutoMergeTime>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("btn", &AutoMergeTime::btn);
    type.Field("opentime", &AutoMergeTime::opentime, engine::Optional);
    type.Field("continetime", &AutoMergeTime::continetime, engine::Optional);
    type.Inject(&AutoMergeTime::buffComponent);
    type.Listen(BuffEvent::OnRemoveBuff, &AutoMergeTime::OnRemoveBuff);
    type.Method("OnClickBtn", &AutoMergeTime::OnClickBtn);
}

void AutoMergeTime::ShowOnTop(bool show) {
    if (!btn) return;
    btn->SetActive(show);
    if (show) btn->Transform().SetAsLastSibling();
}

void AutoMergeTime::OnStart() {
    GameBehaviour::OnStart();
    stateMachine.AddState(
        std::make_unique<framework::EmptyState>(kOpen, [this] { ShowOnTop(true); }));
    stateMachine.AddState(
        std::make_unique<framework::EmptyState>(kClose, [this] { ShowOnTop(false); }));
    // Without the buff the machine swings between these two: PreOpen's action hides the button and
    // PreClose's shows it. An opentime of 60 and a continetime of 10 make a cycle of 70.
    stateMachine.AddState(std::make_unique<framework::TimerState>(
        kPreOpen, opentime, kPreClose, [this] { ShowOnTop(false); }, nullptr));
    stateMachine.AddState(std::make_unique<framework::TimerState>(
        kPreClose, continetime, kPreOpen, [this] { ShowOnTop(true); }, nullptr));
    const bool running = buffComponent && buffComponent->HasBuff(BuffType::AutoMerge);
    if (btn) btn->SetActive(running);
    stateMachine.SetState(running ? kOpen : kPreOpen);
    // Set last, because OnFrame and OnRemoveBuff may use the machine only after its states are
    // added and one is set.
    started_ = true;
}

void AutoMergeTime::OnFrame() {
    if (started_) stateMachine.Update();
}

// Losing one auto-merge buff changes nothing while another runs. Only Open is left for PreOpen; a
// timed phase already under way keeps its course.
void AutoMergeTime::OnRemoveBuff() {
    if (!started_ || !buffComponent || buffComponent->HasBuff(BuffType::AutoMerge)) return;
    if (stateMachine.state == kOpen) stateMachine.SetState(kPreOpen);
}

void AutoMergeTime::OnClickBtn() {
    if (buffComponent && buffComponent->HasBuff(BuffType::AutoMerge)) return;
    ui::UIManager* manager = ui::UIManager::Instance();
    if (!manager) return;
    manager->ShowView(WindowType::AutoMerge);
    engine::Ref<AutoMergeTime> self(this);
    // The buff is checked again on the return to the main screen, as it may have been gained in
    // the window. After the start this is the step that brings the machine to Open, since the view
    // listens for removals only.
    manager->AddActionOnBackMainUI([self] {
        if (!self || !self->started_) return;
        const bool running =
            self->buffComponent && self->buffComponent->HasBuff(BuffType::AutoMerge);
        self->stateMachine.SetState(running ? kOpen : kPreOpen);
    });
}

void BoxTimeSlider::Describe(engine::Type<BoxTimeSlider>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("slider", &BoxTimeSlider::slider);
    type.Field("fullImage", &BoxTimeSlider::fullImage);
    type.Field("m_effect", &BoxTimeSlider::m_effect, engine::Optional);
    type.Inject(&BoxTimeSlider::shopComponent);
    type.Listen(vocabulary::GameEvent::OnDeleteElement, &BoxTimeSlider::UpdateFullState);
    type.Listen(vocabulary::GameEvent::OnElementMerged, &BoxTimeSlider::UpdateFullState);
    type.Listen(vocabulary::GameEvent::OnAddElement, &BoxTimeSlider::UpdateFullState);
    type.Listen(vocabulary::GameEvent::OnAddTableSlot, &BoxTimeSlider::UpdateFullState);
    type.Method("PlayAnim", &BoxTimeSlider::PlayAnim);
}

void BoxTimeSlider::OnCreate() {
    GameBehaviour::OnCreate();
    UpdateFullState();
}

void BoxTimeSlider::OnFrame() {
    if (!shopComponent) return;
    const float spacing = static_cast<float>(shop::Tables::Basic().GetBoxSpacng());
    // The slider fills as the timer runs down: 4 left of a spacing of 10 gives 0.6, and a timer
    // below zero counts as 0 and gives 1.
    if (slider && spacing > 0)
        slider->SetValue(1.0f - std::max(0.0f, shopComponent->BoxTimer()) / spacing);
    // The mark follows the table's places themselves: snacks arrive, move, merge and leave by
    // ways that raise none of the events above.
    const bool full = shopComponent->FindEmptyTableSlot() == nullptr;
    // Comparing with the stored state first means the mark is switched only on a change, not in
    // each frame.
    if (full != isfull) UpdateFullState();
}

void BoxTimeSlider::UpdateFullState() {
    if (!shopComponent) return;
    isfull = shopComponent->FindEmptyTableSlot() == nullptr;
    if (fullImage) fullImage->SetActive(isfull);
}

void BoxTimeSlider::PlayAnim() {
    if (slider) {
        engine::Transform& t = slider->Object().Transform();
        // A punch still running is ended and the scale reset, so quick repeated calls do not leave
        // the slider stretched.
        engine::Tweens::Kill(&t, true);
        t.SetLocalScale(glm::vec3(1));
        engine::Tweens::PunchScale(t, glm::vec3(0.15f), 0.35f, 4);
    }
    if (m_effect) {
        // Switching the effect off and on again restarts it, as turning on an object that is
        // already active would change nothing.
        m_effect->SetActive(false);
        m_effect->SetActive(true);
    }
}

}  // namespace mainscreen
