// The auto-merge offer: for a video or a few diamonds, equal snacks on the table merge by
// themselves for a while.
#pragma once

#include "shop/components/BuffComponent.h"
#include "shop/model/StateModel.h"

#include "ui/window/UIWindow.h"

#include "engine/ui/Text.h"

namespace windows {

class AutoMergeView : public ui::UIWindow {
public:
    static constexpr int kAutoMergeBuff = 3;

    static void Describe(engine::Type<AutoMergeView>& type);

    engine::Ref<engine::Text> priceText;
    shop::BuffComponent* buffComponent = nullptr;
    shop::StateModel* stateModel = nullptr;

    void OnShow() override;
    void OnClickADBtn();
    void OnClickDiamondBtn();
};

}  // namespace windows
