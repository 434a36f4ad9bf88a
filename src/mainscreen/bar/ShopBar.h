// The snack bar along the bottom of the main screen: a sideways looping list with one card per
// snack level that the store sells, each showing how it can be bought now (money with the store's
// discount tag, diamonds, free for an advert, free in the first tutorial step) or the store level
// it needs. A tap buys through the store; the snack arrives in a box on the table. QuickBuyItem
// buys, for money, the level that the tables recommend for the player's best snack.
#pragma once

#include "mainscreen/hud/Counters.h"

#include "ui/widgets/ScrollLoop.h"
#include "ui/window/UIBehaviour.h"

#include "shop/components/ShopComponent.h"
#include "shop/components/StoreComponent.h"
#include "shop/components/TechnologyComponent.h"
#include "shop/guide/GuideModel.h"
#include "shop/model/StateModel.h"

#include "engine/input/Handlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mainscreen {

class ShopBarView : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<ShopBarView>& type);

    engine::Ref<ui::ScrollLoop> scrollLoop;
    engine::Ref<engine::SceneObject> itemPrefab;
    engine::Ref<engine::SceneObject> effectObj;
    shop::StoreComponent* StoreComponent = nullptr;
    shop::ShopComponent* shopComponent = nullptr;

    void OnEnable() override;
    void UpdateView();
    void OnShopLevelUp();
};

class ShopBarItem : public framework::GameBehaviour, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<ShopBarItem>& type);

    std::shared_ptr<shop::Goods> elemt;
    engine::Ref<engine::SceneObject> contentObj;
    engine::Ref<engine::Text> level;
    engine::Ref<PriceTextCtr> cost;
    engine::Ref<engine::Text> freeTag_lab;
    engine::Ref<engine::Text> freeCost_lab;
    engine::Ref<engine::Image> elementSprite;
    engine::Ref<engine::Image> eleShadow;
    engine::Ref<engine::Image> tagSprite;
    engine::Ref<engine::Image> buyType_image;
    engine::Ref<engine::Image> redLine;
    engine::Ref<engine::Image> bg_img;
    std::vector<engine::SpriteRef> buyTypeSprites;
    std::vector<engine::SpriteRef> bgSprites;
    engine::Ref<engine::Text> unLockDes;
    // The padlock of a locked card (the card would otherwise stand empty).
    engine::Ref<engine::SceneObject> lockObj;
    engine::Ref<engine::SceneObject> finger_obj;
    vocabulary::BuyType buyType = vocabulary::BuyType::Glod;
    shop::StateModel* stateModel = nullptr;
    shop::StoreComponent* StoreComponent = nullptr;
    shop::TechnologyComponent* TechnologyComponent = nullptr;
    shop::GuideModel* GuideModel = nullptr;

    void SetData(std::shared_ptr<shop::Goods> goods);
    void UpdateView();
    void OnBuyGoods();
    void OnPointerClick(engine::PointerEvent& event) override;

    static std::string IdentityOf(int level) { return "SnackbarItem" + std::to_string(level); }

private:
    void ShowLocked(int snackLevel);
    void ShowBuyType(vocabulary::BuyType type);
};

class QuickBuyItem : public ui::View {
public:
    static void Describe(engine::Type<QuickBuyItem>& type);

    engine::Ref<engine::Text> price;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Image> sncakImage;
    shop::StoreComponent* StoreComponent = nullptr;
    shop::ShopComponent* ShopComponent = nullptr;

    void OnStart() override;
    void UpdateView();
    void OnClickBuy();
    void QuickBuyFail();
    // The level that quick buy sells for the best snack now.
    int QuickLevel() const;
};

}  // namespace mainscreen
