/*
 * Offers one gift per showing, coins or a box, and grants it once, single or fourfold. OnShow
 * resets the window, settles the gift in type and starts the delayed buttons; Grant later reads
 * type to choose what to give. The video and buy buttons grant before they close the window, so
 * the single grant in OnClose finds granted_ set and does nothing.
 */
#include "windows/RandomReward/RandomRewardView.h"

#include "engine/types/Fields.h"

#include "ui/config/Configs.h"

#include "shop/Fronts.h"

#include "framework/config/Config.h"
#include "framework/config/TextConfig.h"

#include "engine/Runtime.h"

namespace windows {
namespace {

constexpr int kCoinBuff = 1;
constexpr float kCoinSeconds = 10.0f;
constexpr int kFourFold = 4;

}  // namespace

void RandomRewardView::Describe(engine::Type<RandomRewardView>& type) {
    type.Base<ui::UIWindow>();
    type.Field("buffIcon", &RandomRewardView::buffIcon);
    type.Field("boxIcon", &RandomRewardView::boxIcon);
    type.Field("adBtn", &RandomRewardView::adBtn);
    type.Field("buyBtn", &RandomRewardView::buyBtn);
    type.Field("noBtn", &RandomRewardView::noBtn);
    type.Field("level_lab", &RandomRewardView::level_lab);
    type.Field("coinsText", &RandomRewardView::coinsText);
    type.Field("boxText", &RandomRewardView::boxText);
    type.Field("fixedGift", &RandomRewardView::fixedGift, engine::Optional);
    type.Inject(&RandomRewardView::shopComponent);
    type.Inject(&RandomRewardView::rewardComponent);
    type.Inject(&RandomRewardView::buffComponent);
    type.Inject(&RandomRewardView::stateModel);
    type.Method("OnClickVideoBtn", &RandomRewardView::OnClickVideoBtn);
    type.Method("OnClickBuyBtn", &RandomRewardView::OnClickBuyBtn);
}

void RandomRewardView::OnCreate() {
    UIWindow::OnCreate();
    adBtn->onClick.AddListener([this] { OnClickVideoBtn(); });
    buyBtn->onClick.AddListener([this] { OnClickBuyBtn(); });
    noBtn->onClick.AddListener([this] { Close(); });
}

void RandomRewardView::OnShow() {
    UIWindow::OnShow();
    // Must come before StartRoutine below, because ResetView stops all routines and would end the
    // new ShowBtn as well.
    ResetView();
    granted_ = false;
    const float r = engine::Runtime::Current().Rng().Range(-1.0f, 1.0f);
    // A fixedGift of 0 gives coins and any higher value gives the box; -1 leaves the choice to the
    // sign of r.
    const bool coins = fixedGift >= 0 ? fixedGift == static_cast<int>(Gift::Coins) : r > 0;
    if (coins) {
        ShowBuffReward();
    } else {
        ShowBoxReward();
    }
    StartRoutine(ShowBtn());
}

void RandomRewardView::ResetView() {
    buffIcon->Object().SetActive(false);
    boxIcon->Object().SetActive(false);
    coinsText->SetActive(false);
    boxText->SetActive(false);
    level_lab->Object().SetActive(false);
    adBtn->Object().SetActive(false);
    buyBtn->Object().SetActive(false);
    noBtn->Object().SetActive(false);
    // Ends a ShowBtn still waiting from an earlier showing, whose buttons would otherwise appear
    // too early in this one.
    StopAllRoutines();
}

void RandomRewardView::ShowBuffReward() {
    type = static_cast<int>(Gift::Coins);
    buffIcon->Object().SetActive(true);
    coinsText->SetActive(true);
}

void RandomRewardView::ShowBoxReward() {
    type = static_cast<int>(Gift::Box);
    boxIcon->Object().SetActive(true);
    boxText->SetActive(true);
    auto boxes = framework::ConfigManager::Instance().GetConfig<GameConfig::BoxValueCfg>();
    auto row =
        boxes && shopComponent ? boxes->Get(shopComponent->SnackLevelRecord.Value()) : nullptr;
    // The level follows the snack level record and falls back to 1 without a row. Here it only
    // sets the label and icon: Grant passes on the kind and the count, not this level.
    level = row ? row->GoldBoxReward() : 1;
    level_lab->Object().SetActive(true);
    level_lab->SetText(framework::TextConfig::GetLevelString(level));
    ui::SpriteConfig::Instance()->SetElementSprite(level, boxIcon.TryGet(), {});
}

// The second wait starts after the first, so the decline button appears three seconds after the
// start, two after the other buttons.
engine::Routine RandomRewardView::ShowBtn() {
    co_await engine::Wait(1.0f);
    adBtn->Object().SetActive(true);
    buyBtn->Object().SetActive(true);
    co_await engine::Wait(2.0f);
    noBtn->Object().SetActive(true);
}

// One grant per opening: the single gift, or four times as much.
void RandomRewardView::Grant(int times, const char* way) {
    if (granted_) return;
    granted_ = true;
    std::string kind;
    if (type == static_cast<int>(Gift::Box)) {
        if (rewardComponent) {
            rewardComponent->ConfirmReward(shop::RewardData::Make(
                vocabulary::RewardType::Box, times, shop::RewardSource::RandomEvent));
        }
        kind = "snack";
    } else {
        if (buffComponent) {
            auto buff = std::make_shared<shop::BuffData>();
            buff->id = kCoinBuff;
            // A single gift runs 10 seconds, a fourfold one 10 * 4 = 40; the box branch passes
            // times as its amount instead.
            buff->timer = kCoinSeconds * static_cast<float>(times);
            buffComponent->AddBuff(buff);
        }
        kind = "coins";
    }
    // The multiplier goes into the tracked kind, as in coins*4 or snack*4.
    if (times > 1) kind += "*" + std::to_string(times);
    shop::Track("RandomOutPut", {{"Type", kind}, {"Way", way}});
}

// Every way out that took nothing else (the decline button, the close button, the mask, the back
// button) takes the single gift.
void RandomRewardView::OnClose() {
    UIWindow::OnClose();
    Grant(1, "Gift");
}

void RandomRewardView::OnClickVideoBtn() {
    Grant(kFourFold, "Video");
    UIWindow::Close();
}

void RandomRewardView::OnClickBuyBtn() {
    // The payment comes first: if it fails, nothing is granted and the window stays open for
    // another choice.
    if (!stateModel || !stateModel->MinusDiamond(kFourFoldDiamonds)) return;
    Grant(kFourFold, "Diamond");
    UIWindow::Close();
}

void RandomEventViewCtrl::Describe(engine::Type<RandomEventViewCtrl>& type) {
    type.Base<ui::UIController>();
}

}  // namespace windows
