// The player's level-up: the new level, a bar over the block of eight levels that holds it with a
// marker at each level that gives diamonds, and the rewards of the new level, granted as it shows.
#pragma once

#include "ui/window/UIManager.h"

#include "shop/components/AvatarComponent.h"
#include "shop/components/RewardComponent.h"
#include "shop/model/StateModel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"

#include <vector>

namespace windows {

// One reward line of the level-up window.
class LevelUpRewardItemView : public engine::Component {
public:
    static void Describe(engine::Type<LevelUpRewardItemView>& type);
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> des;
};

class LevelUpView : public ui::UIWindow {
public:
    static void Describe(engine::Type<LevelUpView>& type);

    engine::Ref<engine::Text> levelLab;
    engine::Ref<engine::Text> startLevel;
    engine::Ref<engine::Text> endLevel;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::SceneObject> startPos;
    engine::Ref<engine::SceneObject> endPos;
    engine::Ref<engine::SceneObject> pointRoot;
    engine::Ref<engine::SceneObject> rewardPoint;
    std::vector<engine::Ref<LevelUpRewardItemView>> items;
    int levelRange = 8;
    std::shared_ptr<shop::RewardComponent> rewardComponent;
    std::shared_ptr<shop::AvatarComponent> avatarComponent;
    std::shared_ptr<shop::StateModel> statemodel;

    void OnShow() override;
    void SetLevelText(engine::Text* text, int level);
    void SetSlider(int level);
    void SetRewards();
};

class LevelUpViewCtrl : public ui::UIController {
public:
    static void Describe(engine::Type<LevelUpViewCtrl>& type);
    void OnLevelUp();
};

}  // namespace windows
