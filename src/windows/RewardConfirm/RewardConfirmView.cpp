/*
 * Shows earned rewards one at a time and passes the confirmed ones to the reward component. The
 * controller hears of a new reward and either opens the window with it or appends it to the window
 * already showing. The view keeps waiting rewards in a first-in, first-out queue and the one on
 * screen in cur_reward; each confirmation settles that one and moves to the next, until an empty
 * queue closes the window. Rewards are shared pointers, so an amount doubled here is the amount
 * that is given later.
 */
#include "windows/RewardConfirm/RewardConfirmView.h"

#include "engine/types/Fields.h"

#include "ui/audio/AudioManager.h"
#include "ui/config/Configs.h"

#include "framework/config/TextConfig.h"

#include "engine/Runtime.h"
#include "engine/tween/Tweens.h"

#include <fmt/format.h>

namespace windows {
namespace {

using vocabulary::RewardType;

// Local x offset used on both sides of the centre: the icon pair sits at -160 and 160, and the
// confirm button moves to 160 while the advert button is offered.
constexpr float kIconApart = 160.0f;
constexpr float kPunchSeconds = 0.3f;

// Types outside this list are still shown and stepped past by OnConfirm, but are not passed to
// ConfirmReward there.
bool IsGivenHere(RewardType type) {
    return type == RewardType::Dimond || type == RewardType::Glod || type == RewardType::Avatar;
}

// The purpose of a doubling advert names the source as the analytics know it.
std::string NameOf(shop::RewardSource source) {
    // Indexed by the numeric value of RewardSource, so the order must follow the enum. The table
    // has 20 entries, for values 0 to 19; a source numbered 20 would be reported as "20".
    static constexpr const char* kNames[] = {
        "",        "UpgradeElement", "Shop",          "LevelUp",     "Sing",       "Boosts",
        "VIP",     "Charm",          "OffLineReward", "AvatarShop",  "AvatarTask", "RandomEvent",
        "Lottery", "LevelTask",      "LinkGame",      "ShopLevelUp", "DailyPaper", "SuperShelf",
        "Share",   "FreeSnackX4"};
    const auto index = static_cast<size_t>(source);
    return index < std::size(kNames) ? kNames[index] : std::to_string(index);
}

// Takes the name from the type registry, and gives an empty string if RewardType has not been
// registered.
std::string NameOf(RewardType type) {
    const auto* names = engine::Runtime::Current().Types().FindEnum<RewardType>();
    return names ? std::string(names->NameOf(static_cast<int64_t>(type))) : std::string();
}

}  // namespace

void RewardConfirmView::Describe(engine::Type<RewardConfirmView>& type) {
    type.Base<ui::UIWindow>();
    type.Field("desText", &RewardConfirmView::desText);
    type.Field("icon1", &RewardConfirmView::icon1);
    type.Field("icon2", &RewardConfirmView::icon2);
    type.Field("normalBtn", &RewardConfirmView::normalBtn);
    type.Field("addText", &RewardConfirmView::addText);
    type.Field("flag_5s", &RewardConfirmView::flag_5s);
    type.Field("freeBtn", &RewardConfirmView::freeBtn);
    type.Inject(&RewardConfirmView::rewardComponent);
    type.Method("SetData", &RewardConfirmView::SetData);
    type.Method("GetDouble", &RewardConfirmView::GetDouble);
    type.Method("OnConfirm", &RewardConfirmView::OnConfirm);
}

void RewardConfirmView::OnCreate() {
    UIWindow::OnCreate();
    freeBtn->onClick.AddListener([this] { GetDouble(); });
}

void RewardConfirmView::SetData(std::shared_ptr<shop::RewardData> reward) {
    // Null rewards are dropped here because ShowNextReward dereferences the front of the queue
    // without a check.
    if (reward) rewards.push_back(std::move(reward));
}

void RewardConfirmView::OnShow() {
    UIWindow::OnShow();
    ui::AudioManager::PlayClip(ui::AudioManager::Clip::获得物品, 1.0f);
    // The pointer form of any_cast gives null instead of throwing when ViewData is empty or holds
    // another type. The type must match exactly, shared_ptr included.
    if (const auto* reward = std::any_cast<std::shared_ptr<shop::RewardData>>(&ViewData)) {
        SetData(*reward);
    }
    // Must follow SetData: with nothing queued, this call closes the window at once.
    ShowNextReward();
}

// Reads cur_reward, so that must be set first. The native size is applied after the sprite, since
// it depends on which sprite was chosen.
void RewardConfirmView::ShowIcon(engine::Image& icon, glm::vec3 at) const {
    ui::RewardTypeConfig::Instance()->SetRewardSprite(&icon, cur_reward->type, cur_reward->value);
    icon.SetNativeSize();
    icon.Object().Transform().SetLocalPosition(at);
}

void RewardConfirmView::ShowNextReward() {
    if (rewards.empty()) {
        // Opened without a reward (or with its last one confirmed): nothing is left to show.
        cur_reward = nullptr;
        // The base version is called by name because this class's own Close goes to OnConfirm,
        // which comes back here; calling that one would recurse without end.
        UIWindow::Close();
        return;
    }
    cur_reward = rewards.front();
    rewards.pop_front();
    framework::TextConfig::Instance().SetRewardDes(desText.TryGet(), *cur_reward);
    ShowIcon(*icon1, glm::vec3(0.0f));
    engine::Transform& iconPose = icon1->Object().Transform();
    // A punch from the previous reward may still be running if the player confirms within 0.3
    // seconds. It is stopped before the scale is reset, or it would go on changing the scale.
    engine::Tweens::Kill(&iconPose);
    iconPose.SetLocalScale(glm::vec3(1.0f));
    engine::Tweens::PunchScale(iconPose, glm::vec3(1.0f), kPunchSeconds, 1, 1.0f);
    // Undoes the two-icon layout that GetDouble may have left from the previous reward.
    icon2->Object().SetActive(false);
    addText->SetActive(false);

    // Both source and type must qualify. Diamonds from RewardSource::Share can be doubled; the
    // same diamonds from OffLineReward or with the default source cannot, nor can an Avatar from
    // any source.
    const bool canDouble =
        cur_reward->source != shop::RewardSource{} &&
        cur_reward->source != shop::RewardSource::OffLineReward &&
        (cur_reward->type == RewardType::Dimond || cur_reward->type == RewardType::Glod);
    freeBtn->Object().SetActive(canDouble);
    flag_5s->SetActive(canDouble);
    if (canDouble) {
        // The event name has three comma-separated parts: the fixed word, the source and the
        // reward type.
        freeBtn->eventName = fmt::format("DoubleReward,{0},{1}", NameOf(cur_reward->source),
                                         NameOf(cur_reward->type));
        freeBtn->type = services::ADButton::ADType::InterstitialVideo;
        normalBtn->Object().Transform().SetLocalPosition({kIconApart, 0.0f, 0.0f});
    } else {
        normalBtn->Object().Transform().SetLocalPosition(glm::vec3(0.0f));
    }
}

void RewardConfirmView::GetDouble() {
    if (!cur_reward) return;
    // Changes the shared reward object itself, so the later ConfirmReward call sees the new
    // amount: 50 becomes 100. The description is rewritten afterwards to match.
    cur_reward->value *= 2;
    framework::TextConfig::Instance().SetRewardDes(desText.TryGet(), *cur_reward);
    ShowIcon(*icon2, {kIconApart, 0.0f, 0.0f});
    icon1->Object().Transform().SetLocalPosition({-kIconApart, 0.0f, 0.0f});
    icon2->Object().SetActive(true);
    addText->SetActive(true);
    normalBtn->Object().Transform().SetLocalPosition(glm::vec3(0.0f));
    // Hiding the advert button ends the offer for this reward; ShowNextReward decides afresh for
    // the next one.
    freeBtn->Object().SetActive(false);
    flag_5s->SetActive(false);
}

void RewardConfirmView::OnConfirm() {
    if (cur_reward && IsGivenHere(cur_reward->type) && rewardComponent) {
        rewardComponent->ConfirmReward(cur_reward);
    }
    // Runs last because it replaces cur_reward, and runs even when nothing was given so that the
    // queue keeps moving.
    ShowNextReward();
}

// Every close request confirms; the window goes only once the last reward is confirmed.
void RewardConfirmView::Close() { OnConfirm(); }

void RewardConfirmViewCtrl::Describe(engine::Type<RewardConfirmViewCtrl>& type) {
    type.Base<ui::UIController>();
    type.Inject(&RewardConfirmViewCtrl::rewardComponent);
    type.Listen(vocabulary::RewardEvent::OnAddReward, &RewardConfirmViewCtrl::OnGetReward);
    type.Listen(vocabulary::UIEvent::OnCurrentUIChange, &RewardConfirmViewCtrl::OnCurrentUIChange);
}

void RewardConfirmViewCtrl::OnGetReward(std::shared_ptr<shop::RewardData> reward) {
    if (!reward) return;
    switch (reward->type) {
        case RewardType::Element:
        case RewardType::TableSlot:
        case RewardType::ShelfSlot:
            return;
        default:
            break;
    }
    // The reference can outlast the showing of its window, so IsShowing is tested as well. An
    // appended reward waits its turn and does not disturb the one on screen.
    if (window && window->IsShowing) {
        if (auto* confirm = dynamic_cast<RewardConfirmView*>(window.TryGet())) {
            confirm->SetData(std::move(reward));
            return;
        }
    }
    // The reward is still intact here, as the move above happens only on the path that returns.
    window = ShowWindow(vocabulary::WindowType::RewardConfirm, std::move(reward));
}

// Rewards still waiting (boxes, buffs, places) are given on the way back to the main window.
void RewardConfirmViewCtrl::OnCurrentUIChange(ui::UIWindow* current) {
    // Changes to any window other than the main one, or to none, leave the queue alone.
    if (!current || current->Type != vocabulary::WindowType::Main || !rewardComponent) return;
    rewardComponent->ConfirmAllRewards();
}

}  // namespace windows
