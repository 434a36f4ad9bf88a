// The stats page of the menu: the player's level, earnings per second, lifetime money, the store
// level's two technology badges and the next box of level diamonds.
#pragma once

#include "ui/window/UIManager.h"

#include "shop/components/RewardComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/components/StoreComponent.h"
#include "shop/model/StateModel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace windows {

// A technology badge: an earnings icon, or a discount tag.
class EquipItemView : public engine::Component {
public:
    static void Describe(engine::Type<EquipItemView>& type);

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> dis_bg;
    engine::Ref<engine::SceneObject> dis_obj;
    engine::Ref<engine::Text> dis_lab;

    void SetData(const GameConfig::TechnologyValue* row);
};

class StatsView : public ui::View {
public:
    static void Describe(engine::Type<StatsView>& type);

    engine::Ref<engine::SceneObject> grid;
    engine::Ref<engine::SceneObject> activeBox;
    engine::Ref<engine::SceneObject> deactiveBox;
    engine::Ref<engine::Text> levelLab;
    engine::Ref<engine::Text> curEarning;
    engine::Ref<engine::Text> totleEarning;
    engine::Ref<engine::Text> rewardLevel;
    std::shared_ptr<shop::StateModel> stateModel;
    std::shared_ptr<shop::ShopComponent> shopComponent;
    std::shared_ptr<shop::StoreComponent> storeComponent;
    std::shared_ptr<shop::RewardComponent> rewardComponent;

    void OnEnable() override;
    void UpdateView();
    void UpdateLevelReward();
    void OnClickRewardBox();
};

}  // namespace windows
