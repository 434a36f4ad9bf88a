/*
 * Runs a weighted prize wheel: a table row is drawn, the wheel turns to that row's sector, and the
 * prize is granted once the turn ends. The three entry points set usesFreeDraw_ and pass StartDraw
 * an isFree flag; GetReward later reads both to decide whether a free draw or diamonds are spent.
 * isAnim stays true for the whole turn and keeps a second draw from starting meanwhile.
 */
#include "windows/Lottery/LotteryView.h"

#include "ui/audio/AudioManager.h"

#include "shop/Fronts.h"
#include "shop/Tables.h"
#include "shop/components/BuffComponent.h"
#include "shop/components/RewardComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/model/StateModel.h"

#include "framework/config/TextConfig.h"
#include "vocabulary/Events.h"
#include "vocabulary/ScreenState.h"

#include "engine/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/types/TypeRegistry.h"

#include <cmath>

namespace windows {
namespace {

using vocabulary::RewardType;

constexpr int kSectorDegrees = 60;
constexpr float kFullTurn = 360;
constexpr double kSecondsPerHour = 3600;

bool Guiding() { return vocabulary::ScreenState::Current().guiding; }

void Show(engine::SceneObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

void ShowButton(engine::Button* button, bool shown) {
    if (button) button->Object().SetActive(shown);
}

}  // namespace

// Takes each row's weight off r until r falls inside one. With weights 10, 30 and 60, r = 25 fails
// 25 < 10, becomes 15, and 15 < 30 picks the second row. Weights need no fixed sum, since
// StartDraw scales r by their total.
std::shared_ptr<GameConfig::Lottery> LotteryRowAt(
    const std::vector<std::shared_ptr<GameConfig::Lottery>>& rows, float r) {
    for (const auto& row : rows) {
        if (r < row->probability()) return row;
        r -= row->probability();
    }
    return nullptr;
}

// The end angle equals sector * 60 modulo 360 wherever the wheel stood. From 0 degrees with sector
// 2 and 6 turns, fmod(-120, 360) is -120, rest becomes 240, and the result is 0 - 2160 - 240 =
// -2400, which is 120 modulo 360.
float LotteryTargetAngle(int sector, int turns, float startDegrees) {
    const float toSector =
        std::fmod(startDegrees - static_cast<float>(sector * kSectorDegrees), kFullTurn);
    // fmod keeps the sign of its first argument; without this shift a negative remainder would
    // take away from the full turns instead of adding to them.
    const float rest = toSector < 0 ? toSector + kFullTurn : toSector;
    return startDegrees - static_cast<float>(turns) * kFullTurn - rest;
}

std::shared_ptr<shop::RewardData> LotteryReward(const GameConfig::Lottery& row,
                                                double offlineEarningSpeed) {
    using shop::RewardSource;
    switch (row.type()) {
        case 0:
        case 1:
            return shop::RewardData::Make(RewardType::Buff, row.value(), RewardSource::Lottery);
        case 2:
            return shop::RewardData::Make(RewardType::Box, row.value(), RewardSource::Lottery);
        case 3:
            return shop::RewardData::Make(RewardType::Dimond, row.value(), RewardSource::Lottery);
        case 4:
            // The row's value counts hours of offline earnings: a speed of 5 and a value of 2 give
            // 5 * 2 * 3600 = 36000. With a speed of 0 the prize amounts to 0.
            return shop::RewardData::Make(RewardType::Glod,
                                          offlineEarningSpeed * row.value() * kSecondsPerHour,
                                          RewardSource::Lottery);
        default:
            return nullptr;
    }
}

void LotteryView::Describe(engine::Type<LotteryView>& type) {
    type.Base<ui::View>();
    type.Field("guideBtn", &LotteryView::guideBtn);
    type.Field("diamondBtn", &LotteryView::diamondBtn);
    type.Field("adBtn", &LotteryView::adBtn);
    type.Field("lightEffect", &LotteryView::lightEffect, engine::Optional);
    type.Field("mask", &LotteryView::mask, engine::Optional);
    type.Field("diamondText", &LotteryView::diamondText);
    type.Field("freeText", &LotteryView::freeText, engine::Optional);
    type.Field("spin", &LotteryView::spin);
    type.Field("idMap", &LotteryView::idMap);
    type.Field("turns", &LotteryView::turns, engine::Optional);
    type.Field("duration", &LotteryView::duration, engine::Optional);
    type.Field("ease", &LotteryView::ease, engine::Optional);
    type.Inject(&LotteryView::stateModel);
    type.Inject(&LotteryView::buffModel);
    type.Inject(&LotteryView::gameModel);
    type.Inject(&LotteryView::RewardComponent);
    // SetBtn reads the guide state and the draw count afresh, so one handler can serve the four
    // events registered for it here.
    type.Listen(vocabulary::GuideEvent::OnGuideStart, &LotteryView::SetBtn);
    type.Listen(vocabulary::GuideEvent::OnGuideEnd, &LotteryView::SetBtn);
    type.Listen(vocabulary::RewardEvent::OnGetLottery, &LotteryView::OnDrawLottery);
    type.Listen(vocabulary::GameStateEvent::OnNewDay, &LotteryView::SetBtn);
    type.Listen(std::string(vocabulary::NamedEvent::LeftLotteryTimesChange), &LotteryView::SetBtn);
    type.Method("DrawLottery", &LotteryView::DrawLottery);
    type.Method("DrawByGuide", &LotteryView::DrawByGuide);
    type.Method("OnClickDiamondBtn", &LotteryView::OnClickDiamondBtn);
}

void LotteryView::OnCreate() {
    View::OnCreate();
    if (guideBtn) guideBtn->onClick.AddListener([this] { DrawByGuide(); });
    if (diamondBtn) diamondBtn->onClick.AddListener([this] { OnClickDiamondBtn(); });
    Show(mask.TryGet(), false);
    Show(lightEffect.TryGet(), false);
}

void LotteryView::OnEnable() {
    View::OnEnable();
    UpdateView();
    SetBtn();
}

void LotteryView::UpdateView() {
    if (diamondText) diamondText->SetText(std::to_string(shop::Tables::Basic().SkipPrice()));
}

void LotteryView::SetBtn() {
    const bool guiding = Guiding();
    const int left = RewardComponent ? RewardComponent->LeftLotteryTimes : 0;
    ShowButton(guideBtn.TryGet(), guiding);
    ShowButton(adBtn.TryGet(), !guiding && left > 0);
    ShowButton(diamondBtn.TryGet(), !guiding);
    if (freeText) {
        framework::TextConfig::SetParam(freeText.TryGet(), {"count", std::to_string(left)});
        freeText->Object().SetActive(!guiding);
    }
}

void LotteryView::DrawLottery() {
    if (!RewardComponent || RewardComponent->LeftLotteryTimes <= 0) {
        Dispatch(vocabulary::GameEvent::GameMessage, {vocabulary::MessageType::NoEnoughDrawTimes});
        return;
    }
    if (isAnim) return;
    usesFreeDraw_ = true;
    StartDraw(true);
}

// isFree is true but usesFreeDraw_ is false, so GetReward charges no diamonds and leaves the day's
// count alone.
void LotteryView::DrawByGuide() {
    if (isAnim) return;
    usesFreeDraw_ = false;
    StartDraw(true);
}

// Checks the balance without taking from it; GetReward pays after the turn through MinusDiamond
// and gives no prize if that payment fails.
void LotteryView::OnClickDiamondBtn() {
    if (isAnim) return;
    const int price = shop::Tables::Basic().SkipPrice();
    if (!stateModel || stateModel->Diamond.Value() < price) {
        Dispatch(vocabulary::GameEvent::GameMessage, {vocabulary::MessageType::NoEnoughDiamond});
        return;
    }
    usesFreeDraw_ = false;
    StartDraw(false);
}

// The checks and lookups that can return early come before isAnim is set; a return after that
// would block later draws, as only the tween's completion clears the flag.
void LotteryView::StartDraw(bool isFree) {
    if (isAnim || !spin) return;
    auto table = shop::Tables::Get<GameConfig::LotteryCfg>();
    if (!table) return;
    const auto rows = table->Rows();
    float total = 0;
    for (const auto& row : rows) total += row->probability();
    // Uniform in [0, total]: a draw of exactly the total chooses nothing and costs nothing.
    const float r = engine::Runtime::Current().Rng().Value() * total;
    auto result = LotteryRowAt(rows, r);
    if (!result) return;
    // Row ids count from 1: id 3 reads idMap[2]. An id beyond the map, or id 0, whose slot wraps
    // to a huge size_t, falls back to sector 0.
    const size_t slot = static_cast<size_t>(result->id() - 1);
    const int sector = slot < idMap.size() ? idMap[slot] : 0;
    const float start = spin->Transform().LocalEulerAngles().z;
    const float z = LotteryTargetAngle(sector, turns, start);

    isAnim = true;
    Show(mask.TryGet(), true);
    Show(lightEffect.TryGet(), true);
    ui::AudioManager::PlayClip(ui::AudioManager::Clip::抽奖, 1);
    // Every degree of the way, so the turns are really made and the wheel stops on the prize.
    engine::Tweens::Rotate(spin->Transform(), glm::vec3(0.0f, 0.0f, z), duration,
                           engine::RotateMode::Full)
        .SetEase(ease)
        .OnComplete([this, result, isFree] {
            isAnim = false;
            Show(lightEffect.TryGet(), false);
            Show(mask.TryGet(), false);
            GetReward(*result, isFree);
        });
}

void LotteryView::GetReward(const GameConfig::Lottery& row, bool isFree) {
    std::string way;
    if (isFree) {
        // The count is tested again because it may have changed during the turn; this keeps the
        // decrement from taking it below zero.
        if (usesFreeDraw_ && RewardComponent && RewardComponent->LeftLotteryTimes > 0) {
            --RewardComponent->LeftLotteryTimes;
        }
        // SetBtn listens for this and redraws the remaining count and the video button, so it must
        // follow the decrement.
        Dispatch(std::string_view(vocabulary::NamedEvent::LeftLotteryTimesChange));
        way = "RewardVideo";
    } else {
        const int price = shop::Tables::Basic().SkipPrice();
        if (!stateModel || !stateModel->MinusDiamond(price)) return;
        shop::Track("DiamondUsed", {{"Type", "Lottery"}, {"Count", price}});
        way = "Diamond";
    }
    usesFreeDraw_ = false;
    shop::Track("SpinOutPut", {{"Type", row.des()}, {"Way", way}});
    auto reward = LotteryReward(row, gameModel ? gameModel->GetOffLineEarningSpeed() : 0.0);
    if (!reward || !RewardComponent) return;
    RewardComponent->AddReward(reward);
    Dispatch(vocabulary::RewardEvent::OnGetLottery, {reward});
}

void RegisterLotteryTypes(engine::TypeRegistry& types) { types.Add<LotteryView>("LotteryView"); }

}  // namespace windows
