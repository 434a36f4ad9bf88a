// The gift after the daily paper (and behind the gift bubble): with even odds a coin buff or a
// box of snacks. Any ordinary close takes the single gift; a video or fifty diamonds take four
// times as much instead.
#pragma once

#include "ui/window/UIManager.h"

#include "services/ad/ADButton.h"
#include "shop/components/BuffComponent.h"
#include "shop/components/RewardComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/model/StateModel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace windows {

class RandomRewardView : public ui::UIWindow {
public:
    enum class Gift { Coins = 0, Box = 1 };
    static constexpr int kFourFoldDiamonds = 50;

    static void Describe(engine::Type<RandomRewardView>& type);

    engine::Ref<engine::Image> buffIcon;
    engine::Ref<engine::Image> boxIcon;
    engine::Ref<services::ADButton> adBtn;
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<engine::Button> noBtn;
    engine::Ref<engine::Text> level_lab;
    engine::Ref<engine::SceneObject> coinsText;
    engine::Ref<engine::SceneObject> boxText;
    // -1 draws the gift on each show; a gift window of its own names its kind.
    int fixedGift = -1;
    std::shared_ptr<shop::ShopComponent> shopComponent;
    std::shared_ptr<shop::RewardComponent> rewardComponent;
    std::shared_ptr<shop::BuffComponent> buffComponent;
    std::shared_ptr<shop::StateModel> stateModel;

    int type = 0;
    int level = 1;

    std::string eventName() const { return type == 0 ? "EarningEvent" : "BoxEvent"; }

    void OnCreate() override;
    void OnShow() override;
    void OnClose() override;
    void ResetView();
    void ShowBuffReward();
    void ShowBoxReward();
    void OnClickVideoBtn();
    void OnClickBuyBtn();

private:
    engine::Routine ShowBtn();
    void Grant(int times, const char* way);
    bool granted_ = false;
};

// Opened by the daily paper's controller; it listens to nothing itself.
class RandomEventViewCtrl : public ui::UIController {
public:
    static void Describe(engine::Type<RandomEventViewCtrl>& type);
};

}  // namespace windows
