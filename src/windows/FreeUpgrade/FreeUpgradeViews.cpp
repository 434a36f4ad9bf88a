/*
 * Decides after a coin purchase whether to make an offer, then runs the window that makes it.
 * OnBuySnack filters purchases through CanFreeUpElementLv, restarts the spacing clock, and picks
 * the window by a random draw and UpgradeFits. The bought element travels to the window as
 * ViewData and stays in its element member until the button is used. Each window looks for that
 * element in the table slots before giving anything, and moves it out of the member so that a
 * later click finds nothing to give.
 */
#include "windows/FreeUpgrade/FreeUpgradeViews.h"

#include "ui/audio/AudioManager.h"
#include "ui/config/Configs.h"

#include "shop/Fronts.h"
#include "shop/Tables.h"
#include "shop/components/RewardComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/components/StoreComponent.h"
#include "shop/model/Element.h"

#include "framework/config/TextConfig.h"
#include "vocabulary/Events.h"

#include "engine/Runtime.h"
#include "engine/types/TypeRegistry.h"

namespace windows {
namespace {

using Clip = ui::AudioManager::Clip;

constexpr int kUpgradeLevels = 2;
constexpr int kLowestOfferLevel = 5;
constexpr int kHighestCreditLevel = 10;
constexpr double kSpacingCredit = 10;
constexpr float kUpgradeChance = 0.5f;
constexpr double kNoCloseSeconds = 0.5;
constexpr float kMergeSeconds = 1.2f;
constexpr int kSnacksInBox = 4;

// Offer spacing and close delay are both measured on this one clock, so last_time and time can be
// subtracted from it directly.
double EngineNow() { return engine::Runtime::Current().Clock().UnscaledNow(); }

// The cast succeeds only if the data holds exactly a shared_ptr to shop::Element. Anything else,
// an empty value included, gives null, which both OnShow methods take as no offer.
std::shared_ptr<shop::Element> ElementOf(const std::any& data) {
    if (const auto* element = std::any_cast<std::shared_ptr<shop::Element>>(&data)) return *element;
    return nullptr;
}

// An animator that is absent or has no controller is skipped, so the upgrade offer also works
// without its animations.
void PlayState(engine::Animator* animator, const char* state) {
    if (animator && animator->Controller()) animator->Play(state);
}

}  // namespace

// The credit is added to the elapsed time and the comparison is strict. With a spacing of 60, a
// level 8 snack bought 51 s after the last offer counts as 61 and passes, while at 50 s it counts
// as 60 and fails. A level 11 snack gets no credit and needs more than 60 s.
bool OfferAllowed(int level, double elapsed, double spacing, bool advertReady) {
    if (!advertReady || level < kLowestOfferLevel) return false;
    if (level <= kHighestCreditLevel) elapsed += kSpacingCredit;
    return elapsed > spacing;
}

// Both limits are inclusive. With a cap of 12 and 40 rows, level 10 fits because 10 + 2 reaches
// the cap exactly, and level 11 does not.
bool UpgradeFits(int level, int storeCap, int snackRows) {
    return level <= storeCap - kUpgradeLevels && level <= snackRows - kUpgradeLevels;
}

// ---- The controller ---------------------------------------------------------------------------

void FreeUpgradeViewCtrl::Describe(engine::Type<FreeUpgradeViewCtrl>& type) {
    type.Base<ui::UIController>();
    type.Inject(&FreeUpgradeViewCtrl::storeComponent);
    type.Listen(vocabulary::ShopEvent::OnBuySnack, &FreeUpgradeViewCtrl::OnBuySnack);
}

bool FreeUpgradeViewCtrl::CanFreeUpElementLv(const shop::Element& element) const {
    return OfferAllowed(element.Level(), EngineNow() - last_time,
                        shop::Tables::Basic().LevelUpSpacing(),
                        shop::Fronts::Adverts().IsInterstitialReady());
}

void FreeUpgradeViewCtrl::OnBuySnack(std::shared_ptr<shop::Element> element,
                                     vocabulary::BuyType buyType) {
    if (!element || buyType != vocabulary::BuyType::Glod || !CanFreeUpElementLv(*element)) return;
    // The spacing restarts when an offer is made, whether or not the player then takes it.
    last_time = EngineNow();
    const bool upgrade = engine::Runtime::Current().Rng().Value() >= kUpgradeChance;
    auto cap = storeComponent ? storeComponent->CurrentInfo() : nullptr;
    // The draw alone does not grant the upgrade: without store info, or too close to a limit, the
    // purchase falls through to the box of four. Every purchase that gets this far therefore opens
    // one of the two windows.
    if (upgrade && cap &&
        UpgradeFits(element->Level(), cap->MaxSnackLv(),
                    shop::Tables::Count<GameConfig::ElemtValueCfg>())) {
        ShowWindow(vocabulary::WindowType::FreeUpgrade, element);
    } else {
        ShowWindow(vocabulary::WindowType::FreeSnackx4, element);
    }
}

// ---- Two levels up ----------------------------------------------------------------------------

void FreeUpgradeView::Describe(engine::Type<FreeUpgradeView>& type) {
    type.Base<ui::UIWindow>();
    type.Field("freeBtn", &FreeUpgradeView::freeBtn);
    type.Field("origin", &FreeUpgradeView::origin);
    type.Field("target", &FreeUpgradeView::target);
    type.Field("name0", &FreeUpgradeView::name0);
    type.Field("name1", &FreeUpgradeView::name1);
    type.Field("lv0", &FreeUpgradeView::lv0);
    type.Field("lv1", &FreeUpgradeView::lv1);
    type.Field("diamond", &FreeUpgradeView::diamond);
    type.Field("container", &FreeUpgradeView::container, engine::Optional);
    type.Field("animator", &FreeUpgradeView::animator, engine::Optional);
    type.Inject(&FreeUpgradeView::StoreComponent);
    type.Inject(&FreeUpgradeView::ShopComponent);
}

void FreeUpgradeView::OnCreate() {
    UIWindow::OnCreate();
    if (freeBtn) freeBtn->onClick.AddListener([this] { OnClickBtn(); });
}

void FreeUpgradeView::OnEnable() {
    UIWindow::OnEnable();
    // Starts the half second in which Close does nothing.
    time = EngineNow();
}

void FreeUpgradeView::OnShow() {
    UIWindow::OnShow();
    element = ElementOf(ViewData);
    // Left true from an earlier showing, this flag would block both Close and the button.
    isAnim = false;
    // The base Close is called here because the override can refuse a call made so soon after
    // OnEnable, which would leave an empty offer on screen.
    if (!element) {
        // Nothing was bought: there is nothing to offer.
        DoAction([this] { UIWindow::Close(); }, 0);
        return;
    }
    if (freeBtn) freeBtn->Object().SetActive(true);
    const int level = element->Level();
    SetElementInfo(level, origin.TryGet(), name0.TryGet(), lv0.TryGet());
    SetElementInfo(level + kUpgradeLevels, target.TryGet(), name1.TryGet(), lv1.TryGet());
    auto next = shop::Tables::Row<GameConfig::ElemtValueCfg>(level + 1);
    if (diamond) diamond->SetText(std::to_string(next ? next->sanckDemond() : 0));
    PlayState(animator.TryGet(), "ElementLvUpAnim");
    ui::AudioManager::PlayClip(Clip::暴击, 1);
}

void FreeUpgradeView::SetElementInfo(int level, engine::Image* image, engine::Text* name,
                                     engine::Text* lv) {
    auto row = shop::Tables::Row<GameConfig::ElemtValueCfg>(level);
    // A level without a row leaves picture, name and label untouched.
    if (!row) return;
    if (auto sprites = ui::SpriteConfig::Instance())
        sprites->SetSprite(*row, image, ui::SpriteTarget{});
    framework::TextConfig::SetSnacksTerm(name, level);
    if (lv) lv->SetText("LV." + std::to_string(level));
}

// Ignores calls in the first half second after OnEnable and while the merge animation plays. Code
// in this class that must close regardless calls UIWindow::Close instead.
void FreeUpgradeView::Close() {
    if (EngineNow() - time < kNoCloseSeconds || isAnim) return;
    UIWindow::Close();
}

void FreeUpgradeView::OnClickBtn() {
    if (isAnim || !element) return;
    // The snack may have been merged, sold or binned while the advert played.
    if (!ShopComponent || !ShopComponent->FindTableSlotByElement(element)) {
        element = nullptr;
        UIWindow::Close();
        return;
    }
    StartSingleRoutine("Merge", Merge());
}

engine::Routine FreeUpgradeView::Merge() {
    isAnim = true;
    PlayState(animator.TryGet(), "mergeAnim");
    co_await engine::Wait(kMergeSeconds);
    isAnim = false;
    // The element moves to a local first, so the closing window no longer holds it and the
    // upgrade, which runs last, still has it. isAnim is already false by then, so the window is
    // not left locked.
    auto taken = std::move(element);
    element = nullptr;
    UIWindow::Close();
    if (StoreComponent && taken) StoreComponent->UpgradeElement(taken, true);
}

// ---- Four snacks ------------------------------------------------------------------------------

void FreeSnacksx4View::Describe(engine::Type<FreeSnacksx4View>& type) {
    type.Base<ui::UIWindow>();
    type.Field("freeBtn", &FreeSnacksx4View::freeBtn);
    type.Field("sprites", &FreeSnacksx4View::sprites);
    type.Field("lv_lab", &FreeSnacksx4View::lv_lab);
    type.Field("diamond", &FreeSnacksx4View::diamond);
    type.Inject(&FreeSnacksx4View::shopComponent);
    type.Inject(&FreeSnacksx4View::rewardComponent);
}

void FreeSnacksx4View::OnCreate() {
    UIWindow::OnCreate();
    if (freeBtn) freeBtn->onClick.AddListener([this] { TakeOffer(); });
}

void FreeSnacksx4View::TakeOffer() {
    auto taken = std::move(element);
    element = nullptr;
    // Gives once, and only for a snack that is still on the table.
    if (taken && shopComponent && rewardComponent && shopComponent->FindTableSlotByElement(taken)) {
        // The bought snack is taken off the table before the box is added, which makes this a
        // swap: one level 7 snack becomes four of level 7, a net gain of three.
        shopComponent->RemoveEle(taken);
        rewardComponent->AddReward(shop::BoxRewardData::Make(shop::RewardSource::FreeSnackX4,
                                                             taken->Level(), kSnacksInBox));
    }
    Close();
}

void FreeSnacksx4View::OnShow() {
    UIWindow::OnShow();
    element = ElementOf(ViewData);
    if (!element) {
        DoAction([this] { Close(); }, 0);
        return;
    }
    if (freeBtn) freeBtn->Object().SetActive(true);
    auto row = shop::Tables::Row<GameConfig::ElemtValueCfg>(element->Level());
    auto icons = ui::SpriteConfig::Instance();
    for (const auto& image : sprites) {
        if (row && icons && image) icons->SetSprite(*row, image.TryGet(), ui::SpriteTarget{});
    }
    // The figure covers the whole box: a row value of 3 gives 12. Without a row it shows 0.
    if (diamond) diamond->SetText(std::to_string(row ? row->sanckDemond() * kSnacksInBox : 0));
    framework::TextConfig::Instance().SetLevelText(lv_lab.TryGet(), element->Level());
    ui::AudioManager::PlayClip(Clip::暴击, 1);
}

void RegisterFreeUpgradeTypes(engine::TypeRegistry& types) {
    types.Add<FreeUpgradeViewCtrl>("FreeUpgradeViewCtrl");
    types.Add<FreeUpgradeView>("FreeUpgradeView");
    types.Add<FreeSnacksx4View>("FreeSnacksx4View");
}

}  // namespace windows
