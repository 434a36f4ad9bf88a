// The six shelf places of the shop floor: positions 0 to 4 are normal shelves, 5 the super shelf
// that sells rare snacks while its buff runs. A place shows its shelf with two slot views, or the
// crates that say at which player level the shelf comes. A slot shows its lock or a small pile of
// the shelved snack that pops in, and takes snacks dropped on it.
#pragma once

#include "ui/scene/DragDrop.h"

#include "shop/components/BuffComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/model/StateModel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class ElementItemView;

class ShelElementItem : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<ShelElementItem>& type);

    engine::Ref<engine::SceneObject> spriteRoot;
    std::vector<engine::Image*> spriteRenderers;
    engine::Ref<engine::Text> text;
    std::shared_ptr<shop::Element> element;
    bool flag = false;

    void OnCreate() override;
    void OnDestroy() override;
    void SetData(std::shared_ptr<shop::Element> value, bool isInit);
    void Reset();
    void UpdateState(bool isInit);

private:
    engine::Routine PopIn();
    engine::RoutineHandle popIn_;
};

class ShelfSlotItem : public framework::GameBehaviour, public IDropable {
public:
    static void Describe(engine::Type<ShelfSlotItem>& type);

    engine::Ref<ShelElementItem> curElement;
    engine::Ref<engine::SceneObject> lockObj;
    engine::Ref<engine::SceneObject> effectPos;
    std::shared_ptr<shop::ShelfSlot> shelfSlot;
    std::function<void(ElementItemView&)> onDrop;

    void OnDestroy() override;
    void SetData(std::shared_ptr<shop::ShelfSlot> slot);
    void Reset();
    void UpdateView(bool isInit);
    bool OnDrop(engine::SceneObject& obj, const engine::PointerEvent* pointer) override;
};

class ShelfItemView : public framework::GameBehaviour, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<ShelfItemView>& type);

    int Pos = 0;
    engine::Ref<engine::SceneObject> board;
    engine::Ref<engine::SceneObject> spr_super;
    engine::Ref<engine::SceneObject> obstacle;
    engine::Ref<engine::Text> unlockLab;
    std::string obstacleSprite = "Sprites/Shop/crates";
    std::string obstacleVipSprite = "Sprites/Shop/shelf-closed";
    std::vector<engine::Ref<ShelfSlotItem>> slotItems;
    std::shared_ptr<shop::Shelf> shelf;
    engine::Ref<engine::SceneObject> effect;

    shop::ShopComponent* shop = nullptr;
    shop::BuffComponent* buffComponent = nullptr;
    std::shared_ptr<shop::StateModel> stateModel;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void UpdateView();
    void UpdateEffect();
    // A shelf added to the shop redraws the place it stands in.
    void Shelfes_OnAddItem(const std::shared_ptr<shop::Shelf>& added);
    void OnPointerClick(engine::PointerEvent& event) override;
    // The label of a blocked place: the player level at which it gets its first slot.
    std::string UpdateUnlockLv() const;

private:
    bool Blocked() const;
};

class ShelItemController : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<ShelItemController>& type);
    shop::ShopComponent* shop = nullptr;
    ShelfSlotItem* FindEmptyShelfSlot(vocabulary::QualityType quality);
};

}  // namespace ui
