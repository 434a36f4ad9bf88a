// The technology tab of the Store window: a panel with a list of badge levels and a detail card
// with one buy button, and a compact strip whose items are bought with one tap. Both show every
// badge row in one order: the next level of each line, then owned levels (highest first), then
// locked ones.
#pragma once

#include "ui/widgets/ScrollLoop.h"
#include "ui/window/UIBehaviour.h"

#include "framework/config/Rows.h"
#include "vocabulary/Enums.h"

#include "engine/input/Handlers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace shop {
class TechnologyComponent;
}

namespace windows {

using TechnologyRow = GameConfig::TechnologyValue;
using TechnologyRows = std::vector<std::shared_ptr<TechnologyRow>>;

// The rows in the order both views list them, given the level bought on each line.
TechnologyRows TechnologyOrder(const TechnologyRows& table,
                               const std::function<int(vocabulary::TechnologyType)>& bought);
// Reads the rows from the config table and the bought levels from the component. The list is empty
// when the table is missing.
TechnologyRows TechnologyOrder(const shop::TechnologyComponent& technology);

// The panel with the list and the detail card. currentItem ties the two together: the card shows
// that row, and the item holding the same row is marked.
class TechnologyView : public ui::View {
public:
    static void Describe(engine::Type<TechnologyView>& type);

    engine::Ref<engine::Text> level;
    engine::Ref<engine::Text> cost;
    engine::Ref<engine::Text> name_lab;
    engine::Ref<engine::Text> des;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<ui::ScrollLoop> scrollLoop;
    engine::Ref<engine::SceneObject> itemPrefab;
    // The object whose children are the list items; UpdateSelect walks them to move the mark.
    engine::Ref<engine::SceneObject> parent;

    // Injected and not owned. While it is null the view draws nothing and ignores clicks.
    shop::TechnologyComponent* TechnologyComponent = nullptr;
    // Null until OnClickItem accepts a row for the first time, then kept through every rebuild of
    // the list.
    std::shared_ptr<TechnologyRow> currentItem;

    // OnEnable redraws the list as well, so it is current again after a time switched off.
    bool ListenEventOnlyActive() const override { return true; }
    void OnCreate() override;
    void OnEnable() override;

    void UpdateView();
    // Takes the pointer by value because UpdateView passes currentItem itself, which this method
    // assigns.
    void OnClickItem(std::shared_ptr<TechnologyRow> row);
    void OnClickBuyBtn();
    void UpdateSelect();
};

// One entry of the panel's list. It buys nothing itself and only reports a tap through onClick.
class TechnologyItemView : public ui::View, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<TechnologyItemView>& type);

    engine::Ref<engine::Text> level;
    engine::Ref<engine::Text> cost;
    engine::Ref<engine::Text> des;
    engine::Ref<engine::Text> ownedLab;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> selectImage;
    engine::Ref<engine::Image> buyTypeImage;
    // Shown for a locked row, while obj1 is hidden.
    engine::Ref<engine::SceneObject> obj0;
    // Shown for a row that is not locked; it is also the part that grows slightly when selected.
    engine::Ref<engine::SceneObject> obj1;

    shop::TechnologyComponent* TechnologyComponent = nullptr;
    std::shared_ptr<TechnologyRow> data;
    // Set by SetData. The panel's callback captures the panel by raw pointer, so an item must not
    // report taps once the panel is gone.
    std::function<void(std::shared_ptr<TechnologyRow>)> onClick;

    void SetData(std::shared_ptr<TechnologyRow> row,
                 std::function<void(std::shared_ptr<TechnologyRow>)> click);
    void SetSelect(bool value);
    void UpdateView();
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    // The mark last applied, which lets SetSelect skip calls that change nothing.
    bool selected_ = false;
};

// The compact strip. It has no selection and no card, so a rebuild only has to hand out the rows.
class TechnologyBarView : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<TechnologyBarView>& type);

    engine::Ref<ui::ScrollLoop> scrollLoop;
    engine::Ref<engine::SceneObject> itemPrefab;
    shop::TechnologyComponent* TechnologyComponent = nullptr;

    bool ListenEventOnlyActive() const override { return true; }
    void OnEnable() override;
    void UpdateView();
};

// One entry of the strip, which passes its own row to the component when tapped.
class TechnologyBarItem : public framework::GameBehaviour, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<TechnologyBarItem>& type);

    engine::Ref<engine::Text> level;
    engine::Ref<engine::Text> cost;
    engine::Ref<engine::Text> des_lab;
    engine::Ref<engine::Text> rate_Lab;
    engine::Ref<engine::Text> ownedLab;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> buyTypeImage;
    engine::Ref<engine::SceneObject> content_obj;
    // Sprites for Discount rows, matched by index with discount_sprite_map.
    std::vector<engine::SpriteRef> discount_sprites;
    // The highest effect each sprite stands for, in rising order, since the first fitting entry is
    // taken.
    std::vector<float> discount_sprite_map;

    shop::TechnologyComponent* TechnologyComponent = nullptr;
    std::shared_ptr<TechnologyRow> data;

    void SetData(std::shared_ptr<TechnologyRow> row);
    void UpdateView();
    void OnPointerClick(engine::PointerEvent& event) override;
};

void RegisterTechnologyTypes(engine::TypeRegistry& types);

}  // namespace windows
