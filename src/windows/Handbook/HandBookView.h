// The handbook: every snack level the player has ever held, in a scrolling grid, with the chosen
// snack large above it and its charm and earning bars.
#pragma once

#include "ui/widgets/ScrollLoop.h"
#include "ui/widgets/Widgets.h"
#include "ui/window/UIManager.h"

#include "shop/components/ShopComponent.h"
#include "shop/components/StoreComponent.h"

#include "engine/input/Handlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace windows {

// Declares a grid cell and the window that owns the selection, each needing the other: the window
// binds cells to goods, and a clicked cell reports its goods back through a plain pointer to the
// window. Cells keep only their own display state, so the choice itself changes in one place.
class HandBookView;

class HandBookItemView : public ui::View, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<HandBookItemView>& type);

    engine::Ref<engine::SceneObject> bg0;
    engine::Ref<engine::SceneObject> bg1;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Image> elementSprite;
    engine::Ref<engine::Image> eleShadow;
    engine::Ref<engine::Image> selectImage;
    engine::Ref<engine::Image> newTag;
    engine::Ref<engine::Image> img_star;
    std::shared_ptr<shop::Goods> elemt;
    // Not owned. The window passes itself in through SetData, and a click does nothing while this
    // is null.
    HandBookView* view = nullptr;
    // Injected, or supplied by the window's cell callback if still empty. Without it the new tag
    // stays hidden.
    std::shared_ptr<shop::StoreComponent> storeComponent;

    void SetData(std::shared_ptr<shop::Goods> goods, HandBookView* owner);
    void UpdateView();
    void SetSelect(bool selected);
    void UpdateNewTagState();
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    // The state last applied by SetSelect, which returns early when asked for the same one.
    bool selected_ = false;
};

class HandBookView : public ui::UIWindow {
public:
    static void Describe(engine::Type<HandBookView>& type);

    engine::Ref<engine::Text> nameLab;
    engine::Ref<engine::Text> levelLab;
    engine::Ref<engine::Image> shadow;
    engine::Ref<engine::Image> sprite;
    engine::Ref<ui::SliderGroup> charm;
    engine::Ref<ui::SliderGroup> earning;
    engine::Ref<engine::SceneObject> itemTemplate;
    engine::Ref<ui::ScrollLoop> scrollLoop;
    // Null until the first selection, then kept across refreshes.
    std::shared_ptr<shop::Goods> currentItem;
    std::shared_ptr<shop::StoreComponent> storeComponent;
    std::shared_ptr<shop::ShopComponent> shopComponent;

    void OnEnable() override;
    void UpdateView();
    void SelectCurElement(int level);
    void SelectCurElement(std::shared_ptr<shop::Goods> goods);
    void UpdateCurElement();

private:
    // Maps a grid index to a snack level. UpdateView puts in level 1 when the shop reports none.
    std::vector<int> levels_;
};

}  // namespace windows
