// The super shelf: while its buff runs, rare snacks won from rival shops may stand on the
// shelves. The window offers the buff when a rare snack is dropped on a shelf without it, and again
// when it ends; its controller takes the rare snacks off the shelves while the buff is missing and
// puts them back when it returns.
#pragma once

#include "shop/components/BuffComponent.h"
#include "shop/components/RewardComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/model/StateModel.h"

#include "ui/window/UIManager.h"

#include "engine/ui/Text.h"

#include <vector>

namespace windows {

class SuperShelfView : public ui::UIWindow {
public:
    static constexpr int kSuperShelfBuff = 6;

    static void Describe(engine::Type<SuperShelfView>& type);

    engine::Ref<engine::Text> diamond_lab;
    engine::Ref<engine::SceneObject> state1;
    engine::Ref<engine::SceneObject> state2;
    std::shared_ptr<GameConfig::BuffVaule> cfg;
    shop::BuffComponent* buffComponent = nullptr;
    shop::StateModel* stateModel = nullptr;
    shop::RewardComponent* rewardComponent = nullptr;
    shop::ShopComponent* shopComponent = nullptr;

    void OnShow() override;
    void OnClickBuyBtn();
    void OnClickFreeBtn();

private:
    void AddBuffReward();
};

class SuperShelfViewCtrl : public ui::UIController {
public:
    static void Describe(engine::Type<SuperShelfViewCtrl>& type);

    std::vector<std::shared_ptr<shop::Element>> elements;
    shop::BuffComponent* buffComponent = nullptr;
    shop::ShopComponent* shopComponent = nullptr;

    void OnStart() override;
    void TakeOffElement();
    void NoSuperShelfBuff(std::shared_ptr<shop::Element> element,
                          std::shared_ptr<shop::ShelfSlot> shelfSlot);
    void OnRemoveBuff(std::shared_ptr<shop::BuffData> buff);

private:
    bool HasShelfBuff() const;
};

}  // namespace windows
