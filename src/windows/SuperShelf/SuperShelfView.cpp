/*
 * Sells or gives away the shelf buff and keeps Advance snacks off the shelves while that buff is
 * missing. The controller opens the window without data when a snack needs the buff, and with
 * itself as data when the buff has run out; the window only asks whether data is there. In both
 * cases the controller also queues an action on the UI manager. That action tests the buff again,
 * because the window may have granted it in the meantime, and then settles what stands on the
 * shelves.
 */
#include "windows/SuperShelf/SuperShelfView.h"

#include "shop/Fronts.h"
#include "shop/Tables.h"

#include "vocabulary/Events.h"

#include "engine/types/Fields.h"

namespace windows {

void SuperShelfView::Describe(engine::Type<SuperShelfView>& type) {
    type.Base<ui::UIWindow>();
    type.Field("diamond_lab", &SuperShelfView::diamond_lab, engine::Optional);
    type.Field("state1", &SuperShelfView::state1);
    type.Field("state2", &SuperShelfView::state2);
    type.Inject(&SuperShelfView::buffComponent);
    type.Inject(&SuperShelfView::stateModel);
    type.Inject(&SuperShelfView::rewardComponent);
    type.Inject(&SuperShelfView::shopComponent);
    type.Method("OnClickBuyBtn", &SuperShelfView::OnClickBuyBtn);
    type.Method("OnClickFreeBtn", &SuperShelfView::OnClickFreeBtn);
}

void SuperShelfView::OnShow() {
    UIWindow::OnShow();
    const bool afterDrop = !ViewData.has_value();
    state1->SetActive(afterDrop);
    state2->SetActive(!afterDrop);
    // Without a row for the buff the price label keeps its text, and OnClickBuyBtn returns at
    // once.
    cfg = shop::Tables::Row<GameConfig::BuffVauleCfg>(kSuperShelfBuff);
    if (diamond_lab && cfg) diamond_lab->SetText(std::to_string(cfg->BuffPrice()));
}

void SuperShelfView::AddBuffReward() {
    if (!rewardComponent) return;
    rewardComponent->AddReward(shop::RewardData::Make(vocabulary::RewardType::Buff, kSuperShelfBuff,
                                                      shop::RewardSource::SuperShelf));
}

// After the buff has ended the offer grants it twice: once at once and once as a reward.
void SuperShelfView::OnClickBuyBtn() {
    // MinusDiamond comes last in the test, so nothing is paid when the row or the model is
    // missing. If it fails, the window stays open.
    if (!cfg || !stateModel || !stateModel->MinusDiamond(cfg->BuffPrice())) return;
    if (ViewData.has_value() && buffComponent) buffComponent->AddBuff(kSuperShelfBuff);
    AddBuffReward();
    // Read before Close, so that the tracking call needs nothing from the window afterwards.
    const int price = cfg->BuffPrice();
    Close();
    shop::Track("DiamondUsed", {{"Type", "SuperShelf"}, {"Count", price}});
}

void SuperShelfView::OnClickFreeBtn() {
    // The free offer gives one reward after a drop and two after the buff has ended.
    if (ViewData.has_value()) AddBuffReward();
    AddBuffReward();
    Close();
}

void SuperShelfViewCtrl::Describe(engine::Type<SuperShelfViewCtrl>& type) {
    type.Base<ui::UIController>();
    type.Inject(&SuperShelfViewCtrl::buffComponent);
    type.Inject(&SuperShelfViewCtrl::shopComponent);
    type.Listen(vocabulary::GameEvent::NoSuperShelfBuff, &SuperShelfViewCtrl::NoSuperShelfBuff);
    type.Listen(vocabulary::BuffEvent::OnRemoveBuff, &SuperShelfViewCtrl::OnRemoveBuff);
}

void SuperShelfViewCtrl::OnStart() {
    UIController::OnStart();
    TakeOffElement();
}

bool SuperShelfViewCtrl::HasShelfBuff() const {
    return buffComponent && buffComponent->HasBuff(vocabulary::BuffType::AdvanceShelf);
}

void SuperShelfViewCtrl::TakeOffElement() {
    if (HasShelfBuff() || !shopComponent) return;
    // Cleared only past the guard: while the buff is held, the list of snacks to put back stays as
    // it is.
    elements.clear();
    for (const auto& snack : shopComponent->GetSellingElements()) {
        if (snack->quality() != vocabulary::QualityType::Advance) continue;
        shopComponent->TakeOffElement(snack);
        elements.push_back(snack);
    }
}

void SuperShelfViewCtrl::NoSuperShelfBuff(std::shared_ptr<shop::Element> element,
                                          std::shared_ptr<shop::ShelfSlot> shelfSlot) {
    ShowWindow(vocabulary::WindowType::SuperShelf);
    ui::UIManager* manager = ui::UIManager::Instance();
    if (!manager) return;
    // The queued action may outlive the controller, so it holds a Ref and tests it before use.
    engine::Ref<SuperShelfViewCtrl> self(this);
    manager->AddActionOnBackMainUI([self, element, shelfSlot] {
        if (!self) return;
        if (self->HasShelfBuff()) {
            if (self->shopComponent) self->shopComponent->DropElementToShelf(element, shelfSlot);
        } else {
            self->TakeOffElement();
        }
    });
}

void SuperShelfViewCtrl::OnRemoveBuff(std::shared_ptr<shop::BuffData> buff) {
    if (!buff || buff->BuffType() != vocabulary::BuffType::AdvanceShelf) return;
    // Must run before the action below is used, since it fills the list that the action puts back.
    // It takes snacks off only if HasBuff is already false when this event arrives.
    TakeOffElement();
    ShowWindow(vocabulary::WindowType::SuperShelf, this);
    ui::UIManager* manager = ui::UIManager::Instance();
    if (!manager) return;
    engine::Ref<SuperShelfViewCtrl> self(this);
    manager->AddActionOnBackMainUI([self] {
        if (!self || !self->HasShelfBuff() || !self->shopComponent) return;
        for (const auto& snack : self->elements) self->shopComponent->PutElementOnShelf(snack);
    });
}

}  // namespace windows
