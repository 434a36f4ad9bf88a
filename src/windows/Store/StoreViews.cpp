/*
 * Runs the snack store: a scrolling list of cards, a header for the chosen snack, and the
 * free-snack item and badge. StoreView holds the selection; a tapped card passes its goods to the
 * view, which redraws the header, marks the cards and settles which buy button and buy type apply.
 * OnClickBuy then buys with that type and redraws. Cards, header and badge all read the same
 * StoreComponent, whose gold and diamond limits split the levels into coin, diamond and locked
 * ones.
 */
#include "windows/Store/StoreViews.h"

#include "mainscreen/hud/Counters.h"

#include "ui/config/Configs.h"

#include "shop/Tables.h"
#include "shop/components/StoreComponent.h"
#include "shop/components/TechnologyComponent.h"

#include "framework/config/TextConfig.h"
#include "framework/util/Extend.h"
#include "vocabulary/Events.h"
#include "vocabulary/ScreenState.h"

#include "engine/tween/Tweens.h"
#include "engine/types/TypeRegistry.h"

#include <algorithm>

namespace windows {
namespace {

using vocabulary::BuyType;

// The free-snack item takes the left of the header; the snack's picture steps aside for it.
constexpr glm::vec3 kIconBesideFreeItem{-55.0f, 207.0f, 0.0f};
constexpr glm::vec3 kIconAlone{0.0f, 207.0f, 0.0f};
// Keeps a sliver of a bar visible for weak snacks: a value of 0.02 is drawn as 0.1.
constexpr float kLowestBar = 0.1f;
constexpr float kSelectedScale = 1.02f;
constexpr float kSelectSeconds = 0.2f;
constexpr float kBadgeRefreshSeconds = 1.0f;

std::string LevelCaption(int level) { return "LV." + std::to_string(level); }

// Shows or hides either a scene object itself or the object that carries a component. An unset ref
// is ignored, so optional fields need no test at the call.
template <class T>
void Show(const engine::Ref<T>& ref, bool shown) {
    if (T* target = ref.TryGet()) {
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            target->SetActive(shown);
        } else {
            target->Object().SetActive(shown);
        }
    }
}

bool Guiding() { return vocabulary::ScreenState::Current().guiding; }

// Prices on the cards go through the shared price label, which turns red and back as the player's
// money and diamonds change while the store is open.
void SetPrice(engine::Text* label, BuyType type, double price, bool check) {
    if (auto* shown = mainscreen::PriceTextCtr::Of(label)) shown->SetValue(type, price, check);
}

}  // namespace

// ---- StoreView --------------------------------------------------------------------------------

void StoreView::Describe(engine::Type<StoreView>& type) {
    type.Base<ui::View>();
    type.Field("nameLab", &StoreView::nameLab);
    type.Field("levelLab", &StoreView::levelLab);
    type.Field("diamondLab", &StoreView::diamondLab);
    type.Field("coinLab", &StoreView::coinLab);
    type.Field("shadow", &StoreView::shadow, engine::Optional);
    type.Field("sprite", &StoreView::sprite);
    type.Field("charm", &StoreView::charm);
    type.Field("earning", &StoreView::earning);
    type.Field("diamondBtn", &StoreView::diamondBtn);
    type.Field("coinBtn", &StoreView::coinBtn);
    type.Field("freeBtn", &StoreView::freeBtn);
    type.Field("guideBtn", &StoreView::guideBtn);
    type.Field("scrollLoop", &StoreView::scrollLoop);
    type.Field("itemPrefab", &StoreView::itemPrefab);
    type.Field("parent", &StoreView::parent);
    type.Field("rewardVideoItem", &StoreView::rewardVideoItem, engine::Optional);
    type.Field("icon_tran", &StoreView::icon_tran, engine::Optional);
    type.Inject(&StoreView::StoreComponent);
    type.Listen(vocabulary::ShopEvent::OnLastFreeTimeChange, &StoreView::UpdateView);
    type.Listen(vocabulary::GameEvent::OnElementMaxLevelUpdate, &StoreView::UpdateView);
    type.Listen(vocabulary::ShopEvent::OnShopLevelUp, &StoreView::OnCurLevelUpdate);
    // SelectCurElement is overloaded, so the cast is needed to name the version that takes a
    // level.
    type.Method("SelectCurElement",
                static_cast<void (StoreView::*)(int)>(&StoreView::SelectCurElement));
    type.Method("OnClickBuy", &StoreView::OnClickBuy);
}

// While a free snack is on offer, the store opens on the gold tier even if another snack was
// chosen before, because only that tier gets the free button.
void StoreView::OnEnable() {
    View::OnEnable();
    UpdateView();
    if (StoreComponent && StoreComponent->CanBuyElementByFree()) SelectGoldTier();
}

void StoreView::SelectGoldTier() {
    if (StoreComponent) SelectCurElement(StoreComponent->MaxGlodCanBuyLevel);
}

// Refills the list, then the header, then makes room for the free-snack item. It runs on enabling,
// after a purchase and on two store events, and keeps the current selection if there is one.
void StoreView::UpdateView() {
    if (!StoreComponent) return;
    const int rows = shop::Tables::Count<GameConfig::ElemtValueCfg>();
    if (scrollLoop && itemPrefab) {
        scrollLoop->InitChilds(rows, itemPrefab.TryGet(),
                               [this](int index, engine::SceneObject& item) {
                                   auto* view = item.GetComponent<StoreItemView>();
                                   if (!view) return;
                                   // List positions start at 0 and levels at 1, so the card at
                                   // index 0 shows level 1.
                                   auto goods = StoreComponent->GetGoodsByLevel(index + 1);
                                   view->SetData(goods, this);
                                   view->SetSelect(goods && goods == currentItem);
                               });
    }
    if (currentItem) {
        UpdateCurElement();
    } else {
        // With nothing chosen yet, the gold tier becomes the selection, and the header is drawn
        // through SelectCurElement.
        SelectGoldTier();
    }
    const bool free = StoreComponent->CanBuyElementByFree();
    Show(rewardVideoItem, free);
    if (icon_tran) icon_tran->Transform().SetLocalPosition(free ? kIconBesideFreeItem : kIconAlone);
}

// Selects by level and scrolls the list there. Choosing the level already selected does nothing,
// so the list does not jump; an unknown level leaves the selection alone.
void StoreView::SelectCurElement(int level) {
    if (!StoreComponent) return;
    if (currentItem && currentItem->level == level) return;
    auto goods = StoreComponent->GetGoodsByLevel(level);
    if (!goods) return;
    currentItem = goods;
    // The list opens on whole rows: the chosen snack's row, the cheaper row above it, and the next
    // row peeking in below. Centring a row in this short list would cut the rows on either side.
    if (scrollLoop) {
        const int line = (level - 1) / std::max(scrollLoop->lineCount, 1);
        scrollLoop->SetStartIndex(std::max(line - 1, 0));
    }
    UpdateCurElement();
}

// The path of a tapped card: it does not scroll, since the card is already in view.
void StoreView::SelectCurElement(std::shared_ptr<shop::Goods> goods) {
    if (!goods) return;
    currentItem = std::move(goods);
    UpdateCurElement();
}

void StoreView::UpdateCurElement() {
    if (!StoreComponent || !currentItem) return;
    const int lv = currentItem->level;
    // Choosing a new snack uses up its "new" mark. This comes before the loop, whose cards read
    // the flag again and drop their tags.
    if (StoreComponent->newElementFlag == lv) StoreComponent->newElementFlag = 0;
    if (parent) {
        for (engine::SceneObject* child : parent->Children()) {
            auto* item = child->GetComponent<StoreItemView>();
            if (!item) continue;
            item->SetSelect(item->elemt == currentItem);
            item->UpdateNewTagState();
        }
    }
    auto row = currentItem->Vo();
    if (!row) return;
    if (auto sprites = ui::SpriteConfig::Instance()) {
        sprites->SetSprite(*row, sprite.TryGet(), shadow.TryGet());
    }
    if (levelLab) levelLab->SetText(LevelCaption(lv));
    framework::TextConfig::SetSnacksTerm(nameLab.TryGet(), lv);
    if (charm) charm->value = std::max(row->CharmUp(), kLowestBar);
    if (earning) earning->value = std::max(row->EarningUp(), kLowestBar);

    // All four buttons are hidden first and at most one is shown again. Each branch that shows a
    // button also sets buyType, so OnClickBuy pays the way the visible button says.
    Show(diamondBtn, false);
    Show(coinBtn, false);
    Show(freeBtn, false);
    Show(guideBtn, false);
    const int goldTier = StoreComponent->MaxGlodCanBuyLevel;
    // Guiding overrides the tiers. Otherwise, with a gold limit of 10 and a diamond limit of 12,
    // level 10 is free while the offer lasts and costs coins after it, levels below 10 cost coins,
    // 11 and 12 cost diamonds, and 13 gets no button.
    if (Guiding()) {
        Show(guideBtn, true);
        buyType = BuyType::Guide;
    } else if (lv == goldTier && StoreComponent->CanBuyElementByFree()) {
        Show(freeBtn, true);
        buyType = BuyType::AdReward;
    } else if (lv > goldTier) {
        if (lv > StoreComponent->MaxDimondCanBuyLevel) return;
        if (diamondLab) diamondLab->SetText(std::to_string(row->sanckDemond()));
        Show(diamondBtn, true);
        buyType = BuyType::Dimond;
    } else {
        if (coinLab) {
            coinLab->SetText(framework::Extend::NumberToString(
                StoreComponent->GetGoodsPrice(*currentItem), false));
        }
        Show(coinBtn, true);
        buyType = BuyType::Glod;
    }
}

// The redraw afterwards picks up what the purchase may have changed, such as the price or the free
// offer; the same snack stays selected.
void StoreView::OnClickBuy() {
    if (!StoreComponent || !currentItem) return;
    StoreComponent->BuyElement(currentItem->level, buyType);
    UpdateView();
}

// ---- StoreItemView ----------------------------------------------------------------------------

void StoreItemView::Describe(engine::Type<StoreItemView>& type) {
    type.Base<ui::View>();
    type.Field("bg0", &StoreItemView::bg0);
    type.Field("bg1", &StoreItemView::bg1);
    type.Field("_name", &StoreItemView::_name);
    type.Field("level", &StoreItemView::level);
    type.Field("level2", &StoreItemView::level2);
    type.Field("cost", &StoreItemView::cost);
    type.Field("elementSprite", &StoreItemView::elementSprite);
    type.Field("eleShadow", &StoreItemView::eleShadow, engine::Optional);
    type.Field("tagSprite", &StoreItemView::tagSprite, engine::Optional);
    type.Field("icon", &StoreItemView::icon);
    type.Field("selectImage", &StoreItemView::selectImage);
    type.Field("redLine", &StoreItemView::redLine, engine::Optional);
    type.Field("freeTag", &StoreItemView::freeTag, engine::Optional);
    type.Field("newTag", &StoreItemView::newTag, engine::Optional);
    type.Field("buyTypeSprites", &StoreItemView::buyTypeSprites, engine::Optional);
    type.Inject(&StoreItemView::StoreComponent);
    type.Inject(&StoreItemView::TechnologyComponent);
}

// Called from the list's fill callback in StoreView. The owner is kept as a plain pointer for
// passing taps back, so it must outlive the card's use.
void StoreItemView::SetData(std::shared_ptr<shop::Goods> goods, StoreView* owner) {
    elemt = std::move(goods);
    storeView = owner;
    UpdateView();
}

void StoreItemView::UpdateView() {
    if (!elemt || !StoreComponent) return;
    const int lv = elemt->level;
    // A level above the diamond limit shows only the locked face with its caption; the rest of the
    // card is not filled in.
    if (lv > StoreComponent->MaxDimondCanBuyLevel) {
        if (level2) level2->SetText(LevelCaption(lv));
        Show(bg0, true);
        Show(bg1, false);
        return;
    }
    framework::TextConfig::SetSnacksTerm(_name.TryGet(), lv);
    auto sprites = ui::SpriteConfig::Instance();
    if (sprites && elementSprite) {
        auto picture = sprites->GetElementSprite(lv);
        elementSprite->SetSprite(picture);
        // Without a picture the image is switched off instead of staying on with no sprite.
        elementSprite->SetEnabled(picture != nullptr);
    }
    if (sprites && eleShadow) {
        auto picture = sprites->GetElementShadow(lv);
        eleShadow->SetSprite(picture);
        eleShadow->SetEnabled(picture != nullptr);
    }
    if (level) level->SetText(LevelCaption(lv));
    // The branches below only switch tags on, so tags left from an earlier filling must be cleared
    // here.
    Show(tagSprite, false);
    Show(redLine, false);
    Show(freeTag, false);

    // The same split by tier as in StoreView::UpdateCurElement; the two must change together, or a
    // card would show another way to pay than its buy button.
    const int goldTier = StoreComponent->MaxGlodCanBuyLevel;
    if (lv == goldTier && StoreComponent->CanBuyElementByFree()) {
        // The free snack still shows its coin price, struck by the red line. The check is off
        // because the player does not pay it, so its colour need not follow their money.
        SetPrice(cost.TryGet(), BuyType::Glod, StoreComponent->GetGoodsPrice(*elemt), false);
        SetBuyTypeIcon(icon.TryGet(), BuyType::Glod);
        Show(redLine, true);
        Show(freeTag, true);
    } else if (lv > goldTier) {
        SetPrice(cost.TryGet(), BuyType::Dimond, elemt->Vo()->sanckDemond(), true);
        SetBuyTypeIcon(icon.TryGet(), BuyType::Dimond);
    } else {
        auto badge =
            TechnologyComponent
                ? TechnologyComponent->GetCurTechnologyVo(vocabulary::TechnologyType::Discount)
                : nullptr;
        if (badge && tagSprite && sprites) {
            // The card wears the discount badge the player has earned.
            sprites->SetSprite(tagSprite.TryGet(), *badge);
            Show(tagSprite, true);
        }
        SetPrice(cost.TryGet(), BuyType::Glod, StoreComponent->GetGoodsPrice(*elemt), true);
        SetBuyTypeIcon(icon.TryGet(), BuyType::Glod);
    }
    Show(bg0, false);
    Show(bg1, true);
    UpdateNewTagState();
}

// An unchanged value returns at once, so refilling or redrawing the list does not start the scale
// tween again. Only bg1 grows, to 1.02 times its size.
void StoreItemView::SetSelect(bool value) {
    if (value == selected_) return;
    selected_ = value;
    if (selectImage) selectImage->SetEnabled(value);
    if (bg1) {
        engine::Tweens::Scale(bg1->Transform(), value ? kSelectedScale : 1.0f, kSelectSeconds);
    }
}

void StoreItemView::UpdateNewTagState() {
    // The flag holds the level of the new snack. Zero stands for none and matches no card, as
    // levels start at 1.
    Show(newTag, elemt && StoreComponent && StoreComponent->newElementFlag == elemt->level);
}

void StoreItemView::SetBuyTypeIcon(engine::Image* image, BuyType type) {
    // The buy type's number is the index into buyTypeSprites, so the sprites must be in enum
    // order. A missing entry leaves the icon as it was.
    const auto index = static_cast<size_t>(type);
    if (image && index < buyTypeSprites.size() && buyTypeSprites[index]) {
        image->SetSprite(buyTypeSprites[index]);
    }
}

void StoreItemView::OnPointerClick(engine::PointerEvent&) {
    if (!elemt || !StoreComponent || !storeView) return;
    // Locked cards ignore taps, so a snack past the diamond limit cannot be selected this way.
    if (elemt->level > StoreComponent->MaxDimondCanBuyLevel) return;
    storeView->SelectCurElement(elemt);
    // StoreView refreshes the tags only when its parent field is set; this call covers the tapped
    // card in either case.
    UpdateNewTagState();
}

// ---- StoreRewardItem and StoreFreeTag ---------------------------------------------------------

void StoreRewardItem::Describe(engine::Type<StoreRewardItem>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("lv_lab", &StoreRewardItem::lv_lab);
    type.Field("icon", &StoreRewardItem::icon);
    type.Field("shdow", &StoreRewardItem::shdow, engine::Optional);
    type.Inject(&StoreRewardItem::StoreComponent);
    type.Method("OnClickBuyBtn", &StoreRewardItem::OnClickBuyBtn);
}

void StoreRewardItem::OnEnable() {
    GameBehaviour::OnEnable();
    if (!StoreComponent) return;
    // Reads the gold tier each time the item is enabled, since that is the snack the free offer
    // gives.
    const int lv = StoreComponent->MaxGlodCanBuyLevel;
    framework::TextConfig::Instance().SetLevelText(lv_lab.TryGet(), lv);
    if (auto sprites = ui::SpriteConfig::Instance()) {
        sprites->SetElementSprite(lv, icon.TryGet(), shdow.TryGet());
    }
}

void StoreRewardItem::OnClickBuyBtn() {
    // The tier is read again at the press, and the AdReward type marks the purchase as the free
    // one.
    if (StoreComponent)
        StoreComponent->BuyElement(StoreComponent->MaxGlodCanBuyLevel, BuyType::AdReward);
}

void StoreFreeTag::Describe(engine::Type<StoreFreeTag>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("tagImage", &StoreFreeTag::tagImage);
    type.Field("newTag", &StoreFreeTag::newTag, engine::Optional);
    type.Inject(&StoreFreeTag::StoreComponent);
}

void StoreFreeTag::OnEnable() {
    GameBehaviour::OnEnable();
    // Stops any earlier routine before starting another, so enabling the tag again never leaves
    // two running. The state is polled because this class listens to no store event.
    StopRoutine(repeat_);
    repeat_ = DoRepet(
        [this] {
            UpdateState();
            return false;
        },
        0, kBadgeRefreshSeconds);
}

void StoreFreeTag::OnDisable() {
    // The routine's callback uses this object, so it is stopped before the base class disables it.
    StopRoutine(repeat_);
    GameBehaviour::OnDisable();
}

// The free badge wins over the "new" tag: with an offer open and a new snack waiting, only the
// free badge shows. Without a StoreComponent both are hidden.
void StoreFreeTag::UpdateState() {
    const bool free = StoreComponent && StoreComponent->CanBuyElementByFree();
    Show(tagImage, free);
    Show(newTag, !free && StoreComponent && StoreComponent->newElementFlag > 0);
}

void RegisterStoreTypes(engine::TypeRegistry& types) {
    types.Add<StoreView>("StoreView");
    types.Add<StoreItemView>("StoreItemView");
    types.Add<StoreRewardItem>("StoreRewardItem");
    types.Add<StoreFreeTag>("StoreFreeTag");
}

}  // namespace windows
