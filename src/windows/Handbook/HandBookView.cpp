/*
 * Fills a scrolling grid with one cell per unlocked snack level and a detail panel for the chosen
 * one. UpdateView rebuilds the level list and hands the scroll a callback that binds each cell to
 * its goods. A click on a cell goes back to the window through SelectCurElement, which stores
 * currentItem, refreshes the cells and then redraws the panel. currentItem is the only record of
 * the choice, and cells derive their highlight from it.
 */
#include "windows/Handbook/HandBookView.h"

#include "engine/types/Fields.h"

#include "ui/config/Configs.h"

#include "framework/config/TextConfig.h"

#include "engine/tween/Tweens.h"

#include <algorithm>

namespace windows {
namespace {

constexpr float kLeastBar = 0.1f;
constexpr float kSelectedScale = 1.02f;
constexpr float kSelectSeconds = 0.2f;

std::string Caption(int level) { return "LV." + std::to_string(level); }

}  // namespace

void HandBookItemView::Describe(engine::Type<HandBookItemView>& type) {
    type.Base<ui::View>();
    type.Field("bg0", &HandBookItemView::bg0);
    type.Field("bg1", &HandBookItemView::bg1);
    type.Field("level", &HandBookItemView::level);
    type.Field("elementSprite", &HandBookItemView::elementSprite);
    type.Field("eleShadow", &HandBookItemView::eleShadow, engine::Optional);
    type.Field("selectImage", &HandBookItemView::selectImage);
    type.Field("newTag", &HandBookItemView::newTag);
    type.Field("img_star", &HandBookItemView::img_star);
    type.Inject(&HandBookItemView::storeComponent);
}

void HandBookItemView::SetData(std::shared_ptr<shop::Goods> goods, HandBookView* owner) {
    elemt = std::move(goods);
    view = owner;
    UpdateView();
}

void HandBookItemView::UpdateView() {
    bg0->SetActive(false);
    bg1->SetActive(true);
    auto row = elemt ? elemt->Vo() : nullptr;
    // A cell without a row hides its picture and stops, so the lines below can use both elemt and
    // row unchecked.
    elementSprite->SetEnabled(row != nullptr);
    if (eleShadow) eleShadow->SetEnabled(row != nullptr);
    if (!row) return;
    const auto sprites = ui::SpriteConfig::Instance();
    sprites->SetSprite(*row, elementSprite.TryGet(), eleShadow.TryGet());
    img_star->Object().SetActive(elemt->quality() == vocabulary::QualityType::Advance);
    level->SetText(Caption(row->id()));
    UpdateNewTagState();
}

void HandBookItemView::SetSelect(bool selected) {
    // Cells are told their state again on each refresh; without this test an unchanged cell would
    // restart its scale tween every time.
    if (selected == selected_) return;
    selected_ = selected;
    selectImage->SetEnabled(selected);
    engine::Transform& back = bg1->Transform();
    // Ends a running scale tween first, so that quick changes of selection do not leave two tweens
    // driving the same transform.
    engine::Tweens::Kill(&back);
    engine::Tweens::Scale(back, selected ? kSelectedScale : 1.0f, kSelectSeconds);
}

void HandBookItemView::UpdateNewTagState() {
    // The store's flag holds a single level, so at most the cell of that level carries the tag.
    const bool isNew = storeComponent && elemt && storeComponent->newElementFlag == elemt->level;
    newTag->Object().SetActive(isNew);
}

void HandBookItemView::OnPointerClick(engine::PointerEvent&) {
    if (view && elemt) view->SelectCurElement(elemt);
}

void HandBookView::Describe(engine::Type<HandBookView>& type) {
    type.Base<ui::UIWindow>();
    type.Field("nameLab", &HandBookView::nameLab);
    type.Field("levelLab", &HandBookView::levelLab);
    type.Field("shadow", &HandBookView::shadow, engine::Optional);
    type.Field("sprite", &HandBookView::sprite);
    type.Field("charm", &HandBookView::charm);
    type.Field("earning", &HandBookView::earning);
    type.Field("itemTemplate", &HandBookView::itemTemplate);
    type.Field("scrollLoop", &HandBookView::scrollLoop);
    type.Inject(&HandBookView::storeComponent);
    type.Inject(&HandBookView::shopComponent);
    type.Listen(vocabulary::ShopEvent::OnLastFreeTimeChange, &HandBookView::UpdateView);
    type.Listen(vocabulary::GameEvent::OnElementMaxLevelUpdate, &HandBookView::UpdateView);
}

void HandBookView::OnEnable() {
    UIWindow::OnEnable();
    UpdateView();
}

// Runs on enable and on both events listened for. It picks a snack only when none is chosen, so a
// refresh keeps the player's selection.
void HandBookView::UpdateView() {
    if (!shopComponent || !storeComponent) return;
    levels_ = shopComponent->GetUnlockElements();
    // A new game holds the first snack before any is recorded.
    if (levels_.empty()) levels_.push_back(1);
    scrollLoop->InitChilds(static_cast<int>(levels_.size()), itemTemplate.TryGet(),
                           [this](int i, engine::SceneObject& child) {
                               auto* item = child.GetComponent<HandBookItemView>();
                               // The callback reads levels_ when it is called, not when it was
                               // made, so the index is checked against the current list.
                               if (!item || i >= static_cast<int>(levels_.size())) return;
                               // Must come before SetData, whose UpdateView reads the store to
                               // decide on the new tag.
                               if (!item->storeComponent) item->storeComponent = storeComponent;
                               auto goods = storeComponent->GetGoodsByLevel(levels_[i]);
                               item->SetData(goods, this);
                               // Compares pointers, not levels: the highlight relies on the store
                               // returning the same Goods object for a level each time.
                               item->SetSelect(goods && goods == currentItem);
                           });
    if (!currentItem) {
        // The first choice is the last level in the list, and the scroll is centred on it: with
        // levels 1, 2 and 3 that is level 3 at index 2.
        SelectCurElement(levels_.back());
        scrollLoop->SetMiddleIndex(static_cast<int>(levels_.size()) - 1);
    }
}

void HandBookView::SelectCurElement(int level) {
    if (currentItem && currentItem->level == level) return;
    // Set before the cells refresh, because their callback compares against currentItem.
    currentItem = storeComponent ? storeComponent->GetGoodsByLevel(level) : nullptr;
    scrollLoop->UpdateChilds();
    UpdateCurElement();
}

void HandBookView::SelectCurElement(std::shared_ptr<shop::Goods> goods) {
    currentItem = std::move(goods);
    scrollLoop->UpdateChilds();
    UpdateCurElement();
}

void HandBookView::UpdateCurElement() {
    auto row = currentItem ? currentItem->Vo() : nullptr;
    // With no row to show, the panel keeps the previous snack.
    if (!row) return;
    ui::SpriteConfig::Instance()->SetSprite(*row, sprite.TryGet(), shadow.TryGet());
    levelLab->SetText(Caption(row->id()));
    framework::TextConfig::SetSnacksTerm(nameLab.TryGet(), row->id());
    // Very low values still show a sliver of bar: 0.03 is drawn as 0.1.
    charm->value = std::max(kLeastBar, row->CharmUp());
    earning->value = std::max(kLeastBar, row->EarningUp());
}

}  // namespace windows
