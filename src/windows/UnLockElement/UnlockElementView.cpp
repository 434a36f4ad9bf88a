/*
 * Presents a snack level that has just been reached, together with the level below it, the level
 * above it and its reward. The controller turns a level event into a table row and opens the
 * window with it. The window reads that row back from its data, or picks one by the recorded
 * level, and fills every widget from it.
 */
#include "windows/UnLockElement/UnlockElementView.h"

#include "engine/types/Fields.h"

#include "ui/audio/AudioManager.h"
#include "ui/config/Configs.h"

#include "framework/config/Config.h"
#include "framework/config/TextConfig.h"
#include "framework/util/Extend.h"

namespace windows {
namespace {

// Can be null when the config is not there, so callers test it before looking up a row.
std::shared_ptr<GameConfig::ElemtValueCfg> Snacks() {
    return framework::ConfigManager::Instance().GetConfig<GameConfig::ElemtValueCfg>();
}

}  // namespace

void UnlockElementView::Describe(engine::Type<UnlockElementView>& type) {
    type.Base<ui::UIWindow>();
    type.Field("curIcon", &UnlockElementView::curIcon);
    type.Field("iconLeft", &UnlockElementView::iconLeft);
    type.Field("iconRight", &UnlockElementView::iconRight);
    type.Field("nextIcon", &UnlockElementView::nextIcon);
    type.Field("nextFrame", &UnlockElementView::nextFrame, engine::Optional);
    type.Field("eleName", &UnlockElementView::eleName);
    type.Field("eleLv", &UnlockElementView::eleLv);
    type.Field("rewardLab", &UnlockElementView::rewardLab);
    type.Field("earningSlider", &UnlockElementView::earningSlider);
    type.Field("charmSlider", &UnlockElementView::charmSlider);
    type.Inject(&UnlockElementView::shopComponent);
}

void UnlockElementView::OnShow() {
    UIWindow::OnShow();
    ui::AudioManager::PlayClip(ui::AudioManager::Clip::玩家升级, 1.0f);
    UpdateView();
}

void UnlockElementView::UpdateView() {
    auto table = Snacks();
    std::shared_ptr<GameConfig::ElemtValue> row;
    // The pointer form of any_cast gives null instead of throwing when the data is empty or of
    // another type. The type must match exactly what the controller passes, a shared_ptr to a row.
    if (const auto* given = std::any_cast<std::shared_ptr<GameConfig::ElemtValue>>(&ViewData)) {
        row = *given;
    }
    // Opened without a snack, it shows the best one made so far.
    if (!row && table)
        row = table->Get(shopComponent ? shopComponent->SnackLevelRecord.Value() : 1);
    // Reached when no row was given and the table has none for the level; there is nothing to
    // draw, so the window closes.
    if (!row) {
        Close();
        return;
    }
    const int level = row->id();
    const auto sprites = ui::SpriteConfig::Instance();
    sprites->SetElementSprite(level, curIcon.TryGet(), {});
    // Both side icons show the level below: for level 5 they are two snacks of level 4. If the
    // table has no such row, as for its lowest level, they are hidden.
    const bool merged = table && table->Get(level - 1);
    iconLeft->Object().SetActive(merged);
    iconRight->Object().SetActive(merged);
    if (merged) {
        sprites->SetElementSprite(level - 1, iconLeft.TryGet(), {});
        sprites->SetElementSprite(level - 1, iconRight.TryGet(), {});
    }
    earningSlider->value = row->EarningUp();
    charmSlider->value = row->CharmUp();
    eleLv->SetText(framework::TextConfig::GetLevelString(level));
    framework::TextConfig::SetSnacksTerm(eleName.TryGet(), level);
    // A reward of zero or less hides the label instead of showing a 0.
    const bool hasReward = row->SanckReward() > 0;
    rewardLab->Object().SetActive(hasReward);
    if (hasReward) {
        rewardLab->SetText(
            framework::Extend::NumberToString(static_cast<double>(row->SanckReward()), false));
    }
    // At the highest level in the table there is no next row, so the preview and its optional
    // frame are switched off.
    const bool hasNext = table && table->Get(level + 1);
    nextIcon->Object().SetActive(hasNext);
    if (nextFrame) nextFrame->SetActive(hasNext);
    if (hasNext) sprites->SetElementSprite(level + 1, nextIcon.TryGet(), {});
}

void UnlockElementViewCtrl::Describe(engine::Type<UnlockElementViewCtrl>& type) {
    type.Base<ui::UIController>();
    // Normal and super snacks share one handler, so both kinds of level are looked up in the same
    // table.
    type.Listen(vocabulary::GameEvent::OnElementMaxLevelUpdate,
                &UnlockElementViewCtrl::OnLevelChanage);
    type.Listen(vocabulary::GameEvent::OnSuperElementMaxLevelUpdate,
                &UnlockElementViewCtrl::OnLevelChanage);
}

void UnlockElementViewCtrl::OnLevelChanage(int level) {
    auto table = Snacks();
    auto row = table ? table->Get(level) : nullptr;
    // A level without a row opens no window. Passing an empty pointer would make the window fall
    // back to the recorded level instead.
    if (row) ShowWindow(vocabulary::WindowType::UnLockElement, row);
}

}  // namespace windows
