/*
 * Fills the stats page from the injected model and components. Enabling the page draws both the
 * figures and the reward box; a shop level-up redraws only the figures and badges, and a tap on
 * the box redraws only the box. Each badge is an EquipItemView, which shows one of two looks
 * depending on the technology row it is given.
 */
#include "windows/Stats/StatsView.h"

#include "engine/types/Fields.h"

#include "ui/config/Configs.h"

#include "framework/config/Config.h"
#include "framework/config/TextConfig.h"
#include "framework/util/Extend.h"

namespace windows {
namespace {

using framework::Extend::NumberToString;

// Matched against BuffName1 of a technology row, so the numbers must agree with the config table.
enum Badge { EarningsBadge = 1, DiscountBadge = 2 };

}  // namespace

void EquipItemView::Describe(engine::Type<EquipItemView>& type) {
    type.Field("icon", &EquipItemView::icon);
    type.Field("bg", &EquipItemView::bg);
    type.Field("dis_bg", &EquipItemView::dis_bg);
    type.Field("dis_obj", &EquipItemView::dis_obj);
    type.Field("dis_lab", &EquipItemView::dis_lab);
}

// Both looks are hidden first, so a null row or another buff kind leaves the badge blank, and a
// badge that changes kind does not show both.
void EquipItemView::SetData(const GameConfig::TechnologyValue* row) {
    dis_obj->SetActive(false);
    bg->Object().SetActive(false);
    if (!row) return;
    const auto sprites = ui::SpriteConfig::Instance();
    if (row->BuffName1() == EarningsBadge) {
        bg->Object().SetActive(true);
        sprites->SetSprite(icon.TryGet(), *row);
    } else if (row->BuffName1() == DiscountBadge) {
        dis_obj->SetActive(true);
        dis_lab->SetText(row->TagName());
        // If no background loads, the tag keeps the sprite it already had.
        if (auto back = ui::SpriteConfig::Load(sprites->ShopAtlas + "/" + row->BackgroundID())) {
            dis_bg->SetSprite(back);
        }
    }
}

void StatsView::Describe(engine::Type<StatsView>& type) {
    type.Base<ui::View>();
    type.Field("grid", &StatsView::grid);
    type.Field("activeBox", &StatsView::activeBox);
    type.Field("deactiveBox", &StatsView::deactiveBox);
    type.Field("levelLab", &StatsView::levelLab);
    type.Field("curEarning", &StatsView::curEarning);
    type.Field("totleEarning", &StatsView::totleEarning);
    type.Field("rewardLevel", &StatsView::rewardLevel);
    type.Inject(&StatsView::stateModel);
    type.Inject(&StatsView::shopComponent);
    type.Inject(&StatsView::storeComponent);
    type.Inject(&StatsView::rewardComponent);
    type.Listen(vocabulary::ShopEvent::OnShopLevelUp, &StatsView::UpdateView);
    type.Method("OnClickRewardBox", &StatsView::OnClickRewardBox);
}

void StatsView::OnEnable() {
    View::OnEnable();
    UpdateView();
    UpdateLevelReward();
}

void StatsView::UpdateView() {
    if (!stateModel || !shopComponent || !storeComponent) return;
    levelLab->SetText(framework::TextConfig::GetLevelString(stateModel->Level.Value()));
    curEarning->SetText(NumberToString(shopComponent->GetCurrentEarningPreSecond(), false));
    totleEarning->SetText(NumberToString(stateModel->TotleMoney.Value(), false));
    auto level = storeComponent->GetShopLevelData(storeComponent->StoreLevel);
    const std::vector<engine::SceneObject*> badges = grid->Children();
    // Badges go by position in the grid: the first child shows earnings, the second the discount.
    // A missing child gives null and is passed over.
    auto badge = [&badges](size_t i) {
        return i < badges.size() ? badges[i]->GetComponent<EquipItemView>() : nullptr;
    };
    if (auto* earnings = badge(0)) earnings->SetData(level ? level->EarningVo.get() : nullptr);
    if (auto* discount = badge(1)) discount->SetData(level ? level->DiscountVo.get() : nullptr);
}

// A box waiting in levelDiamonds comes first and shows as active with its level. Otherwise the
// next level that pays diamonds shows as inactive: at level 4, with nothing in rows 5 and 6 and
// diamonds in row 7, the label names level 7.
void StatsView::UpdateLevelReward() {
    activeBox->SetActive(false);
    deactiveBox->SetActive(false);
    rewardLevel->SetText("");
    if (!rewardComponent || !stateModel) return;
    if (!rewardComponent->levelDiamonds.empty()) {
        activeBox->SetActive(true);
        rewardLevel->SetText(
            framework::TextConfig::GetLevelString(rewardComponent->levelDiamonds.front()));
        return;
    }
    auto table = framework::ConfigManager::Instance().GetConfig<GameConfig::LevelValueCfg>();
    if (!table) return;
    // The row count serves as the highest level, which relies on rows numbered from 1 without
    // gaps. At that level the loop does not run, and both boxes stay hidden with an empty label.
    const int count = static_cast<int>(table->Count());
    for (int lv = stateModel->Level.Value() + 1; lv <= count; ++lv) {
        auto row = table->Get(lv);
        if (!row || row->DiamondsReward() <= 0) continue;
        deactiveBox->SetActive(true);
        rewardLevel->SetText(framework::TextConfig::GetLevelString(lv));
        return;
    }
}

void StatsView::OnClickRewardBox() {
    // The gift comes before the redraw, so the box is chosen from what levelDiamonds holds
    // afterwards.
    if (rewardComponent) rewardComponent->GiveLvUpDiamond();
    UpdateLevelReward();
}

}  // namespace windows
