/*
 * Puts numbers from the injected shop models into labels, bars and a clock. Describe binds a
 * view's scene fields, models and event listeners; the model's current value is then drawn in
 * OnCreate, and later draws follow an event, a model callback or the frame tick. Money and
 * diamonds share CounterView::ShowValue, which rolls the visible number towards the new one and
 * asks the subclass's Format for the wording. Reward animations don't change a number; they wait
 * their turn on the Animtor queue. Price labels work the other way round: a view pushes a price
 * in, and the label checks it again whenever money or diamonds change.
 */
#include "mainscreen/hud/Counters.h"

#include "engine/types/Fields.h"

#include "ui/audio/AudioManager.h"
#include "ui/config/Configs.h"
#include "ui/config/EffectController.h"
#include "ui/scene/TableViews.h"

#include "framework/config/TextConfig.h"
#include "framework/queue/TaskQueueManager.h"
#include "framework/util/Extend.h"

#include "vocabulary/Events.h"

#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

#include <fmt/format.h>

#include <cmath>

namespace mainscreen {
namespace {

using vocabulary::BuyType;
using vocabulary::GameStateEvent;
using vocabulary::RewardType;

// How long a coin flight holds its queue, so the next reward's flight starts after this wait.
constexpr float kCoinFlightSeconds = 1.2f;
// The experience bar is redrawn when this flight ends, so it lags a merge by the same second.
constexpr float kExpFlightSeconds = 1.0f;
constexpr double kDayOpens = 21600;   // 06:00
constexpr double kDayLength = 64800;  // to 24:00
// Seconds left in the day at which the countdown appears.
constexpr float kCountdownFrom = 5;

// Cuts the fraction before formatting, because {:.0f} alone would round: 12.9 gives "12", not
// "13".
std::string Plain(double value) { return fmt::format("{:.0f}", std::trunc(value)); }

}  // namespace

// The subclasses reach text, the coin animation and stateModel through Base<CounterView>, so a
// binding added here serves both counters.
void CounterView::Describe(engine::Type<CounterView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("text", &CounterView::text);
    type.Field("collectCoinsAnimtor", &CounterView::collectCoinsAnimtor, engine::Optional);
    type.Field("rollSeconds", &CounterView::rollSeconds, engine::Optional);
    type.Inject(&CounterView::stateModel);
}

void CounterView::OnCreate() { GameBehaviour::OnCreate(); }

// The first value, a roll time of 0 or less, and a value that isn't finite are written at once,
// without a pulse. Otherwise the label rolls from what it shows now. If a roll from 100 to 200 is
// interrupted at 150 by a new value of 300, the next roll runs from 150 to 300, so the number
// doesn't jump.
void CounterView::ShowValue(double value) {
    if (!text) return;
    // Stopped before shown_ is read or set; two rolls at once would both write shown_ and the
    // label.
    roll_.Kill();
    // Infinity and NaN can't be interpolated, so either end being one of them forces the direct
    // write.
    if (!hasShown_ || rollSeconds <= 0 || !std::isfinite(value) || !std::isfinite(shown_)) {
        shown_ = value;
        hasShown_ = true;
        text->SetText(Format(value));
        return;
    }
    // The tween steps run later, so they hold a checked reference to the label rather than the raw
    // object.
    engine::Ref<engine::Text> label = text;
    roll_ = engine::Tweens::To<double>([this] { return shown_; },
                                       [this, label](const double& v) {
                                           shown_ = v;
                                           if (label) label->SetText(Format(v));
                                       },
                                       value, rollSeconds)
                .SetOwner(Object());
    Pulse();
}

// Gives the label a short punch in scale.
void CounterView::Pulse() {
    if (!text) return;
    engine::Transform& t = text->Object().Transform();
    // The previous pulse is ended and the scale put back to 1 first. A punch started from a
    // half-finished one would take the enlarged size as its base, and quick updates would leave
    // the label off size.
    pulse_.Kill(true);
    t.SetLocalScale(glm::vec3(1));
    pulse_ = engine::Tweens::PunchScale(t, glm::vec3(0.12f), 0.3f, 4).SetOwner(Object());
}

// Adds one step to the shared queue: show the coin animation, play the clip, then hold the queue
// for the flight time. Without an animation object nothing is queued, so the sound is left out
// too.
void CounterView::QueueCoinFlight(int clip) {
    if (!collectCoinsAnimtor) return;
    engine::Ref<ui::CollectCoinsAnimtor> animtor = collectCoinsAnimtor;
    framework::TaskQueueManager::Instance().Enqueue(
        kAnimtorQueue,
        [animtor, clip] {
            // Tested again because the step may run long after it was queued, when the object may
            // be gone.
            if (!animtor) return;
            animtor->Object().SetActive(true);
            ui::AudioManager::PlayClip(static_cast<ui::AudioManager::Clip>(clip), 1);
        },
        kCoinFlightSeconds);
}

void MoneyView::Describe(engine::Type<MoneyView>& type) {
    type.Base<CounterView>();
    type.Listen(GameStateEvent::OnMoneyUpdate, &MoneyView::OnMoneyUpdate);
    type.Listen(vocabulary::RewardEvent::OnHandleReward, &MoneyView::OnConfirmReward);
}

// hasShown_ is still false here, so the opening amount appears directly instead of rolling up from
// 0.
void MoneyView::OnCreate() {
    CounterView::OnCreate();
    OnMoneyUpdate();
}

std::string MoneyView::Format(double value) const {
    // The final value is shown from the exact amount, the rolling ones from doubles.
    if (stateModel && value == stateModel->CurrentMoney.Value().ToDouble())
        return framework::Extend::NumberToString(stateModel->CurrentMoney.Value(), false);
    return framework::Extend::NumberToString(std::trunc(value), false);
}

void MoneyView::OnMoneyUpdate() {
    if (stateModel) ShowValue(stateModel->CurrentMoney.Value().ToDouble());
}

// Starts the animation only; the amount itself changes through OnMoneyUpdate. Rewards of other
// types are ignored.
void MoneyView::OnConfirmReward(std::shared_ptr<shop::RewardData> reward) {
    if (reward && reward->type == RewardType::Glod)
        QueueCoinFlight(static_cast<int>(ui::AudioManager::Clip::获得金币));
}

void DiamondView::Describe(engine::Type<DiamondView>& type) {
    type.Base<CounterView>();
    type.Listen(GameStateEvent::OnDiamondUpdate, &DiamondView::OnValueUpdate);
    type.Listen(vocabulary::RewardEvent::OnHandleReward, &DiamondView::OnConfirmReward);
}

void DiamondView::OnCreate() {
    CounterView::OnCreate();
    OnValueUpdate();
}

// Whole diamonds at every step of a roll, so 41.7 on the way to 42 reads "41".
std::string DiamondView::Format(double value) const { return Plain(value); }

void DiamondView::OnValueUpdate() {
    if (stateModel) ShowValue(static_cast<double>(stateModel->Diamond.Value()));
}

void DiamondView::OnConfirmReward(std::shared_ptr<shop::RewardData> reward) {
    if (reward && reward->type == RewardType::Dimond)
        QueueCoinFlight(static_cast<int>(ui::AudioManager::Clip::获得钻石));
}

void ExpView::Describe(engine::Type<ExpView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("text", &ExpView::text, engine::Optional);
    type.Field("slider", &ExpView::slider, engine::Optional);
    type.Field("head", &ExpView::head);
    type.Inject(&ExpView::stateModel);
    type.Listen(vocabulary::ViewEvent::OnMerge, &ExpView::OnValueUpdate);
}

void ExpView::OnCreate() {
    GameBehaviour::OnCreate();
    Redraw();
}

// The bar is the share of the level's required experience: 30 of 120 sets 0.25. A level without a
// row, or one that needs 0, shows a full bar, which also avoids dividing by zero.
void ExpView::Redraw() {
    if (!stateModel) return;
    const double exp = stateModel->Exp.Value();
    if (text) text->SetText(Plain(exp));
    if (!slider) return;
    auto levels = GetConfig<GameConfig::LevelValueCfg>();
    auto row = levels ? levels->Get(stateModel->Level.Value()) : nullptr;
    const double need = row ? row->exp() : 0;
    slider->SetValue(need > 0 ? static_cast<float>(exp / need) : 1.0f);
}

// A merge sends an effect from the merged item towards the head, and the numbers are redrawn when
// it lands. If no effect is available, the redraw happens at once.
void ExpView::OnValueUpdate(ui::ElementItemView* merged) {
    if (!merged || !head) return;
    engine::SceneObject* effect = ui::EffectConfig::ExpEffect(head.TryGet());
    if (!effect) {
        Redraw();
        return;
    }
    // Placed in world space before the tween is created, so the flight starts at the merged item;
    // the target, local zero, is the origin of the effect's parent.
    effect->Transform().SetPosition(merged->Object().Transform().Position());
    // Effect, head and view may each be destroyed during the flight, so the callback holds
    // references and tests them one by one. The effect is finished first, even if the view is
    // gone.
    engine::Ref<engine::SceneObject> flying(effect);
    engine::Ref<engine::SceneObject> target = head;
    engine::Ref<ExpView> self(this);
    engine::Tweens::LocalMove(effect->Transform(), glm::vec3(0), kExpFlightSeconds)
        .SetOwner(*effect)
        .OnComplete([flying, target, self] {
            if (flying) {
                if (auto* controller = flying->GetComponent<ui::EffectController>())
                    controller->Finished();
            }
            if (!self) return;
            self->Redraw();
            if (target) ui::EffectConfig::ExpUpEffect(target.TryGet());
        });
}

void LevelView::Describe(engine::Type<LevelView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("text", &LevelView::text);
    type.Inject(&LevelView::stateModel);
    type.Listen(GameStateEvent::OnLevelUpdate, &LevelView::OnLevelUpdate);
}

void LevelView::OnCreate() {
    GameBehaviour::OnCreate();
    OnLevelUpdate();
}

void LevelView::OnLevelUpdate() {
    if (stateModel)
        framework::TextConfig::Instance().SetLevelText(text.TryGet(), stateModel->Level.Value());
}

void PlayerStateView::Describe(engine::Type<PlayerStateView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("lab_level", &PlayerStateView::lab_level, engine::Optional);
    type.Field("lab_day", &PlayerStateView::lab_day);
    type.Field("lab_time", &PlayerStateView::lab_time);
    type.Field("clockPointer", &PlayerStateView::clockPointer, engine::Optional);
    type.Inject(&PlayerStateView::stateModel);
    type.Inject(&PlayerStateView::gameModel);
}

// The callbacks are registered under this as their key, which OnDestroy uses to remove them. Both
// labels are then drawn by hand, since the callbacks report later changes.
void PlayerStateView::OnCreate() {
    GameBehaviour::OnCreate();
    if (stateModel) stateModel->Level.OnChange.Add([this](const int&) { ShowLevel(); }, this);
    if (gameModel) gameModel->Day.OnChange.Add([this](const int&) { ShowDay(); }, this);
    ShowLevel();
    ShowDay();
}

// The callbacks capture this, so they must leave the models, which can outlive the view, before it
// is destroyed.
void PlayerStateView::OnDestroy() {
    if (stateModel) stateModel->Level.OnChange.Remove(this);
    if (gameModel) gameModel->Day.OnChange.Remove(this);
    GameBehaviour::OnDestroy();
}

void PlayerStateView::ShowLevel() {
    if (lab_level && stateModel)
        lab_level->SetText(framework::TextConfig::GetLevelString(stateModel->Level.Value()));
}

void PlayerStateView::ShowDay() {
    if (lab_day && gameModel) lab_day->SetText(fmt::format("Day{}", gameModel->Day.Value()));
}

// The share counts down from 1 to 0. 1 gives 21600 (06:00), 0.5 gives 32400 + 21600 = 54000
// (15:00), and 0 gives 86400, the end of the day.
double PlayerStateView::ClockSeconds(float dayPrecent) {
    return (1.0 - dayPrecent) * kDayLength + kDayOpens;
}

// 48600 gives 13 hours and 30 minutes, so "13:30 pm". At 86400 the hour wraps from 24 to 0 and the
// text is "00:00 am".
std::string PlayerStateView::ClockText(double seconds) {
    const int whole = static_cast<int>(seconds);
    const int hours = whole / 3600 % 24;
    const int minutes = whole / 60 % 60;
    return fmt::format("{:02}:{:02} {}", hours, minutes, hours < 12 ? "am" : "pm");
}

// Two full turns in 24 hours, as on a twelve-hour dial: 06:00 gives 540 degrees, noon 360 and
// midnight 0. The angle falls by 30 degrees an hour, because a positive turn about z is
// counter-clockwise.
float PlayerStateView::PointerAngle(double seconds) {
    return static_cast<float>((seconds / -86400.0 + 1.0) * 720.0);
}

// The pointer moves every frame, but the text is rebuilt only when the clock's minute changes.
// shownMinute_ starts at -1, which no time of the day matches, so the first frame writes the
// label.
void PlayerStateView::OnFrame() {
    if (!gameModel) return;
    const double clock = ClockSeconds(gameModel->DayPrecent());
    if (clockPointer) clockPointer->Transform().SetLocalEulerAngles({0, 0, PointerAngle(clock)});
    const int minute = static_cast<int>(clock) / 60;
    if (minute == shownMinute_) return;
    shownMinute_ = minute;
    lab_time->SetText(ClockText(clock));
}

// The rate is asked for afresh after merges, shelf changes, level-ups and any buff event. A new
// source of earnings needs its event added here, or the label goes stale.
void EarningView::Describe(engine::Type<EarningView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("text", &EarningView::text);
    type.Field("color1", &EarningView::color1, engine::Optional);
    type.Field("color2", &EarningView::color2, engine::Optional);
    type.Inject(&EarningView::shopComponent);
    type.Listen(vocabulary::GameEvent::OnElementMerged, &EarningView::UpdateView);
    type.Listen(vocabulary::GameEvent::OnShelfSlotUpdate, &EarningView::UpdateView);
    type.Listen(vocabulary::ShopEvent::OnShopLevelUp, &EarningView::UpdateView);
    type.ListenAll<vocabulary::BuffEvent>(&EarningView::UpdateView);
}

void EarningView::OnCreate() {
    GameBehaviour::OnCreate();
    UpdateView();
}

// One label carries two colours through colour tags, so the text component has to accept rich
// text.
void EarningView::UpdateView() {
    if (!text || !shopComponent) return;
    const std::string amount = "$ " + framework::Extend::NumberToString(
                                          shopComponent->GetCurrentEarningPreSecond(), false);
    text->SetText(framework::Extend::ToHtmlColorStr(amount, color1) +
                  framework::Extend::ToHtmlColorStr(" /sec", color2));
}

void EarningsRateView::Describe(engine::Type<EarningsRateView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("text", &EarningsRateView::text);
    type.Inject(&EarningsRateView::storeComponent);
    type.Listen(vocabulary::ShopEvent::OnShopLevelUp, &EarningsRateView::OnValueUpdate);
}

void EarningsRateView::OnCreate() {
    GameBehaviour::OnCreate();
    OnValueUpdate();
}

// The stored rate is a bonus on top of 1: 0.5 is shown as a rate of 1.5, and a store without level
// info shows 1.
void EarningsRateView::OnValueUpdate() {
    if (!text || !storeComponent) return;
    auto info = storeComponent->CurrentInfo();
    const float rate = info ? info->EarningRate() : 0.0f;
    text->SetText(framework::Extend::RateToString(rate + 1.0f));
}

void DayTimeCounter::Describe(engine::Type<DayTimeCounter>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("view", &DayTimeCounter::view);
    type.Field("timer_lab", &DayTimeCounter::timer_lab);
    type.Inject(&DayTimeCounter::gameModel);
}

// Visible while more than 0 and at most 5 seconds remain. The number is rounded to the nearest
// second, so 4.6 reads "05" and 0.3 reads "00". SetActive is called only when the visibility
// really changes.
void DayTimeCounter::OnFrame() {
    if (!gameModel || !view) return;
    const float left = gameModel->DayTimeRemaining();
    const bool show = left > 0 && left <= kCountdownFrom;
    if (show && timer_lab) timer_lab->SetText(fmt::format("{:02}", std::lround(left)));
    if (view->ActiveSelf() != show) view->SetActive(show);
}

void PriceTextCtr::Describe(engine::Type<PriceTextCtr>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("text", &PriceTextCtr::text, engine::Optional);
    type.Inject(&PriceTextCtr::stateModel);
    type.Listen(GameStateEvent::OnMoneyUpdate, &PriceTextCtr::UpdateView);
    type.Listen(GameStateEvent::OnDiamondUpdate, &PriceTextCtr::UpdateView);
}

// Returns the component already on the label's object, so repeated calls share one state and one
// remembered colour. On a new one flag is still false, so being enabled before text is assigned
// draws nothing.
PriceTextCtr* PriceTextCtr::Of(engine::Text* label) {
    if (!label) return nullptr;
    if (auto* price = label->Object().GetComponent<PriceTextCtr>()) return price;
    auto* price = label->Object().AddComponent<PriceTextCtr>();
    price->text = engine::Ref<engine::Text>(label);
    return price;
}

// Remembers the label's own colour once, before this class has painted it. Reading it again later
// could take the red of an unaffordable price for the normal colour.
void PriceTextCtr::Init() {
    if (isInit) return;
    isInit = true;
    if (!text) text = engine::Ref<engine::Text>(Object().GetComponent<engine::Text>());
    if (text) color = text->Color();
}

void PriceTextCtr::OnEnable() {
    GameBehaviour::OnEnable();
    UpdateView();
}

// Init has to run before the first draw, which needs the label and its normal colour. Setting flag
// lets later money and diamond events redraw this price.
void PriceTextCtr::SetValue(BuyType buyType, double amount, bool checkColor) {
    Init();
    type = buyType;
    value = amount;
    setColor = checkColor;
    flag = true;
    UpdateView();
}

// For words instead of a price. Clearing flag stops balance events from overwriting them, and the
// normal colour is restored in case the last price was red.
void PriceTextCtr::SetText(std::string fixed) {
    Init();
    flag = false;
    if (!text) return;
    text->SetText(std::move(fixed));
    text->SetColor(color);
}

// Starts from the normal colour and turns red only if the check is on and the balance is below the
// price; an equal balance is enough to pay.
void PriceTextCtr::UpdateView() {
    if (!flag || !text) return;
    engine::Color shown = color;
    switch (type) {
        case BuyType::Glod: {
            text->SetText(framework::Extend::NumberToString(value, false));
            // Compared as big integers, since money can exceed what a double holds exactly. The
            // fraction is dropped first, so a price of 99.9 is covered by 99. If the conversion
            // yields no value, the normal colour stays.
            const auto price = engine::BigInt::FromDouble(std::trunc(value));
            if (setColor && stateModel && price && stateModel->CurrentMoney.Value() < *price)
                shown = kShort;
            break;
        }
        case BuyType::Dimond:
            text->SetText(Plain(value));
            if (setColor && stateModel && value > static_cast<double>(stateModel->Diamond.Value()))
                shown = kShort;
            break;
        case BuyType::AdReward:
        case BuyType::Guide:
            text->SetText(Plain(value));
            // These kinds have no balance to compare. With the check on, the label keeps the
            // colour it has now; with it off, it returns to the remembered one.
            if (setColor) shown = text->Color();
            break;
    }
    text->SetColor(shown);
}

}  // namespace mainscreen
