// The charm window: customers walk faster while the charm runs. Its bar and clock show the time
// left; the charm is bought for diamonds or taken for a video, and the window stays open so the
// new time shows at once.
#pragma once

#include "shop/components/BuffComponent.h"
#include "shop/components/RewardComponent.h"

#include "ui/widgets/Widgets.h"
#include "ui/window/UIWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace windows {

class CharmView : public ui::UIWindow {
public:
    static constexpr int kCharmBuff = 2;

    static void Describe(engine::Type<CharmView>& type);

    engine::Ref<ui::SliderGroup> slider;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> dimondText;
    engine::Ref<engine::Image> tagImg;
    float maxTime = 1;
    shop::RewardComponent* rewardComponent = nullptr;
    shop::BuffComponent* buffComponent = nullptr;

    void OnCreate() override;
    void OnFrame() override;
    void OnClickDimondBuy();
    void OnClickFreeBuy();
};

}  // namespace windows
