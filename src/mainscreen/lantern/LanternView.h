// The lantern bar: the strip under the HUD through which the lantern queue's messages scroll from
// right to left, one after another, in their colour and translated text. It fades in when the queue
// has something to say and out when it is empty. It also announces: the rival's progress on
// timers, buffs that ran out, new snack levels, a store that can level up, the last stretch of a
// running store upgrade and the player's earnings milestones.
#pragma once

#include "framework/behaviour/GameBehaviour.h"

#include "shop/components/CompetitorComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/components/StoreComponent.h"
#include "shop/lantern/LanterData.h"
#include "shop/model/GameModel.h"
#include "shop/model/StateModel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace mainscreen {

class LanternView : public framework::GameBehaviour {
public:
    enum class State {
        Idel = 0,
        ShowLanter = 1,
        MoveLanter = 2,
        RemoveData = 3,
        CloseLanter = 4,
        Null = 5
    };

    static void Describe(engine::Type<LanternView>& type);

    static constexpr engine::Color kRedText = {250 / 255.0f, 88 / 255.0f, 51 / 255.0f, 1};
    static constexpr engine::Color kGreenText = {82 / 255.0f, 245 / 255.0f, 1, 1};

    engine::Ref<engine::Text> text;
    float speed = 100;
    float spacing = -35;
    float fadeSeconds = 0.4f;
    State lanterState = State::Idel;
    std::shared_ptr<GameConfig::EarningReward> TargetRival;
    int time = 0;
    double shopearning = 0;
    std::shared_ptr<shop::StoreComponent> StoreComponent;
    std::shared_ptr<shop::ShopComponent> ShopComponent;
    std::shared_ptr<shop::CompetitorComponent> CompetitorComponent;
    shop::GameModel* GameModel = nullptr;
    shop::StateModel* stateModel = nullptr;

    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;

    void BuffTime(vocabulary::BuffType type);
    void ShopCanUp();
    void SnackUp(std::string level);
    void CompetitorGetBuff();
    void CompetitorGetAuto();
    void RivalIncome();
    void SetState(State state) { lanterState = state; }
    static std::string ComprobarTime(int seconds);
    void GetCurRival();
    void EarningChange();
    void ShowComplete();
    void ShowMessage(const shop::LanterMessage& message);
    void SendMessage(const shop::LanterMessage& message);
    // How far the player is behind or ahead of the current rival, from the totals now.
    void CheckRivalIncome();

private:
    engine::Routine UpdateTime();
    engine::Routine AddAgainData(shop::LanterMessage message);
    void Fade(float to, std::function<void()> done);
    float BarWidth() const;
    static shop::LanterInfo Info(std::string first = "");
    shop::LanterData& Queue() const { return shop::LanterData::instance(); }
    bool started_ = false;
};

}  // namespace mainscreen
