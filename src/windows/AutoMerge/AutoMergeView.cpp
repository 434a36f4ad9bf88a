/*
 * Offers one buff through two buttons that both add it and close the window. The diamond button
 * takes the price first; the price shown and the price charged come from the same table row.
 */
#include "windows/AutoMerge/AutoMergeView.h"

#include "shop/Fronts.h"
#include "shop/Tables.h"

#include "vocabulary/Events.h"

#include "engine/types/Fields.h"

namespace windows {

void AutoMergeView::Describe(engine::Type<AutoMergeView>& type) {
    type.Base<ui::UIWindow>();
    type.Field("priceText", &AutoMergeView::priceText, engine::Optional);
    type.Inject(&AutoMergeView::buffComponent);
    type.Inject(&AutoMergeView::stateModel);
    type.Method("OnClickADBtn", &AutoMergeView::OnClickADBtn);
    type.Method("OnClickDiamondBtn", &AutoMergeView::OnClickDiamondBtn);
}

void AutoMergeView::OnShow() {
    UIWindow::OnShow();
    auto row = shop::Tables::Row<GameConfig::BuffVauleCfg>(kAutoMergeBuff);
    if (priceText && row) priceText->SetText(std::to_string(row->BuffPrice()));
}

void AutoMergeView::OnClickADBtn() {
    if (buffComponent) buffComponent->AddBuff(kAutoMergeBuff);
    Close();
}

// The row is read again on the click, so this does not depend on OnShow having found it.
void AutoMergeView::OnClickDiamondBtn() {
    auto row = shop::Tables::Row<GameConfig::BuffVauleCfg>(kAutoMergeBuff);
    if (!row || !stateModel || !buffComponent) return;
    const int price = row->BuffPrice();
    // A refused payment leaves the window open, with no buff added and nothing tracked.
    if (!stateModel->MinusDiamond(price)) return;
    buffComponent->AddBuff(kAutoMergeBuff);
    Close();
    shop::Track("DiamondUsed", {{"Type", "AutoMerge"}, {"Count", price}});
}

}  // namespace windows
