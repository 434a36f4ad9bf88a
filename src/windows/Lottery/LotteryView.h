// The lottery tab of the Menu window: a wheel of six prizes. A draw picks a prize row by weight,
// turns the wheel its full turns until the pointer rests on that prize's sector, then grants it.
// A draw after a rewarded video uses one of the day's free draws (the video button hides when
// none is left), the guide's draw is free, and any other draw costs diamonds.
#pragma once

#include "ui/window/UIBehaviour.h"

#include "framework/config/Rows.h"

#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

#include <memory>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace shop {
class BuffComponent;
class RewardComponent;
class RewardData;
class ShopComponent;
class StateModel;
}  // namespace shop

namespace windows {

// The row a draw r in [0, total weight] lands on, walking the rows in table order; nullptr when r
// reaches the total.
std::shared_ptr<GameConfig::Lottery> LotteryRowAt(
    const std::vector<std::shared_ptr<GameConfig::Lottery>>& rows, float r);
// The wheel's end angle from where it stands: `turns` full turns clockwise, then on to the prize's
// sector under the pointer.
float LotteryTargetAngle(int sector, int turns, float startDegrees);
// The prize of a row: nullptr for a kind the lottery does not know.
std::shared_ptr<shop::RewardData> LotteryReward(const GameConfig::Lottery& row,
                                                double offlineEarningSpeed);

class LotteryView : public ui::View {
public:
    static void Describe(engine::Type<LotteryView>& type);

    engine::Ref<engine::Button> guideBtn;
    engine::Ref<engine::Button> diamondBtn;
    engine::Ref<engine::Button> adBtn;
    engine::Ref<engine::SceneObject> lightEffect;
    engine::Ref<engine::SceneObject> mask;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Text> freeText;
    engine::Ref<engine::SceneObject> spin;
    std::vector<int> idMap;
    int turns = 6;
    float duration = 5.0f;
    engine::EaseType ease = engine::EaseType::EaseOutSine;

    std::shared_ptr<shop::StateModel> stateModel;
    shop::BuffComponent* buffModel = nullptr;
    shop::ShopComponent* gameModel = nullptr;
    shop::RewardComponent* RewardComponent = nullptr;

    bool isAnim = false;

    void OnCreate() override;
    void OnEnable() override;

    void UpdateView();
    void SetBtn();
    void OnDrawLottery() { UpdateView(); }
    void DrawLottery();
    void DrawByGuide();
    void OnClickDiamondBtn();
    void StartDraw(bool isFree);
    void GetReward(const GameConfig::Lottery& row, bool isFree);

private:
    // Whether the running draw uses one of the day's free draws.
    bool usesFreeDraw_ = false;
};

void RegisterLotteryTypes(engine::TypeRegistry& types);

}  // namespace windows
