// The new best snack: the snack just made from two of the level below, its earning and charm
// bars, the coins it brings and a glimpse of the next level.
#pragma once

#include "ui/widgets/Widgets.h"
#include "ui/window/UIManager.h"

#include "shop/components/ShopComponent.h"

#include "framework/config/Rows.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace windows {

class UnlockElementView : public ui::UIWindow {
public:
    static void Describe(engine::Type<UnlockElementView>& type);

    engine::Ref<engine::Image> curIcon;
    engine::Ref<engine::Image> iconLeft;
    engine::Ref<engine::Image> iconRight;
    engine::Ref<engine::Image> nextIcon;
    // The card around the next snack, hidden with it after the last snack.
    engine::Ref<engine::SceneObject> nextFrame;
    engine::Ref<engine::Text> eleName;
    engine::Ref<engine::Text> eleLv;
    engine::Ref<engine::Text> rewardLab;
    engine::Ref<ui::SliderGroup> earningSlider;
    engine::Ref<ui::SliderGroup> charmSlider;
    std::shared_ptr<shop::ShopComponent> shopComponent;

    void OnShow() override;
    void UpdateView();
};

class UnlockElementViewCtrl : public ui::UIController {
public:
    static void Describe(engine::Type<UnlockElementViewCtrl>& type);
    void OnLevelChanage(int level);
};

}  // namespace windows
