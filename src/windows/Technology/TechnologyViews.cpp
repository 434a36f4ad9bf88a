/*
 * Lists the badge rows in a panel and in a strip, and sells them through the technology component.
 * Both views get their rows from TechnologyOrder and hand them to a scroll loop, whose callback
 * gives one row to each item. A tap on a panel item only selects it and fills the detail card,
 * where a button buys it; a tap on a strip item buys straight away. Each OnCurLevelUpdate event
 * rebuilds the order, because a purchase moves rows between the groups.
 */
#include "windows/Technology/TechnologyViews.h"

#include "mainscreen/hud/Counters.h"

#include "ui/config/Configs.h"

#include "shop/Tables.h"
#include "shop/components/TechnologyComponent.h"

#include "framework/config/TextConfig.h"
#include "framework/util/Extend.h"
#include "vocabulary/Events.h"

#include "engine/tween/Tweens.h"
#include "engine/types/TypeRegistry.h"

#include <algorithm>

namespace windows {
namespace {

using vocabulary::TechnologyType;

// Sets which line comes first inside each group of the order. A row whose line is missing here is
// not listed at all.
constexpr TechnologyType kLines[] = {TechnologyType::Earnings, TechnologyType::Discount};
constexpr float kSelectedScale = 1.02f;
constexpr float kSelectSeconds = 0.2f;

std::string LevelCaption(int level) { return "LV." + std::to_string(level); }

// The cast is unchecked; a number that matches no entry of kLines simply drops the row from the
// order.
TechnologyType LineOf(const TechnologyRow& row) {
    return static_cast<TechnologyType>(row.BuffName1());
}

void Show(engine::SceneObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

void ShowText(engine::Text* label, bool shown) {
    if (label) label->Object().SetActive(shown);
}

// The native size is taken from the sprite, so it has to be set after the sprite.
void SetIcon(engine::Image* image, const TechnologyRow& row) {
    auto sprites = ui::SpriteConfig::Instance();
    if (!image || !sprites) return;
    sprites->SetSprite(image, row);
    image->SetNativeSize();
}

// Writes through the label's price control, and does nothing if there is none.
void SetPrice(engine::Text* label, vocabulary::BuyType type, double price, bool check) {
    if (auto* shown = mainscreen::PriceTextCtr::Of(label)) shown->SetValue(type, price, check);
}

// The price of the next level, or "owned" for a level already bought.
void SetPriceOrOwned(const shop::TechnologyComponent& technology, const TechnologyRow& row,
                     engine::Text* cost, engine::Text* ownedLab, engine::Image* buyTypeImage) {
    const bool owned = technology.IsOwned(row);
    ShowText(cost, !owned);
    ShowText(ownedLab, owned);
    if (buyTypeImage) buyTypeImage->Object().SetActive(!owned);
    // For an owned row the hidden cost label keeps its old text, which is overwritten before it is
    // shown again.
    if (!owned) SetPrice(cost, vocabulary::BuyType::Glod, row.BuffPrice(), true);
}

}  // namespace

// Three passes with conditions that exclude each other, so a row of a known line is listed once.
// With levels 1 to 4 on both lines, Earnings bought to 2 and Discount to 0, the result is Earnings
// 3, Discount 1, then Earnings 2 and 1, then Earnings 4 and Discount 2, 3 and 4.
TechnologyRows TechnologyOrder(const TechnologyRows& table,
                               const std::function<int(TechnologyType)>& bought) {
    TechnologyRows order;
    // A line bought to its last level has no next row and adds nothing here.
    for (TechnologyType line : kLines) {
        for (const auto& row : table) {
            if (LineOf(*row) == line && row->Level() == bought(line) + 1) order.push_back(row);
        }
    }
    // Sorted within one line at a time: all owned Earnings rows stand before the owned Discount
    // rows, whatever their levels.
    for (TechnologyType line : kLines) {
        TechnologyRows owned;
        for (const auto& row : table) {
            if (LineOf(*row) == line && row->Level() <= bought(line)) owned.push_back(row);
        }
        std::stable_sort(owned.begin(), owned.end(),
                         [](const auto& a, const auto& b) { return a->Level() > b->Level(); });
        order.insert(order.end(), owned.begin(), owned.end());
    }
    // These rows are not sorted; they keep the order of the table.
    for (TechnologyType line : kLines) {
        for (const auto& row : table) {
            if (LineOf(*row) == line && row->Level() > bought(line) + 1) order.push_back(row);
        }
    }
    return order;
}

TechnologyRows TechnologyOrder(const shop::TechnologyComponent& technology) {
    auto table = shop::Tables::Get<GameConfig::TechnologyValueCfg>();
    if (!table) return {};
    TechnologyRows rows = table->Rows();
    // Capturing by reference is enough, as the function is called only while the order is being
    // built and is not kept.
    return TechnologyOrder(rows, [&](TechnologyType line) { return technology.CurLevel(line); });
}

// ---- TechnologyView ---------------------------------------------------------------------------

void TechnologyView::Describe(engine::Type<TechnologyView>& type) {
    type.Base<ui::View>();
    type.Field("level", &TechnologyView::level);
    type.Field("cost", &TechnologyView::cost);
    type.Field("name_lab", &TechnologyView::name_lab);
    type.Field("des", &TechnologyView::des);
    type.Field("iconImage", &TechnologyView::iconImage);
    type.Field("buyBtn", &TechnologyView::buyBtn);
    type.Field("scrollLoop", &TechnologyView::scrollLoop);
    type.Field("itemPrefab", &TechnologyView::itemPrefab);
    type.Field("parent", &TechnologyView::parent);
    type.Inject(&TechnologyView::TechnologyComponent);
    type.Listen(vocabulary::TechnologyEvent::OnCurLevelUpdate, &TechnologyView::UpdateView);
}

void TechnologyView::OnCreate() {
    View::OnCreate();
    // Added here and not in OnEnable, where every enabling would add another listener and one
    // click would buy several times.
    if (buyBtn) buyBtn->onClick.AddListener([this] { OnClickBuyBtn(); });
}

void TechnologyView::OnEnable() {
    View::OnEnable();
    UpdateView();
}

void TechnologyView::UpdateView() {
    if (!TechnologyComponent || !scrollLoop || !itemPrefab) return;
    auto order = TechnologyOrder(*TechnologyComponent);
    // The order is captured by copy, so the callback still has its rows if the scroll loop calls
    // it after this method has returned.
    scrollLoop->InitChilds(static_cast<int>(order.size()), itemPrefab.TryGet(),
                           [this, order](int index, engine::SceneObject& item) {
                               auto* view = item.GetComponent<TechnologyItemView>();
                               if (!view) return;
                               view->SetData(order[static_cast<size_t>(index)],
                                             [this](auto row) { OnClickItem(std::move(row)); });
                               // Compares row pointers, not levels, so the mark survives a rebuild
                               // as long as the table hands out the same row objects.
                               view->SetSelect(view->data == currentItem);
                           });
    // The first time, the front of the order is chosen, which is the next Earnings level if one is
    // left. Later the same row is clicked again, to bring its price and buy button up to date
    // after a level change.
    if (!currentItem && !order.empty()) {
        OnClickItem(order.front());
    } else if (currentItem) {
        OnClickItem(currentItem);
    }
}

// Goes over all item objects instead of remembering the marked one, since the scroll loop may have
// given that object another row. SetSelect ignores items whose state does not change.
void TechnologyView::UpdateSelect() {
    if (!parent) return;
    for (engine::SceneObject* child : parent->Children()) {
        if (auto* item = child->GetComponent<TechnologyItemView>()) {
            item->SetSelect(item->data == currentItem);
        }
    }
}

void TechnologyView::OnClickItem(std::shared_ptr<TechnologyRow> row) {
    // A locked row is refused before currentItem changes, so the card and the mark stay on the
    // earlier row.
    if (!row || !TechnologyComponent || TechnologyComponent->IsLock(*row)) return;
    currentItem = row;
    UpdateSelect();
    if (level) level->SetText(LevelCaption(row->Level()));
    SetIcon(iconImage.TryGet(), *row);
    framework::TextConfig::SetTextTerm(des.TryGet(), row->Buff_desc(), row->Buffdesc());
    framework::TextConfig::SetTextTerm(name_lab.TryGet(), row->Buff_name(), row->Name());
    const bool owned = TechnologyComponent->IsOwned(*row);
    if (buyBtn) buyBtn->Object().SetActive(!owned);
    if (!owned && cost) cost->SetText(framework::Extend::NumberToString(row->BuffPrice(), false));
}

void TechnologyView::OnClickBuyBtn() {
    if (!currentItem || !TechnologyComponent) return;
    // BuyTechnology may raise the level event and so run UpdateView before it returns; the copy
    // keeps the same row for both calls. The second call redraws the card from the component,
    // whether or not the purchase went through.
    auto row = currentItem;
    TechnologyComponent->BuyTechnology(*row);
    OnClickItem(row);
}

// ---- TechnologyItemView -----------------------------------------------------------------------

void TechnologyItemView::Describe(engine::Type<TechnologyItemView>& type) {
    type.Base<ui::View>();
    type.Field("level", &TechnologyItemView::level);
    type.Field("cost", &TechnologyItemView::cost);
    type.Field("des", &TechnologyItemView::des);
    type.Field("ownedLab", &TechnologyItemView::ownedLab);
    type.Field("iconImage", &TechnologyItemView::iconImage);
    type.Field("selectImage", &TechnologyItemView::selectImage);
    type.Field("buyTypeImage", &TechnologyItemView::buyTypeImage, engine::Optional);
    type.Field("obj0", &TechnologyItemView::obj0);
    type.Field("obj1", &TechnologyItemView::obj1);
    type.Inject(&TechnologyItemView::TechnologyComponent);
}

// Also used when an item is given a new row. The mark is not reset here, so the caller has to
// follow with SetSelect.
void TechnologyItemView::SetData(std::shared_ptr<TechnologyRow> row,
                                 std::function<void(std::shared_ptr<TechnologyRow>)> click) {
    data = std::move(row);
    onClick = std::move(click);
    UpdateView();
}

void TechnologyItemView::SetSelect(bool value) {
    // Keeps a rebuild from starting the tween again on an item that is already marked. A first
    // call with false on a new item changes nothing and leaves the look of the prefab.
    if (value == selected_) return;
    selected_ = value;
    if (selectImage) selectImage->SetEnabled(value);
    if (obj1)
        engine::Tweens::Scale(obj1->Transform(), value ? kSelectedScale : 1.0f, kSelectSeconds);
}

void TechnologyItemView::UpdateView() {
    if (!data || !TechnologyComponent) return;
    if (level) level->SetText(LevelCaption(data->Level()));
    const bool locked = TechnologyComponent->IsLock(*data);
    Show(obj0.TryGet(), locked);
    Show(obj1.TryGet(), !locked);
    // A locked item shows only its level and obj0; the other labels keep their old content inside
    // the hidden part.
    if (locked) return;
    SetIcon(iconImage.TryGet(), *data);
    framework::TextConfig::SetTextTerm(des.TryGet(), data->Buff_desc(), data->Buffdesc());
    SetPriceOrOwned(*TechnologyComponent, *data, cost.TryGet(), ownedLab.TryGet(),
                    buyTypeImage.TryGet());
}

void TechnologyItemView::OnPointerClick(engine::PointerEvent&) {
    // Taps on locked rows are passed on as well; TechnologyView::OnClickItem turns them away.
    if (onClick && data) onClick(data);
}

// ---- The strip --------------------------------------------------------------------------------

void TechnologyBarView::Describe(engine::Type<TechnologyBarView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("scrollLoop", &TechnologyBarView::scrollLoop);
    type.Field("itemPrefab", &TechnologyBarView::itemPrefab);
    type.Inject(&TechnologyBarView::TechnologyComponent);
    type.Listen(vocabulary::TechnologyEvent::OnCurLevelUpdate, &TechnologyBarView::UpdateView);
}

void TechnologyBarView::OnEnable() {
    GameBehaviour::OnEnable();
    UpdateView();
}

void TechnologyBarView::UpdateView() {
    if (!TechnologyComponent || !scrollLoop || !itemPrefab) return;
    auto order = TechnologyOrder(*TechnologyComponent);
    // The callback captures only the rows and not the strip, as its items do their own buying.
    scrollLoop->InitChilds(static_cast<int>(order.size()), itemPrefab.TryGet(),
                           [order](int index, engine::SceneObject& item) {
                               if (auto* view = item.GetComponent<TechnologyBarItem>()) {
                                   view->SetData(order[static_cast<size_t>(index)]);
                               }
                           });
}

void TechnologyBarItem::Describe(engine::Type<TechnologyBarItem>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("level", &TechnologyBarItem::level);
    type.Field("cost", &TechnologyBarItem::cost);
    type.Field("des_lab", &TechnologyBarItem::des_lab);
    type.Field("rate_Lab", &TechnologyBarItem::rate_Lab);
    type.Field("ownedLab", &TechnologyBarItem::ownedLab);
    type.Field("iconImage", &TechnologyBarItem::iconImage);
    type.Field("buyTypeImage", &TechnologyBarItem::buyTypeImage, engine::Optional);
    type.Field("content_obj", &TechnologyBarItem::content_obj);
    // Both lists may be left empty; a Discount item then keeps the image it already has.
    type.Field("discount_sprites", &TechnologyBarItem::discount_sprites, engine::Optional);
    type.Field("discount_sprite_map", &TechnologyBarItem::discount_sprite_map, engine::Optional);
    type.Inject(&TechnologyBarItem::TechnologyComponent);
}

void TechnologyBarItem::SetData(std::shared_ptr<TechnologyRow> row) {
    data = std::move(row);
    UpdateView();
}

void TechnologyBarItem::UpdateView() {
    if (!data || !TechnologyComponent) return;
    if (level) level->SetText(LevelCaption(data->Level()));
    const bool locked = TechnologyComponent->IsLock(*data);
    Show(content_obj.TryGet(), !locked);
    if (locked) return;
    const bool discount = LineOf(*data) == TechnologyType::Discount;
    framework::TextConfig::SetTextTerm(des_lab.TryGet(),
                                       discount ? "Windows9a/Discount" : "Windows9a/Earning");
    const std::string rate = framework::Extend::RateToString(data->BuffEffect());
    // The sign comes from the line and not from the value: Discount lowers a price, so it gets a
    // minus.
    if (rate_Lab) rate_Lab->SetText((discount ? "-" : "+") + rate);
    if (!discount) {
        SetIcon(iconImage.TryGet(), *data);
    } else if (engine::Image* image = iconImage.TryGet()) {
        // The first threshold that is not below the effect wins, so the thresholds must rise. With
        // 0.1, 0.2 and 0.3, an effect of 0.15 fails at index 0 and takes sprite 1. The shorter of
        // the two lists ends the search.
        for (size_t i = 0; i < discount_sprite_map.size() && i < discount_sprites.size(); ++i) {
            if (discount_sprite_map[i] >= data->BuffEffect()) {
                image->SetSprite(discount_sprites[i]);
                break;
            }
        }
        if (!image->GetSprite() && !discount_sprites.empty()) {
            image->SetSprite(discount_sprites.back());
        }
    }
    SetPriceOrOwned(*TechnologyComponent, *data, cost.TryGet(), ownedLab.TryGet(),
                    buyTypeImage.TryGet());
}

void TechnologyBarItem::OnPointerClick(engine::PointerEvent&) {
    if (!data || !TechnologyComponent) return;
    TechnologyComponent->BuyTechnology(*data);
    // No result is read from the purchase; the item is drawn again from the component's state,
    // which covers success and refusal alike.
    UpdateView();
}

void RegisterTechnologyTypes(engine::TypeRegistry& types) {
    types.Add<TechnologyView>("TechnologyView");
    types.Add<TechnologyItemView>("TechnologyItemView");
    types.Add<TechnologyBarView>("TechnologyBarView");
    types.Add<TechnologyBarItem>("TechnologyBarItem");
}

}  // namespace windows
