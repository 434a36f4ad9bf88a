// The store level windows. The page layout shows one store level at a time: what it brings, its
// look, and the button to upgrade, to wait for and speed up a running upgrade, or to wear a
// reached level's look again; it also completes the timed upgrade. The list layout shows every
// level as a row. The confirmation compares the previous level with the new one.
#pragma once

#include "ui/window/UIManager.h"
#include "ui/window/UIWindow.h"

#include "framework/config/Rows.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

#include <memory>
#include <string>

namespace engine {
class TypeRegistry;
}

namespace shop {
class ShopComponent;
class ShopLevelData;
class StateModel;
class StoreComponent;
}  // namespace shop

namespace windows {

// "h'h 'm'm 's's": the time left of an upgrade; never negative.
std::string UpgradeTimeText(double seconds);

class ShopLevelUpView : public ui::UIWindow {
public:
    static void Describe(engine::Type<ShopLevelUpView>& type);

    static constexpr double kSpeedUpSeconds = 600;
    static constexpr int kSpeedUpDiamonds = 5;

    engine::Ref<engine::Text> level_lab;
    engine::Ref<engine::Text> old_snack_lab;
    engine::Ref<engine::Text> old_dis_lab;
    engine::Ref<engine::Text> old_ear_lab;
    engine::Ref<engine::Text> new_snack_lab;
    engine::Ref<engine::Text> new_dis_lab;
    engine::Ref<engine::Text> new_ear_lab;
    engine::Ref<engine::Text> cost_lab;
    engine::Ref<engine::Text> unlock_lab;
    engine::Ref<engine::Text> level_lab2;
    engine::Ref<engine::Text> lab_timer;
    engine::Ref<engine::SceneObject> state0;
    engine::Ref<engine::SceneObject> state1;
    engine::Ref<engine::Button> lvup_btn;
    engine::Ref<engine::Button> lock_btn;
    engine::Ref<engine::Button> use_btn;
    engine::Ref<engine::Button> ad_btn;
    engine::Ref<engine::SceneObject> effect;

    shop::StoreComponent* StoreComponent = nullptr;
    std::shared_ptr<shop::StateModel> StateModel;

    int level = 1;

    void OnCreate() override;
    void OnShow() override;

    void OnClickLeft();
    void OnClickRight();
    void UpdateView();
    void CheckUpgradFinish();
    void FreeSpeedUp();
    void SpeedUp();

private:
    void SetLevel(int shown);
    engine::Routine UpdateTime();
    void WriteTime();
};

class ShopLevelUpItem : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<ShopLevelUpItem>& type);

    engine::Ref<engine::Text> level_lab;
    engine::Ref<engine::Text> old_cha_lab;
    engine::Ref<engine::Text> old_dis_lab;
    engine::Ref<engine::Text> old_ear_lab;
    engine::Ref<engine::Text> new_cha_lab;
    engine::Ref<engine::Text> new_dis_lab;
    engine::Ref<engine::Text> new_ear_lab;
    engine::Ref<engine::Text> cost_lab;
    engine::Ref<engine::Text> unlock_lab;
    engine::Ref<engine::Text> des_lab;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> mask;
    engine::Ref<engine::Button> lvup_btn;
    engine::Ref<engine::Button> lock_btn;
    engine::Ref<engine::SceneObject> newColumn;

    shop::StoreComponent* StoreComponent = nullptr;
    shop::ShopComponent* ShopComponent = nullptr;
    std::shared_ptr<shop::ShopLevelData> info;
    std::shared_ptr<shop::ShopLevelData> pre_info;

    bool ListenEventOnlyActive() const override { return true; }
    void OnCreate() override;
    void SetLevel(int lv);
    void UpdateView();
};

class ShopLevelUpView02 : public ui::UIWindow {
public:
    static void Describe(engine::Type<ShopLevelUpView02>& type);

    engine::Ref<engine::SceneObject> grid;
    shop::StoreComponent* StoreComponent = nullptr;
    float target_y = 0;
    float max_y = 0;
    int maxLevel = 0;

    void OnShow() override;
    void RefreshView() override;
};

class ShopLevelUpConfirmView : public ui::UIWindow {
public:
    static void Describe(engine::Type<ShopLevelUpConfirmView>& type);

    engine::Ref<engine::Image> old_img;
    engine::Ref<engine::Image> new_img;
    engine::Ref<engine::Text> old_level_lab;
    engine::Ref<engine::Text> new_level_lab;
    engine::Ref<engine::Text> old_snack_lab;
    engine::Ref<engine::Text> old_dis_lab;
    engine::Ref<engine::Text> old_ear_lab;
    engine::Ref<engine::Text> new_snack_lab;
    engine::Ref<engine::Text> new_dis_lab;
    engine::Ref<engine::Text> new_ear_lab;
    shop::StoreComponent* StoreComponent = nullptr;

    void OnShow() override;
    void Close() override;
};

// Nothing opens the confirmation by itself yet; the controller is its place to do so.
class ShopLevelUpConfirmCtrl : public ui::UIController {
public:
    static void Describe(engine::Type<ShopLevelUpConfirmCtrl>& type);
    void OnShopLevelUp() {}
};

// One skin of a store level's look: its icon (child "Image") and name (child "Text").
class ShopLevelAvatarIcon : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<ShopLevelAvatarIcon>& type);
    void SetData(const GameConfig::AvatarInfo& row);
};

void RegisterShopLevelUpTypes(engine::TypeRegistry& types);

}  // namespace windows
