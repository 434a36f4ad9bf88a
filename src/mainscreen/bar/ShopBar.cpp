/*
 * Fills the snack bar and turns taps on it into purchases. ShopBarView asks the store for its
 * goods and gives them to the cards through SetData; a card's UpdateView works out how its snack
 * can be had now and leaves the answer in buyType, which OnPointerClick later passes to the store.
 * Store and guide events lead back to the same redraw. The looping list reuses cards, so a redraw
 * has to undo whatever the former snack left showing. QuickBuyItem stands apart from the list and
 * deals with one level, taken from the box table.
 */
#include "mainscreen/bar/ShopBar.h"

#include "engine/types/Fields.h"

#include "ui/config/Configs.h"
#include "ui/window/UIManager.h"

#include "shop/Tables.h"

#include "framework/config/TextConfig.h"
#include "framework/identity/IdentityManager.h"
#include "framework/queue/TaskQueueManager.h"
#include "framework/util/Extend.h"

#include "vocabulary/Events.h"
#include "vocabulary/ScreenState.h"

namespace mainscreen {
namespace {

using vocabulary::BuyType;
using vocabulary::GuideStep;

// The card that costs nothing while StartGuide is the current guide step.
constexpr int kGuideFreeLevel = 2;
// The pointing finger shows while BuyCount is below this, so at 0 and 1 but no longer at 2.
constexpr int kFingerPurchases = 2;

void Show(const engine::Ref<engine::SceneObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
// For texts, images and other components: switches the object they sit on, not just the component.
// A SceneObject reference fits both overloads, and the plain function above wins over the
// template.
template <class G>
void Show(const engine::Ref<G>& graphic, bool on) {
    if (graphic) graphic->Object().SetActive(on);
}

// A card the looping list moves to another snack gives up the old snack's name, unless another
// card has taken that name meanwhile; otherwise the guide would point at the wrong card.
void ForgetIdentity(engine::SceneObject& obj, const std::string& key) {
    auto& identities = framework::IdentityManager::Instance();
    if (identities.GetHandler(key).obj.TryGet() == &obj) identities.DereigsterIdentity(key);
}

}  // namespace

void ShopBarView::Describe(engine::Type<ShopBarView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("scrollLoop", &ShopBarView::scrollLoop);
    type.Field("itemPrefab", &ShopBarView::itemPrefab);
    type.Field("effectObj", &ShopBarView::effectObj, engine::Optional);
    type.Inject(&ShopBarView::StoreComponent);
    type.Inject(&ShopBarView::shopComponent);
    type.Listen(vocabulary::ShopEvent::OnLastFreeTimeChange, &ShopBarView::UpdateView);
    type.Listen(vocabulary::ShopEvent::OnShopListUpdate, &ShopBarView::UpdateView);
    type.Listen(vocabulary::ShopEvent::OnShopLevelUp, &ShopBarView::UpdateView);
    // A second handler for the same event: UpdateView rebuilds the list, while this one queues the
    // effect.
    type.Listen(vocabulary::ShopEvent::OnShopLevelUp, &ShopBarView::OnShopLevelUp);
}

void ShopBarView::OnEnable() {
    GameBehaviour::OnEnable();
    UpdateView();
}

void ShopBarView::UpdateView() {
    if (!StoreComponent || !scrollLoop || !itemPrefab) return;
    auto goods = StoreComponent->GetSellingGoods();
    // The builder holds its own copy of the goods, so it remains usable after UpdateView returns
    // and the list scrolls a card to another index.
    scrollLoop->InitChilds(static_cast<int>(goods.size()), itemPrefab.TryGet(),
                           [goods](int index, engine::SceneObject& item) {
                               if (auto* view = item.GetComponent<ShopBarItem>())
                                   view->SetData(goods[index]);
                           });
    // Centres the list on the dearest snack that money can buy. With goods of levels 1 to 8 and
    // MaxGlodCanBuyLevel 5 the index is 4; if no card has that level, -1 is passed on.
    int middle = -1;
    for (size_t i = 0; i < goods.size(); ++i) {
        if (goods[i]->level == StoreComponent->MaxGlodCanBuyLevel) {
            middle = static_cast<int>(i);
            break;
        }
    }
    scrollLoop->SetMiddleIndex(middle);
}

void ShopBarView::OnShopLevelUp() {
    if (!effectObj) return;
    // The queued step may run after this view is gone, so it captures a reference to the effect
    // instead of this and checks it again.
    engine::Ref<engine::SceneObject> effect = effectObj;
    framework::TaskQueueManager::Instance().Enqueue(
        "ShopBarEffect",
        [effect] {
            if (effect) effect->SetActive(true);
        },
        0);
}

void ShopBarItem::Describe(engine::Type<ShopBarItem>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("contentObj", &ShopBarItem::contentObj);
    type.Field("level", &ShopBarItem::level);
    type.Field("cost", &ShopBarItem::cost);
    type.Field("freeTag_lab", &ShopBarItem::freeTag_lab);
    type.Field("freeCost_lab", &ShopBarItem::freeCost_lab);
    type.Field("elementSprite", &ShopBarItem::elementSprite);
    type.Field("eleShadow", &ShopBarItem::eleShadow, engine::Optional);
    type.Field("tagSprite", &ShopBarItem::tagSprite, engine::Optional);
    type.Field("buyType_image", &ShopBarItem::buyType_image);
    type.Field("redLine", &ShopBarItem::redLine, engine::Optional);
    type.Field("bg_img", &ShopBarItem::bg_img);
    type.Field("buyTypeSprites", &ShopBarItem::buyTypeSprites, engine::Optional);
    type.Field("bgSprites", &ShopBarItem::bgSprites);
    type.Field("unLockDes", &ShopBarItem::unLockDes);
    type.Field("lockObj", &ShopBarItem::lockObj, engine::Optional);
    type.Field("finger_obj", &ShopBarItem::finger_obj, engine::Optional);
    type.Inject(&ShopBarItem::stateModel);
    type.Inject(&ShopBarItem::StoreComponent);
    type.Inject(&ShopBarItem::TechnologyComponent);
    type.Inject(&ShopBarItem::GuideModel);
    type.Listen(vocabulary::GuideEvent::OnGuideStart, &ShopBarItem::UpdateView, -1);
    type.Listen(vocabulary::GuideEvent::OnGuideEnd, &ShopBarItem::UpdateView, -1);
    type.Listen(vocabulary::ShopEvent::OnBuySnack, &ShopBarItem::OnBuyGoods);
}

void ShopBarItem::SetData(std::shared_ptr<shop::Goods> goods) {
    // The old name is built from the old level, so it must be given up before elemt is replaced.
    // The new name is registered after the redraw. With null goods UpdateView returns at once, and
    // the card keeps its look but has no name.
    if (elemt) ForgetIdentity(Object(), IdentityOf(elemt->level));
    elemt = std::move(goods);
    UpdateView();
    if (elemt)
        framework::IdentityManager::Instance().ReigsterIdentity(IdentityOf(elemt->level),
                                                                &Object());
}

void ShopBarItem::OnBuyGoods() { UpdateView(); }

// Relies on UpdateView having checked StoreComponent. contentObj is hidden here and shown again at
// the end of a normal redraw.
void ShopBarItem::ShowLocked(int snackLevel) {
    Show(contentObj, false);
    Show(finger_obj, false);
    Show(lockObj, true);
    auto needed = StoreComponent->GetShopLevelInfoBySnackLv(snackLevel);
    // The card can be locked although the store level is already high enough, or the level may
    // have no entry. In both cases there is no store level to ask for, so the padlock stands
    // without text.
    if (!needed || StoreComponent->CurShopLevel() >= needed->Level()) {
        Show(unLockDes, false);
        return;
    }
    Show(unLockDes, true);
    framework::TextConfig::SetTextTerm(unLockDes.TryGet(), "UI/NeedStoreLv",
                                       {"level", std::to_string(needed->Level())});
}

void ShopBarItem::ShowBuyType(BuyType type) {
    // Stored before the image is checked, because a tap needs the type even on a card without the
    // icon.
    buyType = type;
    if (!buyType_image) return;
    const auto index = static_cast<size_t>(type);
    // The enum's value is the index into the card's own sprites. If that list is too short, the
    // shared sprite configuration is asked for the same number.
    if (index < buyTypeSprites.size()) {
        buyType_image->SetSprite(buyTypeSprites[index]);
    } else if (auto sprites = ui::SpriteConfig::Instance()) {
        sprites->SetSprite(buyType_image.TryGet(), static_cast<int>(type));
    }
}

void ShopBarItem::UpdateView() {
    if (!elemt || !StoreComponent) return;
    const int L = elemt->level;
    // The store's two limits divide the cards. With MaxGlodCanBuyLevel 5 and MaxDimondCanBuyLevel
    // 8, level 5 costs money, 7 costs diamonds and 9 is locked. This test comes first, so even the
    // guide's free card must lie within the diamond limit.
    if (L > StoreComponent->MaxDimondCanBuyLevel) {
        ShowLocked(L);
        return;
    }
    Show(unLockDes, false);
    Show(lockObj, false);
    auto row = elemt->Vo();
    if (auto sprites = ui::SpriteConfig::Instance(); sprites && row)
        sprites->SetSprite(*row, elementSprite.TryGet(), eleShadow.TryGet());
    if (level) level->SetText("LV." + std::to_string(row ? row->id() : L));
    // Parts that belong to one way of buying are cleared here, and the branches below turn on what
    // they need. A part left out of this reset would linger when the card is reused.
    Show(tagSprite, false);
    Show(redLine, false);
    Show(freeTag_lab, false);
    Show(freeCost_lab, false);
    Show(cost, false);
    Show(buyType_image, true);
    auto background = [this](size_t i) {
        if (bg_img && i < bgSprites.size()) bg_img->SetSprite(bgSprites[i]);
    };
    background(0);

    // The order of the branches decides between offers: the guide's free snack beats the advert,
    // and the advert beats diamonds and money.
    const bool guideStep = GuideModel && GuideModel->CurrentGuide == GuideStep::StartGuide;
    if (guideStep && L == kGuideFreeLevel) {
        Show(freeCost_lab, true);
        background(1);
        Show(buyType_image, false);
        Show(freeTag_lab, true);
        // Set directly, not through ShowBuyType, since the icon has just been hidden and needs no
        // sprite.
        buyType = BuyType::Guide;
    } else if (L == StoreComponent->VideoRewardLevel() && StoreComponent->CanBuyElementByFree()) {
        Show(freeCost_lab, true);
        background(1);
        ShowBuyType(BuyType::AdReward);
        Show(freeTag_lab, true);
    } else if (L > StoreComponent->MaxGlodCanBuyLevel) {
        Show(cost, true);
        if (cost && row) cost->SetValue(BuyType::Dimond, row->sanckDemond(), true);
        ShowBuyType(BuyType::Dimond);
    } else {
        // Levels up to the money limit end here. The discount tag's sprite is loaded by the name
        // in the store's current discount row, and the price comes from GetGoodsPrice, not
        // straight from the snack's row.
        auto info = StoreComponent->CurrentInfo();
        if (tagSprite && info && info->DiscountVo) {
            Show(tagSprite, true);
            tagSprite->SetSprite(
                ui::SpriteConfig::Load("Sprites/Technology/" + info->DiscountVo->TagName()));
        }
        Show(cost, true);
        if (cost) cost->SetValue(BuyType::Glod, StoreComponent->GetGoodsPrice(*elemt), true);
        ShowBuyType(BuyType::Glod);
    }
    Show(contentObj, true);
    Show(finger_obj, L == 1 && StoreComponent->BuyCount < kFingerPurchases);
}

void ShopBarItem::OnPointerClick(engine::PointerEvent&) {
    if (!elemt || !StoreComponent) return;
    // The limit is tested again because a locked card leaves UpdateView before buyType is set, so
    // buyType may still belong to the snack the card showed before.
    if (elemt->level <= StoreComponent->MaxDimondCanBuyLevel)
        StoreComponent->BuyElement(elemt->level, buyType);
}

void QuickBuyItem::Describe(engine::Type<QuickBuyItem>& type) {
    type.Base<ui::View>();
    type.Field("price", &QuickBuyItem::price);
    type.Field("level", &QuickBuyItem::level);
    type.Field("sncakImage", &QuickBuyItem::sncakImage);
    type.Inject(&QuickBuyItem::StoreComponent);
    type.Inject(&QuickBuyItem::ShopComponent);
    type.Listen(vocabulary::ShopEvent::OnShopLevelUp, &QuickBuyItem::UpdateView);
    type.Listen(vocabulary::ShopEvent::OnBuySnack, &QuickBuyItem::UpdateView);
    type.Listen(vocabulary::GameEvent::OnElementMaxLevelUpdate, &QuickBuyItem::UpdateView);
    type.Listen(std::string(vocabulary::NamedEvent::QuickBuyGuideEvent),
                &QuickBuyItem::QuickBuyFail, -10);
    type.Method("OnClickBuy", &QuickBuyItem::OnClickBuy);
}

void QuickBuyItem::OnStart() {
    View::OnStart();
    UpdateView();
}

int QuickBuyItem::QuickLevel() const {
    // The best snack level ever reached is the key into the box table, and that row names the
    // level to sell. A missing component or row gives 0.
    if (!ShopComponent) return 0;
    auto box = shop::Tables::Row<GameConfig::BoxValueCfg>(ShopComponent->SnackLevelRecord.Value());
    return box ? box->QuickBuy() : 0;
}

void QuickBuyItem::UpdateView() {
    if (!StoreComponent) return;
    const int q = QuickLevel();
    auto goods = StoreComponent->GetGoodsByLevel(q);
    // If the store has no goods for the level, the old price stays, while the level text and the
    // picture are still updated.
    if (price && goods)
        price->SetText(
            "$" + framework::Extend::NumberToString(StoreComponent->GetGoodsPrice(*goods), false));
    if (level) level->SetText(framework::TextConfig::GetLevelString(q));
    if (auto sprites = ui::SpriteConfig::Instance(); sprites && sncakImage)
        sprites->SetElementSprite(q, sncakImage.TryGet(), {});
}

void QuickBuyItem::OnClickBuy() {
    // No level is passed: the store picks it on its own, and the level shown here comes from
    // QuickLevel.
    if (StoreComponent) StoreComponent->QuickBuy();
}

// Takes the player to the store window instead, with the quick-buy snack selected. While a guide
// is running nothing opens, so the lesson is not covered.
void QuickBuyItem::QuickBuyFail() {
    if (vocabulary::ScreenState::Current().guiding) return;
    ui::UIManager* manager = ui::UIManager::Instance();
    if (!manager) return;
    auto* store = dynamic_cast<ui::UIPanel*>(manager->ShowView(vocabulary::WindowType::Store));
    if (!store) return;
    store->SetChildPanel(std::string("StoreView"));
    // The message goes by method name, so this file needs no knowledge of the panel's class. The
    // level is worked out at this moment, not taken from the label.
    if (engine::SceneObject* panel = store->GetPanel("StoreView"))
        panel->SendMessage("SelectCurElement", {QuickLevel()});
}

}  // namespace mainscreen
