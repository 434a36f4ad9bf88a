// The earnings made while the game was closed, collected twice over after a video or three times
// over for diamonds. Closing it another way keeps them waiting on the main screen.
#pragma once

#include "ui/window/UIManager.h"

#include "shop/components/RewardComponent.h"
#include "shop/components/ShopComponent.h"

#include "engine/ui/Text.h"

namespace windows {

class OffLineRewardView : public ui::UIWindow {
public:
    static void Describe(engine::Type<OffLineRewardView>& type);

    engine::Ref<engine::Text> reward;
    engine::Ref<engine::Text> diamondPrice;
    std::shared_ptr<shop::ShopComponent> shopComponent;
    std::shared_ptr<shop::RewardComponent> rewardComponent;

    void RefreshView() override;
    void OnClickFreeBuy();
    void OnClickDiamondBuy();
};

// Opens the window whenever new earnings are counted; at start-up the window manager opens it.
class OffLineRewardViewCtrl : public ui::UIController {
public:
    static void Describe(engine::Type<OffLineRewardViewCtrl>& type);

    std::shared_ptr<shop::RewardComponent> rewardComponent;

    void OnOffLineReward();
};

}  // namespace windows
