// The new-snack confirmation: a snack given as a reward is shown with its picture, name and level
// before the player goes on.
#pragma once

#include "ui/window/UIManager.h"

#include "shop/components/RewardComponent.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace windows {

class ElementConfirmView : public ui::UIWindow {
public:
    static void Describe(engine::Type<ElementConfirmView>& type);

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameLab;
    engine::Ref<engine::Text> lvLab;

    void OnShow() override;
    void UpdateView(int level);
    void OnClick();
};

class ElementConfirmViewCtrl : public ui::UIController {
public:
    static void Describe(engine::Type<ElementConfirmViewCtrl>& type);
    void OnGetReward(std::shared_ptr<shop::RewardData> reward);
};

}  // namespace windows
