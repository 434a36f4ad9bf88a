// The merge table on the shop floor: a row of slot views, each holding one snack view that
// mirrors one Element (level, quality star, box, dimmed look while on display, box opening and
// merge animations), and the two drop targets that act on snacks only: the floor and the bin.
// Views mirror the model and change it only through the shop component.
#pragma once

#include "ui/scene/DragDrop.h"
#include "ui/window/UIBehaviour.h"
#include "ui/window/WindowParts.h"

#include "shop/components/ShopComponent.h"

#include "engine/fx/Animator.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class TableSlotItemController;

class ElementItemView : public UIBehaviour, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<ElementItemView>& type);

    std::shared_ptr<shop::Element> element;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> levelText2;
    engine::Ref<engine::Image> snacksImage;
    engine::Ref<engine::Image> shadowImage;
    engine::Ref<engine::Image> backImage;
    engine::Ref<engine::Image> leftAnim;
    engine::Ref<engine::Image> rightAnim;
    engine::Ref<engine::Image> boxImage;
    engine::Ref<engine::Image> boxShadowImage;
    engine::Ref<engine::SceneObject> boxingObj;
    engine::Ref<engine::SceneObject> img_star;
    engine::Ref<engine::SceneObject> dragItem;
    engine::Ref<DragableComponent> drag;
    engine::Ref<engine::SceneObject> warningObj;
    std::function<void()> onClick;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void SetData(std::shared_ptr<shop::Element> value);
    void Reset();
    void UpdateLevel();
    void UpdateState();
    void ShowExchangeAnim(glm::vec3 from);
    void OnPointerClick(engine::PointerEvent& event) override;
    void OnElementBeginDrag(std::shared_ptr<shop::Element> food);
    void OnElementEndDrag(std::shared_ptr<shop::Element> food);
    void OnStateChange(shop::Element::State old, shop::Element::State now);
    void OnLevelChange(int old, int now);

    engine::SceneObject& IconGroup() const { return *snacksImage->Object().Parent(); }

private:
    void BeganDrag();
    void EndedDrag();
    void CancelDrag();

    engine::Sequence sequence;   // merge
    engine::Sequence sequence2;  // box opening
    engine::Ref<engine::SceneObject> dragEffect;
};

class TableSlotItem : public framework::GameBehaviour, public IDropable {
public:
    static void Describe(engine::Type<TableSlotItem>& type);

    engine::Ref<engine::SceneObject> pos;
    engine::Ref<engine::SceneObject> elementTemplate;
    engine::Ref<engine::SceneObject> flag_Image;
    engine::Ref<ElementItemView> curElement;
    std::shared_ptr<shop::TableSlot> tableSlot;
    TableSlotItemController* controller = nullptr;

    void OnCreate() override;
    void OnDestroy() override;
    void SetData(std::shared_ptr<shop::TableSlot> slot, TableSlotItemController* owner);
    void UpdateView();
    bool OnDrop(engine::SceneObject& obj, const engine::PointerEvent* pointer) override;
    void OnExchangeElement(TableSlotItem& origin);
    void OnBeginDrag(std::shared_ptr<shop::Element> element);
    void OnEndDrag(std::shared_ptr<shop::Element> element);
};

class TableSlotItemController : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<TableSlotItemController>& type);

    // The table's identity; slot i is registered under a copy with local id i.
    framework::Identity identity{false, "CustomIdentity", "TableSlot", ""};
    std::vector<engine::Ref<TableSlotItem>> slotItems;
    engine::Ref<engine::SceneObject> addButton;
    shop::ShopComponent* shop = nullptr;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void UpdateView();
    void UpdateItem(const std::shared_ptr<shop::TableSlot>& slot);
    void MoveElemToSlot(ElementItemView& ele, TableSlotItem& slot);
    TableSlotItem* FindTableSlotByElement(const std::shared_ptr<shop::Element>& element) const;
    void OnElementMoved(std::shared_ptr<shop::TableSlot> first,
                        std::shared_ptr<shop::TableSlot> second);
};

// The shop floor: a snack dropped on it goes to the first free shelf place of its kind.
class FloorActor : public framework::GameBehaviour, public IDropable {
public:
    static void Describe(engine::Type<FloorActor>& type);
    shop::ShopComponent* shop = nullptr;
    bool OnDrop(engine::SceneObject& obj, const engine::PointerEvent* pointer) override;
};

// The bin: a dropped snack is thrown away, a rare one only after the player says yes. Its lid
// opens while a dragged snack hovers over it.
class DeleteSlotItem : public framework::GameBehaviour, public IDropable {
public:
    static void Describe(engine::Type<DeleteSlotItem>& type);
    engine::Ref<engine::Animator> animator;
    bool isdrag = false;
    shop::ShopComponent* shop = nullptr;

    void OnBeginDrag();
    void OnEndDrag();
    void OnFrame() override;
    void SetAnimValue(bool open);
    bool OnDrop(engine::SceneObject& obj, const engine::PointerEvent* pointer) override;
    void DeleteSnakc(ElementItemView& view);
};

}  // namespace ui
