// The main screen's entry buttons as the player progresses: features unlock with an animation,
// locked buttons look grey and ignore taps, badges mark what waits to be collected, the album
// entry and the random-event bubble come and go on timers, the VIP daily diamonds wait on a
// button and the level reward box pulses while level diamonds wait.
#pragma once

#include "ui/window/UIBehaviour.h"
#include "ui/window/UIWindow.h"

#include "framework/util/Extend.h"

#include "shop/components/AvatarComponent.h"
#include "shop/components/RewardComponent.h"
#include "shop/components/SkinPhotoComponent.h"
#include "shop/components/StoreComponent.h"
#include "shop/components/UnLockComponent.h"
#include "shop/guide/GuideModel.h"
#include "shop/model/StateModel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mainscreen {

class UnLockTriggerView : public ui::View {
public:
    static void Describe(engine::Type<UnLockTriggerView>& type);
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::SceneObject> animtor;
    engine::Ref<engine::Text> text;
    // How long the unlock animation shows when its object has no animator of its own.
    float showSeconds = 2.0f;
    void OnLevelUpdate(std::shared_ptr<shop::UnLockData> data);

private:
    engine::Routine Play(std::shared_ptr<shop::UnLockData> data);
};

class UnlockEntryTrigger : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<UnlockEntryTrigger>& type);
    vocabulary::UnlockType m_type = vocabulary::UnlockType::ShopLevelUp;
    engine::Ref<engine::Image> icon;
    void PlayAnim();
};

class UnlockStateCtrl : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<UnlockStateCtrl>& type);
    vocabulary::UnlockType unlockType = vocabulary::UnlockType::ShopLevelUp;
    std::string Effect;
    // Shown only while the feature is locked: it lies over the greyed entry and takes the taps
    // the entry ignores, to say what opens it.
    engine::Ref<engine::SceneObject> lockedCover;
    shop::UnLockComponent* unLockComponent = nullptr;
    shop::StoreComponent* storeComponent = nullptr;
    shop::StateModel* stateModel = nullptr;

    bool ListenEventOnlyActive() const override { return true; }
    void OnEnable() override;
    void Redraw();
    void OnUnlock(std::shared_ptr<shop::UnLockData> data);
    void OnUIChange(ui::UIWindow* window);

private:
    void PlayEffect();
};

class UnlockText : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<UnlockText>& type);
    vocabulary::UnlockType unlockType = vocabulary::UnlockType::ShopLevelUp;
    shop::UnLockComponent* unLockComponent = nullptr;
    bool ListenEventOnlyActive() const override { return true; }
    void OnEnable() override;
    void UpdateState();
};

class NewTagTriggerView : public ui::UIBehaviour {
public:
    static void Describe(engine::Type<NewTagTriggerView>& type);
    void OnOpenView(ui::UIWindow* window);
};

class AvatarFlagChecker : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<AvatarFlagChecker>& type);
    engine::Ref<engine::SceneObject> flagObj;
    engine::Ref<engine::SceneObject> openBtn;
    shop::AvatarComponent* avatarComponent = nullptr;
    void OnStart() override;
    void CheckState();
};

class LotteryRedPoint : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<LotteryRedPoint>& type);
    shop::RewardComponent* rewardComponent = nullptr;
    void OnCreate() override;
    void UpdateView();
};

class SkinPhotoEntry : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<SkinPhotoEntry>& type);
    engine::Ref<engine::SceneObject> obj;
    float show_time = 30;
    float inv_time = 180;
    framework::StateMachine stateMachine;
    shop::SkinPhotoComponent* skinPhotoComponent = nullptr;
    void OnStart() override;
    void OnFrame() override;
    void OpenPhoto();

private:
    void Opening();
    bool started_ = false;
};

class SpecialEventController : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<SpecialEventController>& type);
    static SpecialEventController* Instance();

    engine::Ref<engine::SceneObject> entrance;
    float intervalTime = 300;
    float lifespan = 60;
    int state = 0;
    float timer = 0;
    shop::GuideModel* guideModel = nullptr;

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void ChangeState(int next);
    void ShowRewardView();
};

class VipDiamondRewardView : public ui::View {
public:
    static void Describe(engine::Type<VipDiamondRewardView>& type);
    shop::RewardComponent* rewardComponent = nullptr;
    void OnCreate() override;
    void OnDestroy() override;
    void Redraw();
    void OnClick();
};

class LevelRewardBoxView : public ui::UIBehaviour {
public:
    static void Describe(engine::Type<LevelRewardBoxView>& type);
    engine::Ref<engine::SceneObject> start;
    engine::Ref<engine::SceneObject> end;
    engine::Ref<engine::SceneObject> anim;
    engine::Ref<engine::SceneObject> box;
    shop::RewardComponent* rewardComponent = nullptr;
    void OnEnable() override;
    void OnOpenLevelReward();
    void OnGetLevelReward();

private:
    engine::TweenHandle pulse_;
};

}  // namespace mainscreen
