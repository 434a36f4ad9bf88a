// The shop's timed buffs on the main screen: icons with strength and time left, objects shown
// only while a buff runs, the queued "buff gained" pop-up, the charm (speed) button with its
// fill, the auto-merge button and its blinking entry, and the bar of the next free snack box
// with the table's full mark.
#pragma once

#include "framework/behaviour/GameBehaviour.h"
#include "framework/util/Extend.h"

#include "shop/components/BuffComponent.h"
#include "shop/components/RewardComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/model/StateModel.h"

#include "engine/tween/TweenRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"

#include <deque>

namespace mainscreen {

class BuffIconView : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<BuffIconView>& type);

    vocabulary::BuffType type = vocabulary::BuffType::EarningsMultiplied;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::Image> icon;
    shop::BuffComponent* buffComponent = nullptr;

    void OnStart() override;
    void UpdateView();

private:
    bool UpdateTimer();
    engine::RoutineHandle timer_;
};

class BuffToggle : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<BuffToggle>& type);
    vocabulary::BuffType buffType = vocabulary::BuffType::SpeedMultiplied;
    shop::BuffComponent* buffComponent = nullptr;
    void OnStart() override;
    void UpdateView();
};

class BuffAnimView : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<BuffAnimView>& type);

    engine::Ref<engine::SceneObject> animator;
    engine::Ref<engine::Image> sprite1;
    std::vector<engine::SpriteRef> sprites1;
    engine::Ref<engine::Text> name_text;
    engine::Ref<engine::Text> count_text;
    // How long one pop-up shows when the animator object has no animator of its own.
    float showSeconds = 1.6f;
    std::deque<int> buffList;
    std::shared_ptr<shop::RewardData> reward;
    bool isplaying = false;

    void OnGetReward(std::shared_ptr<shop::RewardData> gift);
    void OnGetBuff(std::shared_ptr<shop::BuffData> buff);

private:
    void TryStart();
    engine::Routine Play();
    engine::Routine PlayOnce();
};

class IncomeBtn : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<IncomeBtn>& type);

    static constexpr float kFullFillSeconds = 300;

    engine::Ref<engine::Image> maskBg;
    engine::Ref<engine::Image> maskImg;
    engine::Ref<engine::Image> tagImg;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::SceneObject> tweenAnimation;
    std::shared_ptr<shop::BuffData> buff;
    shop::BuffComponent* buffComponent = nullptr;

    void OnStart() override;
    void OnBuffUpdate();
    void Redraw();

private:
    bool Pulse();
    engine::TweenHandle pulse_;
};

class AutoMergeBtn : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<AutoMergeBtn>& type);

    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Image> fadeImg;
    engine::Ref<engine::Image> tagImg;
    engine::Ref<engine::Image> fingerImg;
    engine::Ref<engine::Image> mask_bg;
    std::shared_ptr<shop::BuffData> buff;
    shop::BuffComponent* buffComponent = nullptr;
    shop::StateModel* stateModel = nullptr;

    void OnEnable() override;
    void OnFrame() override;
    void UpdateView();
    void OnClick();
};

// Without an auto-merge buff the entry blinks: hidden for opentime seconds of game time, shown for
// continetime; while a buff taken from its own window runs, it stays shown.
class AutoMergeTime : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<AutoMergeTime>& type);

    engine::Ref<engine::SceneObject> btn;
    float opentime = 60;
    float continetime = 15;
    framework::StateMachine stateMachine;
    shop::BuffComponent* buffComponent = nullptr;

    void OnStart() override;
    void OnFrame() override;
    void OnRemoveBuff();
    void OnClickBtn();
    const std::string& State() const { return stateMachine.state; }

private:
    void ShowOnTop(bool show);
    bool started_ = false;
};

class BoxTimeSlider : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<BoxTimeSlider>& type);

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::SceneObject> fullImage;
    engine::Ref<engine::SceneObject> m_effect;
    bool isfull = false;
    shop::ShopComponent* shopComponent = nullptr;

    void OnCreate() override;
    void OnFrame() override;
    void UpdateFullState();
    void PlayAnim();
};

}  // namespace mainscreen
