/*
 * Celebrates a new level and also grants what the level brings. OnShow draws the level, its place
 * within a block of levels, and the reward items; SetRewards fills those items and collects the
 * matching rewards in the same pass, then hands them to the reward component. Granting is thus
 * tied to showing, so the window should be shown once for each level reached.
 */
#include "windows/LevelUp/LevelUpView.h"

#include "engine/types/Fields.h"

#include "ui/audio/AudioManager.h"
#include "ui/config/Configs.h"

#include "shop/Fronts.h"

#include "framework/config/Config.h"
#include "framework/config/Rows.h"
#include "framework/config/TextConfig.h"

#include <algorithm>

namespace windows {
namespace {

using vocabulary::RewardType;

std::shared_ptr<GameConfig::LevelValueCfg> Levels() {
    return framework::ConfigManager::Instance().GetConfig<GameConfig::LevelValueCfg>();
}

}  // namespace

void LevelUpRewardItemView::Describe(engine::Type<LevelUpRewardItemView>& type) {
    type.Field("image", &LevelUpRewardItemView::image);
    type.Field("des", &LevelUpRewardItemView::des);
}

void LevelUpView::Describe(engine::Type<LevelUpView>& type) {
    type.Base<ui::UIWindow>();
    type.Field("levelLab", &LevelUpView::levelLab);
    type.Field("startLevel", &LevelUpView::startLevel);
    type.Field("endLevel", &LevelUpView::endLevel);
    type.Field("slider", &LevelUpView::slider);
    type.Field("startPos", &LevelUpView::startPos);
    type.Field("endPos", &LevelUpView::endPos);
    type.Field("pointRoot", &LevelUpView::pointRoot);
    type.Field("rewardPoint", &LevelUpView::rewardPoint);
    type.Field("items", &LevelUpView::items);
    type.Field("levelRange", &LevelUpView::levelRange, engine::Optional);
    type.Inject(&LevelUpView::rewardComponent);
    type.Inject(&LevelUpView::avatarComponent);
    type.Inject(&LevelUpView::statemodel);
}

void LevelUpView::OnShow() {
    UIWindow::OnShow();
    const int level = statemodel ? statemodel->Level.Value() : 1;
    SetLevelText(levelLab.TryGet(), level);
    SetSlider(level);
    SetRewards();
    ui::AudioManager::PlayClip(ui::AudioManager::Clip::玩家升级, 1.0f);
    shop::Track("Level", {{"Level", level}});
}

void LevelUpView::SetLevelText(engine::Text* text, int level) {
    if (text) text->SetText(framework::TextConfig::GetLevelString(level));
}

void LevelUpView::SetSlider(int level) {
    auto table = Levels();
    const int count = table ? static_cast<int>(table->Count()) : 0;
    engine::SceneObject& bar = slider->Object();
    // At the last level there is nothing left to climb towards, so the bar is hidden. A missing
    // table counts as 0 levels and leaves here too, which is why table is used unchecked further
    // down.
    if (level >= count) {
        bar.SetActive(false);
        return;
    }
    bar.SetActive(true);
    // The field is optional; a range of 0 would divide by zero on the next line.
    const int range = std::max(1, levelRange);
    const int block = level / range;
    const int start = block * range;
    // The last block may be shorter. With 45 levels and a range of 10, level 23 gives start 20,
    // end 30 and a bar at 3/10; level 43 gives start 40, end 45 and a bar at 3/5.
    const int end = std::min(count, block * range + range);
    const int span = std::max(1, end - start);
    slider->SetValueWithoutNotify(static_cast<float>(level - start) / static_cast<float>(span));
    SetLevelText(startLevel.TryGet(), start);
    SetLevelText(endLevel.TryGet(), end);

    // The children are gathered into a list first, so that despawning markers cannot disturb the
    // loop.
    const std::vector<engine::SceneObject*> old = pointRoot->Children();
    for (engine::SceneObject* marker : old) DeSpawn(marker);
    const glm::vec3 from = startPos->Transform().Position();
    const glm::vec3 to = endPos->Transform().Position();
    // Starts at 1 because the block's first level is also the end of the block before, where it
    // gets its marker.
    for (int k = 1; k <= end - start; ++k) {
        auto row = table->Get(start + k);
        if (!row || row->DiamondsReward() <= 0) continue;
        engine::SceneObject* marker = Spawn(rewardPoint.TryGet(), pointRoot.TryGet());
        if (!marker) continue;
        // Uses the same span as the bar value, so a marker lines up with the fill: in a block of
        // 20 to 30, level 23 sits 0.3 of the way along.
        const float t = static_cast<float>(k) / static_cast<float>(span);
        marker->Transform().SetPosition(from + (to - from) * t);
        if (auto* label = marker->GetComponentInChildren<engine::Text>(true)) {
            SetLevelText(label, start + k);
        }
        marker->SetActive(true);
    }
}

void LevelUpView::SetRewards() {
    auto table = Levels();
    auto row = table && statemodel ? table->Get(statemodel->Level.Value()) : nullptr;
    std::vector<std::shared_ptr<shop::RewardData>> list;
    // Fills one item slot and queues its reward together, so the list holds just what is shown. A
    // value of 0 or a missing row hides the slot and queues nothing.
    auto show = [&](size_t index, RewardType type, double value) {
        if (index >= items.size() || !items[index]) return;
        LevelUpRewardItemView& item = *items[index];
        const bool given = row && value > 0;
        item.Object().SetActive(given);
        if (!given) return;
        auto reward = shop::RewardData::Make(type, value, shop::RewardSource::LevelUp);
        ui::RewardTypeConfig::Instance()->SetRewardSprite(item.image.TryGet(), type, value);
        framework::TextConfig::Instance().SetRewardDes(item.des.TryGet(), *reward);
        list.push_back(std::move(reward));
    };

    // Diamonds have no item slot here: the level's id is queued on the reward component, before
    // GiveLvUpDiamond is called at the end.
    if (row && row->DiamondsReward() > 0 && rewardComponent) {
        rewardComponent->levelDiamonds.push_back(row->id());
        shop::Track("TaskGiftGet");
    }
    show(0, RewardType::Glod, row ? row->GoldRewards() : 0);
    show(1, RewardType::ShelfSlot, row ? row->ShelfField() : 0);
    show(2, RewardType::TableSlot, row ? row->SyntheticField() : 0);

    const int skin = row ? row->SkinID() : 0;
    if (items.size() > 3 && items[3]) {
        LevelUpRewardItemView& item = *items[3];
        // A skin id of 0 means no skin. The unlock goes straight to the avatar component and does
        // not pass through the reward list.
        item.Object().SetActive(skin > 0);
        if (skin > 0) {
            if (avatarComponent) avatarComponent->UnLockAvatar(skin);
            framework::TextConfig::SetTextTerm(item.des.TryGet(), "unlock_skin");
            ui::SpriteConfig::Instance()->SetAvatarSprite(item.image.TryGet(), skin);
        }
    }
    if (!rewardComponent) return;
    rewardComponent->AddRewards(list);
    rewardComponent->GiveLvUpDiamond();
}

void LevelUpViewCtrl::Describe(engine::Type<LevelUpViewCtrl>& type) {
    type.Base<ui::UIController>();
    type.Listen(vocabulary::GameStateEvent::OnLevelUpdate, &LevelUpViewCtrl::OnLevelUp);
}

void LevelUpViewCtrl::OnLevelUp() { ShowWindow(vocabulary::WindowType::LevelUp); }

}  // namespace windows
