// The time machine page of the menu: each offer turns diamonds into money worth some hours of the
// shop's earnings while away. The purchase is paid once the machine's effect has played.
#pragma once

#include "shop/components/ShopComponent.h"
#include "shop/components/StoreComponent.h"
#include "shop/model/StateModel.h"

#include "ui/window/UIBehaviour.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

#include <functional>
#include <vector>

namespace windows {

class BoostsItemView : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<BoostsItemView>& type);

    engine::Ref<engine::Text> nameLabel;
    engine::Ref<engine::Text> desLabel;
    engine::Ref<engine::Text> diamondLabel;
    engine::Ref<engine::Text> coinsLabel;
    engine::Ref<engine::Image> iconImage;
    std::vector<engine::SpriteRef> sprites;
    engine::Ref<engine::Button> buyBtn;
    std::shared_ptr<GameConfig::Boosts> data;
    std::function<void(const GameConfig::Boosts&)> OnBuy;

    void OnCreate() override;
    void SetData(std::shared_ptr<GameConfig::Boosts> row, double earningSpeed);
    void OnClick();
};

class BoostsView : public ui::View {
public:
    static void Describe(engine::Type<BoostsView>& type);

    engine::Ref<engine::SceneObject> grid;
    engine::Ref<engine::SceneObject> effectRoot;
    engine::Ref<engine::SceneObject> effectMask;
    shop::ShopComponent* shopComponent = nullptr;
    shop::StateModel* stateModel = nullptr;
    shop::StoreComponent* storeComponent = nullptr;

    void OnEnable() override;
    void UpdateView();
    void OnBuy(const GameConfig::Boosts& row);
};

}  // namespace windows
