/*
 * Fills the store level windows from StoreComponent's level data and turns button taps into calls
 * on that component. In the page, choosing a level, starting an upgrade and finishing one all end
 * in UpdateView, which redraws everything and restarts the timer when the shown level is the one
 * being upgraded. That timer, or a speed-up, completes the upgrade through CheckUpgradFinish. The
 * list window gives each level a ShopLevelUpItem, and the rows redraw on ShopEvent::OnShopLevelUp.
 * In both the page and the list, the price and the snack level asked for a level are read from the
 * data of the level before it.
 */
#include "windows/ShopLevelUp/ShopLevelUpViews.h"

#include "mainscreen/hud/Counters.h"

#include "ui/audio/AudioManager.h"
#include "ui/config/Configs.h"

#include "shop/Fronts.h"
#include "shop/Tables.h"
#include "shop/components/ShopComponent.h"
#include "shop/components/StoreComponent.h"
#include "shop/lantern/LanterData.h"
#include "shop/model/StateModel.h"

#include "framework/config/TextConfig.h"
#include "framework/core/TimeManager.h"
#include "framework/util/Extend.h"
#include "vocabulary/Events.h"

#include "engine/time/Routine.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/widgets/Layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace windows {
namespace {

using Clip = ui::AudioManager::Clip;
// Free speed-ups are offered from the second upgrade on; the first one is short.
constexpr int kNoFreeSpeedUpAtLevel = 2;

void SetLevelText(engine::Text* label, int level) {
    framework::TextConfig::Instance().SetLevelText(label, level);
}

// A null label is skipped, so callers can pass the result of TryGet() straight in.
void SetText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

// Missing level data reads as a zero rate, so the label is still rewritten and does not keep the
// figure of the level shown before.
std::string Discount(const shop::ShopLevelData* data) {
    return "-" + framework::Extend::RateToString(data ? data->DiscountRate() : 0.0f);
}

std::string Rate(float rate) { return "+" + framework::Extend::RateToString(rate); }

std::string Earning(const shop::ShopLevelData* data) {
    return Rate(data ? data->EarningRate() : 0);
}

void Show(engine::SceneObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

void ShowButton(engine::Button* button, bool shown) {
    if (button) button->Object().SetActive(shown);
}

// Without data or a loadable picture the image keeps the sprite it already has; it is not cleared.
void SetPreview(engine::Image* image, const shop::ShopLevelData* data) {
    if (!image || !data || !data->StoreLevelInfo) return;
    if (auto picture = ui::SpriteConfig::Load(data->StoreLevelInfo->Preview())) {
        image->SetSprite(picture);
    }
}

void TrackStoreLevel(const char* state, int level) {
    shop::Track("StoreLevel", {{"State", state}, {"Level", level}});
}

}  // namespace

std::string UpgradeTimeText(double seconds) {
    // Rounding up keeps "0h 0m 0s" for the moment the time is really over: 0.2 seconds left still
    // reads as 1s. Times already past are held at zero. For 3725.2 seconds the total is 3726,
    // which gives "1h 2m 6s". Hours are not folded into days, so 90000 seconds reads "25h 0m 0s".
    const long long total = std::max(0LL, static_cast<long long>(std::ceil(seconds)));
    return fmt::format("{}h {}m {}s", total / 3600, total / 60 % 60, total % 60);
}

// ---- The page ---------------------------------------------------------------------------------

void ShopLevelUpView::Describe(engine::Type<ShopLevelUpView>& type) {
    type.Base<ui::UIWindow>();
    type.Field("level_lab", &ShopLevelUpView::level_lab);
    type.Field("old_snack_lab", &ShopLevelUpView::old_snack_lab);
    type.Field("old_dis_lab", &ShopLevelUpView::old_dis_lab);
    type.Field("old_ear_lab", &ShopLevelUpView::old_ear_lab);
    type.Field("new_snack_lab", &ShopLevelUpView::new_snack_lab);
    type.Field("new_dis_lab", &ShopLevelUpView::new_dis_lab);
    type.Field("new_ear_lab", &ShopLevelUpView::new_ear_lab);
    type.Field("cost_lab", &ShopLevelUpView::cost_lab);
    type.Field("unlock_lab", &ShopLevelUpView::unlock_lab);
    type.Field("level_lab2", &ShopLevelUpView::level_lab2);
    type.Field("lab_timer", &ShopLevelUpView::lab_timer);
    type.Field("state0", &ShopLevelUpView::state0);
    type.Field("state1", &ShopLevelUpView::state1);
    type.Field("lvup_btn", &ShopLevelUpView::lvup_btn);
    type.Field("lock_btn", &ShopLevelUpView::lock_btn);
    type.Field("use_btn", &ShopLevelUpView::use_btn);
    type.Field("ad_btn", &ShopLevelUpView::ad_btn);
    // The only field here marked optional; a layout may leave the finishing effect out, and Show
    // then does nothing.
    type.Field("effect", &ShopLevelUpView::effect, engine::Optional);
    type.Inject(&ShopLevelUpView::StoreComponent);
    type.Inject(&ShopLevelUpView::StateModel);
    // OnCreate attaches no listeners for these four handlers, unlike lvup_btn and use_btn. They
    // are registered by name, so a changed string no longer matches whatever refers to it.
    type.Method("OnClickLeft", &ShopLevelUpView::OnClickLeft);
    type.Method("OnClickRight", &ShopLevelUpView::OnClickRight);
    type.Method("FreeSpeedUp", &ShopLevelUpView::FreeSpeedUp);
    type.Method("SpeedUp", &ShopLevelUpView::SpeedUp);
}

void ShopLevelUpView::OnCreate() {
    UIWindow::OnCreate();
    if (lvup_btn) {
        lvup_btn->onClick.AddListener([this] {
            // A refused start leaves the page as it is and tracks nothing. On success UpdateView
            // switches from the price to the countdown.
            if (!StoreComponent || !StoreComponent->StartLevelUp()) return;
            UpdateView();
            TrackStoreLevel("Show", StoreComponent->CurShopLevel());
        });
    }
    if (use_btn) {
        use_btn->onClick.AddListener([this] {
            // The level is read when the button is tapped, not when the listener is added, so the
            // look applied is that of the level then on the page.
            if (StoreComponent) StoreComponent->SetSkinsByStoreLevel(level);
            Close();
        });
    }
}

void ShopLevelUpView::OnShow() {
    UIWindow::OnShow();
    Show(effect.TryGet(), false);
    // Opens on the next level to reach, which is also the one a running upgrade leads to, so the
    // countdown resumes at once. With the last level reached, SetLevel clamps this back to the
    // last level.
    SetLevel(StoreComponent ? StoreComponent->CurShopLevel() + 1 : 1);
}

void ShopLevelUpView::SetLevel(int shown) {
    // The top is never below 1, because std::clamp needs its upper bound to be no lower than its
    // lower one. The arrows rely on this clamp at both ends: stepping left from level 1 asks for 0
    // and stays at 1.
    const int top = StoreComponent ? std::max(1, StoreComponent->MaxShopLevel()) : 1;
    level = std::clamp(shown, 1, top);
    UpdateView();
}

void ShopLevelUpView::OnClickLeft() { SetLevel(level - 1); }
void ShopLevelUpView::OnClickRight() { SetLevel(level + 1); }

void ShopLevelUpView::UpdateView() {
    // Must come before anything else: the page is redrawn many times, and without it each redraw
    // during an upgrade would add another UpdateTime loop. It is also what ends that loop once the
    // upgrade is finished or another level is shown.
    StopAllRoutines();
    if (!StoreComponent) return;
    const int current = StoreComponent->CurShopLevel();
    auto target = StoreComponent->GetShopLevelData(level);
    // The left column shows the level before the chosen one: page 3 compares level 2 with level 3.
    // Page 1 has no earlier level, so both columns show level 1. The same base row later supplies
    // the price and the unlock condition.
    auto base = StoreComponent->GetShopLevelData(level == 1 ? 1 : level - 1);
    auto shownNew = level == 1 ? base : target;
    SetLevelText(new_snack_lab.TryGet(), shownNew ? shownNew->MaxSnackLv() : 0);
    SetText(new_dis_lab.TryGet(), Discount(shownNew.get()));
    SetText(new_ear_lab.TryGet(), Earning(shownNew.get()));
    SetLevelText(old_snack_lab.TryGet(), base ? base->MaxSnackLv() : 0);
    SetText(old_dis_lab.TryGet(), Discount(base.get()));
    SetText(old_ear_lab.TryGet(), Earning(base.get()));

    // The countdown belongs only to the level being upgraded to. With current at 2 and an upgrade
    // running, page 3 shows state1 with the timer, while pages 2 and 4 still use state0 below.
    if (level == current + 1 && StoreComponent->IsUpgrading()) {
        Show(state1.TryGet(), true);
        Show(state0.TryGet(), false);
        ShowButton(ad_btn.TryGet(), level != kNoFreeSpeedUpAtLevel);
        SetLevelText(level_lab2.TryGet(), level);
        StartRoutine(UpdateTime());
        return;
    }
    Show(state0.TryGet(), true);
    Show(state1.TryGet(), false);
    SetLevelText(level_lab.TryGet(), level);
    if (state0) {
        std::vector<ShopLevelAvatarIcon*> icons;
        state0->GetComponentsInChildren(icons, true);
        const auto skins = StoreComponent->GetStoreLevelAvatars(level);
        // The layout has a fixed set of icons. With four icons and three skins the fourth is
        // hidden; skins beyond the number of icons are not shown.
        for (size_t i = 0; i < icons.size(); ++i) {
            icons[i]->Object().SetActive(i < skins.size());
            if (i < skins.size()) icons[i]->SetData(*skins[i]);
        }
    }
    // All three buttons are switched off first, so that the branches below need to turn on just
    // the one that applies and none is left over from the previous level.
    ShowButton(use_btn.TryGet(), false);
    ShowButton(lvup_btn.TryGet(), false);
    ShowButton(lock_btn.TryGet(), false);
    if (level <= current) {
        ShowButton(use_btn.TryGet(), true);
    } else if (level == current + 1 && StoreComponent->CanLevelUp()) {
        // The shared price label: red while the money falls short, as in the store.
        if (auto* price = mainscreen::PriceTextCtr::Of(cost_lab.TryGet())) {
            // The upgrade is paid at the rate of the level being left: going from 2 to 3 costs
            // what level 2's row says.
            price->SetValue(vocabulary::BuyType::Glod, base ? base->Cost() : 0, true);
        }
        ShowButton(lvup_btn.TryGet(), true);
    } else {
        // Reached both by levels further ahead than the next one and by the next level while
        // CanLevelUp refuses. The text names the highest snack level of the level before the one
        // shown.
        ShowButton(lock_btn.TryGet(), true);
        framework::Extend::SetTermParam(unlock_lab.TryGet(),
                                        {"level", std::to_string(base ? base->MaxSnackLv() : 0)});
    }
}

void ShopLevelUpView::WriteTime() {
    if (!StoreComponent || !lab_timer) return;
    // The time left is worked out afresh from the finish time on each call, not counted down, so
    // late ticks add no drift and a speed-up shows as soon as LevelUpTime has moved.
    lab_timer->SetText(UpgradeTimeText(
        (StoreComponent->LevelUpTime() - framework::TimeManager::Now()).TotalSeconds()));
}

engine::Routine ShopLevelUpView::UpdateTime() {
    WriteTime();
    while (true) {
        // The first check comes a second after the page is drawn, so an upgrade that ran out while
        // the window was closed is completed about a second after it opens. The loop has no exit
        // of its own; UpdateView stops it.
        co_await engine::Wait(1.0);
        CheckUpgradFinish();
        WriteTime();
    }
}

void ShopLevelUpView::CheckUpgradFinish() {
    // The guard lets the timer and both speed-ups call this freely; it does nothing until the
    // component says the upgrade can finish.
    if (!StoreComponent || !StoreComponent->CanFinishLevelUp()) return;
    // Finishing comes first because UpdateView and the tracking call below both read CurShopLevel.
    // UpdateView does not hide the effect, which stays on until the next OnShow.
    StoreComponent->FinishLevelUp();
    Show(effect.TryGet(), true);
    ui::AudioManager::PlayClip(Clip::引导结束, 1);
    UpdateView();
    TrackStoreLevel("Success", StoreComponent->CurShopLevel());
}

void ShopLevelUpView::FreeSpeedUp() {
    if (!StoreComponent) return;
    // The component is told first, then the label is rewritten from the new finish time, and only
    // then is completion checked. Without that check the page would wait for the next tick to
    // finish the upgrade.
    StoreComponent->SpeedUpUpgrad(kSpeedUpSeconds);
    WriteTime();
    CheckUpgradFinish();
}

// The payment is the last condition tested, so no diamonds are taken when a component is missing.
// One payment of 5 diamonds buys 600 seconds, the same ten minutes as FreeSpeedUp.
void ShopLevelUpView::SpeedUp() {
    // A refused payment shows its own toast.
    if (!StoreComponent || !StateModel || !StateModel->MinusDiamond(kSpeedUpDiamonds)) return;
    StoreComponent->SpeedUpUpgrad(kSpeedUpSeconds);
    WriteTime();
    CheckUpgradFinish();
}

// ---- The list ---------------------------------------------------------------------------------

void ShopLevelUpItem::Describe(engine::Type<ShopLevelUpItem>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("level_lab", &ShopLevelUpItem::level_lab);
    type.Field("old_cha_lab", &ShopLevelUpItem::old_cha_lab);
    type.Field("old_dis_lab", &ShopLevelUpItem::old_dis_lab);
    type.Field("old_ear_lab", &ShopLevelUpItem::old_ear_lab);
    type.Field("new_cha_lab", &ShopLevelUpItem::new_cha_lab);
    type.Field("new_dis_lab", &ShopLevelUpItem::new_dis_lab);
    type.Field("new_ear_lab", &ShopLevelUpItem::new_ear_lab);
    type.Field("cost_lab", &ShopLevelUpItem::cost_lab);
    type.Field("unlock_lab", &ShopLevelUpItem::unlock_lab);
    type.Field("des_lab", &ShopLevelUpItem::des_lab);
    type.Field("image", &ShopLevelUpItem::image);
    type.Field("mask", &ShopLevelUpItem::mask);
    type.Field("lvup_btn", &ShopLevelUpItem::lvup_btn);
    type.Field("lock_btn", &ShopLevelUpItem::lock_btn);
    type.Field("newColumn", &ShopLevelUpItem::newColumn, engine::Optional);
    type.Inject(&ShopLevelUpItem::StoreComponent);
    type.Inject(&ShopLevelUpItem::ShopComponent);
    type.Listen(vocabulary::ShopEvent::OnShopLevelUp, &ShopLevelUpItem::UpdateView);
}

void ShopLevelUpItem::OnCreate() {
    GameBehaviour::OnCreate();
    if (lvup_btn) {
        lvup_btn->onClick.AddListener([this] {
            // The row is not redrawn here; it follows when OnShopLevelUp arrives or the list is
            // filled again.
            if (StoreComponent) StoreComponent->StartLevelUp();
        });
    }
}

void ShopLevelUpItem::SetLevel(int lv) {
    info = StoreComponent ? StoreComponent->GetShopLevelData(lv) : nullptr;
    // Level 1 has nothing before it, so pre_info stays null and UpdateView uses zero for the
    // earlier rates, the needed snack level and the price.
    pre_info = StoreComponent && lv > 1 ? StoreComponent->GetShopLevelData(lv - 1) : nullptr;
    UpdateView();
}

void ShopLevelUpItem::UpdateView() {
    // The event can arrive before SetLevel has given the row its data; it then stays untouched.
    if (!info || !StoreComponent || !ShopComponent) return;
    const int row = info->Level();
    const int current = StoreComponent->CurShopLevel();
    SetLevelText(level_lab.TryGet(), row);
    // Cleared up front because the branch for reached levels returns before the mask is set again;
    // a row that was dimmed earlier would otherwise stay so.
    if (mask) mask->SetEnabled(false);
    SetPreview(image.TryGet(), info.get());
    if (des_lab && info->StoreLevelInfo) {
        framework::TextConfig::SetTextTerm(des_lab.TryGet(), info->StoreLevelInfo->DesKey());
    }
    // A reached level has nothing to compare, so its own figures go into the old column and the
    // new one is hidden.
    if (row <= current) {
        Show(newColumn.TryGet(), false);
        SetText(old_cha_lab.TryGet(), Rate(info->CharmRate()));
        SetText(old_dis_lab.TryGet(), Discount(info.get()));
        SetText(old_ear_lab.TryGet(), Earning(info.get()));
        ShowButton(lvup_btn.TryGet(), false);
        ShowButton(lock_btn.TryGet(), false);
        return;
    }
    // The next level is left unmasked. With current at 2, row 3 is clear and rows 4 and up are
    // masked.
    if (mask) mask->SetEnabled(row > current + 1);
    Show(newColumn.TryGet(), true);
    SetText(new_cha_lab.TryGet(), Rate(info->CharmRate()));
    SetText(new_dis_lab.TryGet(), Discount(info.get()));
    SetText(new_ear_lab.TryGet(), Earning(info.get()));
    SetText(old_cha_lab.TryGet(), Rate(pre_info ? pre_info->CharmRate() : 0));
    SetText(old_dis_lab.TryGet(), Discount(pre_info.get()));
    SetText(old_ear_lab.TryGet(), Earning(pre_info.get()));
    // The condition for row 3 is level 2's highest snack level. If that is 10, a record of 9 shows
    // the lock and a record of 10 shows the price.
    const int needed = pre_info ? pre_info->MaxSnackLv() : 0;
    if (ShopComponent->SnackLevelRecord < needed) {
        ShowButton(lvup_btn.TryGet(), false);
        ShowButton(lock_btn.TryGet(), true);
        framework::TextConfig::SetTextTerm(unlock_lab.TryGet(), "Windows9a/unlcok_shop_lab",
                                           {"level", std::to_string(needed)});
        return;
    }
    SetText(cost_lab.TryGet(),
            framework::Extend::NumberToString(pre_info ? pre_info->Cost() : 0, false));
    ShowButton(lvup_btn.TryGet(), true);
    ShowButton(lock_btn.TryGet(), false);
}

void ShopLevelUpView02::Describe(engine::Type<ShopLevelUpView02>& type) {
    type.Base<ui::UIWindow>();
    type.Field("grid", &ShopLevelUpView02::grid);
    type.Inject(&ShopLevelUpView02::StoreComponent);
}

void ShopLevelUpView02::RefreshView() {
    if (!grid || !StoreComponent) return;
    // Grid rows count from 0 and store levels from 1, so row 0 shows level 1.
    UpdateGird(*grid, StoreComponent->MaxShopLevel(), [](int index, engine::SceneObject& row) {
        if (auto* item = row.GetComponent<ShopLevelUpItem>()) item->SetLevel(index + 1);
    });
}

void ShopLevelUpView02::OnShow() {
    UIWindow::OnShow();
    if (!grid || !StoreComponent) return;
    // The rows have to be filled before the scroll position is worked out, since the height is
    // measured on the first of them.
    RefreshView();
    const auto& rows = grid->Children();
    if (rows.empty()) return;
    const float h = rows.front()->Transform().Size().y;
    auto* layout = grid->GetComponent<engine::VerticalLayoutGroup>();
    const float s = layout ? layout->spacing : 0.0f;
    const int current = StoreComponent->CurShopLevel();
    maxLevel = shop::Tables::Count<GameConfig::StoreLevelInfoCfg>();
    // The offset is the height of all reached rows with their spacing, which puts the next level's
    // row at the top. With rows of 200, spacing 20 and current 3, it is 660.
    target_y = (h + s) * static_cast<float>(current);
    max_y = (h + s) * static_cast<float>(maxLevel);
    float y = target_y;
    // Near the end there are too few rows left to fill the view, so the list is aligned to its
    // bottom instead. Ten such rows make 2200, and a viewport of 900 gives 1300. The viewport is
    // taken to be the grid's grandparent, so the nesting in the layout matters.
    if (current >= maxLevel - 1) {
        engine::SceneObject* viewport = grid->Parent() ? grid->Parent()->Parent() : nullptr;
        y = max_y - (viewport ? viewport->Transform().Size().y : 0.0f);
    }
    grid->Transform().SetAnchoredPosition({grid->Transform().AnchoredPosition().x, y});
}

// ---- The confirmation -------------------------------------------------------------------------

void ShopLevelUpConfirmView::Describe(engine::Type<ShopLevelUpConfirmView>& type) {
    type.Base<ui::UIWindow>();
    type.Field("old_img", &ShopLevelUpConfirmView::old_img);
    type.Field("new_img", &ShopLevelUpConfirmView::new_img);
    type.Field("old_level_lab", &ShopLevelUpConfirmView::old_level_lab);
    type.Field("new_level_lab", &ShopLevelUpConfirmView::new_level_lab);
    type.Field("old_snack_lab", &ShopLevelUpConfirmView::old_snack_lab);
    type.Field("old_dis_lab", &ShopLevelUpConfirmView::old_dis_lab);
    type.Field("old_ear_lab", &ShopLevelUpConfirmView::old_ear_lab);
    type.Field("new_snack_lab", &ShopLevelUpConfirmView::new_snack_lab);
    type.Field("new_dis_lab", &ShopLevelUpConfirmView::new_dis_lab);
    type.Field("new_ear_lab", &ShopLevelUpConfirmView::new_ear_lab);
    type.Inject(&ShopLevelUpConfirmView::StoreComponent);
}

void ShopLevelUpConfirmView::OnShow() {
    UIWindow::OnShow();
    if (!StoreComponent) return;
    // The window expects the upgrade to be finished already: the current level is the new side, so
    // at level 4 it compares 3 with 4.
    const int current = StoreComponent->CurShopLevel();
    // Opened at the first level there is no previous one: the first level stands on both sides.
    const int previous = std::max(1, current - 1);
    auto before = StoreComponent->GetShopLevelData(previous);
    auto now = StoreComponent->GetShopLevelData(current);
    SetPreview(old_img.TryGet(), before.get());
    SetPreview(new_img.TryGet(), now.get());
    SetLevelText(old_level_lab.TryGet(), previous);
    SetLevelText(new_level_lab.TryGet(), current);
    SetLevelText(old_snack_lab.TryGet(), before ? before->MaxSnackLv() : 0);
    SetLevelText(new_snack_lab.TryGet(), now ? now->MaxSnackLv() : 0);
    SetText(old_dis_lab.TryGet(), Discount(before.get()));
    SetText(new_dis_lab.TryGet(), Discount(now.get()));
    SetText(old_ear_lab.TryGet(), Earning(before.get()));
    SetText(new_ear_lab.TryGet(), Earning(now.get()));
    ui::AudioManager::PlayClip(Clip::引导结束, 1);
}

void ShopLevelUpConfirmView::Close() {
    UIWindow::Close();
    // The lantern message carries the reached level as its single text parameter and is added each
    // time the window closes; without the component it names level 1.
    const int current = StoreComponent ? StoreComponent->CurShopLevel() : 1;
    shop::LanterData::instance().AddData(vocabulary::LanterEvent::ShopLevelUpReady, false, false,
                                         shop::LanterData::kRed,
                                         std::make_shared<std::vector<std::string>>(
                                             std::vector<std::string>{std::to_string(current)}));
}

void ShopLevelUpConfirmCtrl::Describe(engine::Type<ShopLevelUpConfirmCtrl>& type) {
    type.Base<ui::UIController>();
    type.Listen(vocabulary::ShopEvent::OnShopLevelUp, &ShopLevelUpConfirmCtrl::OnShopLevelUp);
}

void ShopLevelAvatarIcon::Describe(engine::Type<ShopLevelAvatarIcon>& type) {
    type.Base<framework::GameBehaviour>();
}

void ShopLevelAvatarIcon::SetData(const GameConfig::AvatarInfo& row) {
    engine::Transform& self = Object().Transform();
    // The children are found by name, so renaming "Image" or "Text" in the layout leaves that part
    // of the icon unfilled without any error.
    if (engine::Transform* picture = self.Find("Image")) {
        if (auto sprites = ui::SpriteConfig::Instance()) {
            sprites->SetAvatarSprite(picture->Object().GetComponent<engine::Image>(), row.id());
        }
    }
    if (engine::Transform* name = self.Find("Text")) {
        framework::TextConfig::SetTextTerm(name->Object().GetComponent<engine::Text>(),
                                           row.name_Keys(), row.Name());
    }
}

// The row and icon types are registered along with the windows, because the windows look them up
// as components on their child objects.
void RegisterShopLevelUpTypes(engine::TypeRegistry& types) {
    types.Add<ShopLevelUpView>("ShopLevelUpView");
    types.Add<ShopLevelUpItem>("ShopLevelUpItem");
    types.Add<ShopLevelUpView02>("ShopLevelUpView02");
    types.Add<ShopLevelUpConfirmView>("ShopLevelUpConfirmView");
    types.Add<ShopLevelUpConfirmCtrl>("ShopLevelUpConfirmCtrl");
    types.Add<ShopLevelAvatarIcon>("ShopLevelAvatarIcon");
}

}  // namespace windows
