/*
 * Turns a reward of type Element into a window showing the snack received. The controller listens
 * for added rewards, lets the other types pass and opens the window with the reward's value as an
 * int level. The window reads that int back from its untyped ViewData, fills picture, name and
 * level from it, and closes on click.
 */
#include "windows/ElementConfirm/ElementConfirmView.h"

#include "engine/types/Fields.h"

#include "ui/audio/AudioManager.h"
#include "ui/config/Configs.h"

#include "framework/config/Config.h"
#include "framework/config/Rows.h"
#include "framework/config/TextConfig.h"

namespace windows {

void ElementConfirmView::Describe(engine::Type<ElementConfirmView>& type) {
    type.Base<ui::UIWindow>();
    type.Field("icon", &ElementConfirmView::icon);
    type.Field("nameLab", &ElementConfirmView::nameLab);
    type.Field("lvLab", &ElementConfirmView::lvLab);
    type.Method("OnClick", &ElementConfirmView::OnClick);
}

void ElementConfirmView::OnShow() {
    UIWindow::OnShow();
    // Opened without a level (from a debug menu or a script), it shows the first snack.
    const int* level = std::any_cast<int>(&ViewData);
    UpdateView(level ? *level : 1);
    ui::AudioManager::PlayClip(ui::AudioManager::Clip::获得物品, 1.0f);
}

void ElementConfirmView::UpdateView(int level) {
    auto table = framework::ConfigManager::Instance().GetConfig<GameConfig::ElemtValueCfg>();
    auto row = table ? table->Get(level) : nullptr;
    // A level missing from the table leaves the picture as it was, while name and level text are
    // still written from the number alone.
    if (row) ui::SpriteConfig::Instance()->SetSprite(*row, icon.TryGet(), {});
    framework::TextConfig::SetSnacksTerm(nameLab.TryGet(), level);
    lvLab->SetText(framework::TextConfig::GetLevelString(level));
}

void ElementConfirmView::OnClick() { Close(); }

void ElementConfirmViewCtrl::Describe(engine::Type<ElementConfirmViewCtrl>& type) {
    type.Base<ui::UIController>();
    type.Listen(vocabulary::RewardEvent::OnAddReward, &ElementConfirmViewCtrl::OnGetReward);
}

void ElementConfirmViewCtrl::OnGetReward(std::shared_ptr<shop::RewardData> reward) {
    if (!reward || reward->type != vocabulary::RewardType::Element) return;
    // The cast also fixes the type: any_cast<int> in OnShow matches nothing but int, so passing
    // another numeric type would show level 1.
    ShowWindow(vocabulary::WindowType::ElementConfirm, static_cast<int>(reward->value));
}

}  // namespace windows
