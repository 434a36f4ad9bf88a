// The store tab of the Store window: a list of every snack level and the selected snack's card,
// sold for coins, diamonds, a free advert or (during the guide) for nothing. Beside it the
// free-snack advert item and the free/new badge of the store button. All read the store
// component and change it only through BuyElement.
#pragma once

#include "ui/widgets/ScrollLoop.h"
#include "ui/widgets/Widgets.h"
#include "ui/window/UIBehaviour.h"

#include "vocabulary/Enums.h"

#include "engine/input/Handlers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

#include <memory>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace shop {
class Goods;
class StoreComponent;
class TechnologyComponent;
}  // namespace shop

namespace windows {

class StoreView : public ui::View {
public:
    static void Describe(engine::Type<StoreView>& type);

    engine::Ref<engine::Text> nameLab;
    engine::Ref<engine::Text> levelLab;
    engine::Ref<engine::Text> diamondLab;
    engine::Ref<engine::Text> coinLab;
    engine::Ref<engine::Image> shadow;
    engine::Ref<engine::Image> sprite;
    engine::Ref<ui::SliderGroup> charm;
    engine::Ref<ui::SliderGroup> earning;
    engine::Ref<engine::Button> diamondBtn;
    engine::Ref<engine::Button> coinBtn;
    engine::Ref<engine::Button> freeBtn;
    engine::Ref<engine::Button> guideBtn;
    engine::Ref<ui::ScrollLoop> scrollLoop;
    engine::Ref<engine::SceneObject> itemPrefab;
    engine::Ref<engine::SceneObject> parent;
    engine::Ref<engine::SceneObject> rewardVideoItem;
    engine::Ref<engine::SceneObject> icon_tran;

    shop::StoreComponent* StoreComponent = nullptr;

    std::shared_ptr<shop::Goods> currentItem;
    vocabulary::BuyType buyType = vocabulary::BuyType::Glod;

    bool ListenEventOnlyActive() const override { return true; }
    void OnEnable() override;

    void UpdateView();
    void OnCurLevelUpdate() { UpdateView(); }
    void SelectCurElement(int level);
    void SelectCurElement(std::shared_ptr<shop::Goods> goods);
    void UpdateCurElement();
    void OnClickBuy();

private:
    void SelectGoldTier();
};

class StoreItemView : public ui::View, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<StoreItemView>& type);

    engine::Ref<engine::SceneObject> bg0;
    engine::Ref<engine::SceneObject> bg1;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Text> level2;
    engine::Ref<engine::Text> cost;
    engine::Ref<engine::Image> elementSprite;
    engine::Ref<engine::Image> eleShadow;
    engine::Ref<engine::Image> tagSprite;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> selectImage;
    engine::Ref<engine::SceneObject> redLine;
    engine::Ref<engine::SceneObject> freeTag;
    engine::Ref<engine::SceneObject> newTag;
    std::vector<engine::SpriteRef> buyTypeSprites;

    shop::StoreComponent* StoreComponent = nullptr;
    shop::TechnologyComponent* TechnologyComponent = nullptr;

    std::shared_ptr<shop::Goods> elemt;
    engine::Ref<StoreView> storeView;

    void SetData(std::shared_ptr<shop::Goods> goods, StoreView* owner);
    void UpdateView();
    void SetSelect(bool value);
    bool Selected() const { return selected_; }
    void UpdateNewTagState();
    void SetBuyTypeIcon(engine::Image* image, vocabulary::BuyType type);
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    bool selected_ = false;
};

// The free-snack advert item over the store's list: the gold tier's snack for an interstitial.
class StoreRewardItem : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<StoreRewardItem>& type);

    engine::Ref<engine::Text> lv_lab;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> shdow;
    shop::StoreComponent* StoreComponent = nullptr;

    void OnEnable() override;
    void OnClickBuyBtn();
};

// The store button's badges: "free" while the advert snack is on offer, else "new" while a new
// snack level waits to be seen.
class StoreFreeTag : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<StoreFreeTag>& type);

    engine::Ref<engine::SceneObject> tagImage;
    engine::Ref<engine::SceneObject> newTag;
    shop::StoreComponent* StoreComponent = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateState();

private:
    engine::RoutineHandle repeat_;
};

void RegisterStoreTypes(engine::TypeRegistry& types);

}  // namespace windows
