// The main window: the bottom of the window stack, lying over the shop floor. It follows the sound
// switches, shows the sign-in entry while something is left to sign in for and plays the charm
// music while a speed buff runs. MainViewTips shows the idle hint and the offline-earnings badge;
// ButtomGroup is the bottom bar, with the store's "new" tag and the daily box.
#pragma once

#include "ui/window/UIWindow.h"

#include "shop/components/BuffComponent.h"
#include "shop/components/CompetitorComponent.h"
#include "shop/components/RewardComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/components/SigninComponent.h"
#include "shop/components/StoreComponent.h"
#include "shop/model/StateModel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mainscreen {

class MainView : public ui::UIWindow {
public:
    static void Describe(engine::Type<MainView>& type);

    engine::Ref<engine::Image> signinEntry;
    std::vector<engine::SpriteRef> sprites;
    shop::StateModel* stateModel = nullptr;
    shop::ShopComponent* ShopComponent = nullptr;
    shop::BuffComponent* BuffComponent = nullptr;
    shop::SigninComponent* signinComponent = nullptr;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void UpdateAudio();
    void UpdateSigninEntry();
    void PlayBgm();
};

class MainViewTips : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<MainViewTips>& type);

    engine::Ref<engine::SceneObject> state_obj;
    engine::Ref<engine::SceneObject> offLine_obj;
    shop::StateModel* state = nullptr;
    shop::StoreComponent* StoreComponent = nullptr;
    shop::ShopComponent* ShopComponent = nullptr;
    shop::RewardComponent* RewardComponent = nullptr;

    void OnStart() override;
    void OnDestroy() override;
    void UpdateView();
    void UpdateOffLineObj();

private:
    bool started_ = false;
};

class ButtomGroup : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<ButtomGroup>& type);

    engine::Ref<engine::SceneObject> obj;
    engine::Ref<engine::SceneObject> shop_new_tag;
    engine::Ref<engine::SceneObject> daily_box;
    std::shared_ptr<GameConfig::EarningReward> earningReward;
    shop::CompetitorComponent* competitorComponent = nullptr;
    shop::StoreComponent* StoreComponent = nullptr;

    void OnEnable() override;
    void UpdateShopTag();
    void OnLinkGameStart();
    void OnLinkGameClose();
    // The daily box opens the daily paper and hides itself.
    void OnClickDailyBox();

private:
    bool CheckDailyBox();
};

}  // namespace mainscreen
