// The reward confirmation: every reward that enters the reward queue, apart from snacks and extra
// places, is shown here one after another. Money and diamonds found in play may be doubled once
// for an interstitial advert. Each confirmation gives the shown reward when it is money, diamonds
// or a skin; boxes and buffs wait in the queue until the main window is current again.
#pragma once

#include "ui/window/UIManager.h"

#include "services/ad/ADButton.h"
#include "shop/components/RewardComponent.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <deque>
#include <memory>

namespace windows {

class RewardConfirmView : public ui::UIWindow {
public:
    static void Describe(engine::Type<RewardConfirmView>& type);

    engine::Ref<engine::Text> desText;
    engine::Ref<engine::Image> icon1;
    engine::Ref<engine::Image> icon2;
    engine::Ref<engine::Button> normalBtn;
    engine::Ref<engine::SceneObject> addText;
    engine::Ref<engine::SceneObject> flag_5s;
    engine::Ref<services::ADButton> freeBtn;
    std::shared_ptr<shop::RewardComponent> rewardComponent;

    std::deque<std::shared_ptr<shop::RewardData>> rewards;
    std::shared_ptr<shop::RewardData> cur_reward;

    void OnCreate() override;
    void OnShow() override;
    void Close() override;

    void SetData(std::shared_ptr<shop::RewardData> reward);
    void ShowNextReward();
    void GetDouble();
    void OnConfirm();

private:
    void ShowIcon(engine::Image& icon, glm::vec3 at) const;
};

// Opens the confirmation for each new reward, or hands the reward to the one already open. It also
// gives whatever is still queued when the main window becomes current again.
class RewardConfirmViewCtrl : public ui::UIController {
public:
    static void Describe(engine::Type<RewardConfirmViewCtrl>& type);

    engine::Ref<ui::UIWindow> window;
    std::shared_ptr<shop::RewardComponent> rewardComponent;

    void OnGetReward(std::shared_ptr<shop::RewardData> reward);
    void OnCurrentUIChange(ui::UIWindow* current);
};

}  // namespace windows
