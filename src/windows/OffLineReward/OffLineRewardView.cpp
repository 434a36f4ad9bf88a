/*
 * Shows the pending offline earnings and collects them through the reward component, by video or
 * for diamonds. The controller opens the window on the offline reward event, unless nothing is
 * pending or the guide is running.
 */
#include "windows/OffLineReward/OffLineRewardView.h"

#include "engine/types/Fields.h"

#include "framework/util/Extend.h"

#include "vocabulary/ScreenState.h"

namespace windows {

void OffLineRewardView::Describe(engine::Type<OffLineRewardView>& type) {
    type.Base<ui::UIWindow>();
    type.Field("reward", &OffLineRewardView::reward);
    type.Field("diamondPrice", &OffLineRewardView::diamondPrice, engine::Optional);
    type.Inject(&OffLineRewardView::shopComponent);
    type.Inject(&OffLineRewardView::rewardComponent);
    type.Method("OnClickFreeBuy", &OffLineRewardView::OnClickFreeBuy);
    type.Method("OnClickDiamondBuy", &OffLineRewardView::OnClickDiamondBuy);
}

// Without a reward component the amount reads as zero; the price text is optional and skipped when
// unset.
void OffLineRewardView::RefreshView() {
    UIWindow::RefreshView();
    const double pending = rewardComponent ? rewardComponent->OffLineReward.Value() : 0.0;
    reward->SetText("+  " + framework::Extend::NumberToString(pending, false));
    if (diamondPrice)
        diamondPrice->SetText(std::to_string(shop::RewardComponent::kOfflineDiamondPrice));
}

// Only passes the chosen kind to GetOfflineReward; the window closes whatever comes of it.
void OffLineRewardView::OnClickFreeBuy() {
    if (rewardComponent) rewardComponent->GetOfflineReward(shop::OffLineRewardType::FreeVideo);
    Close();
}

void OffLineRewardView::OnClickDiamondBuy() {
    if (rewardComponent) rewardComponent->GetOfflineReward(shop::OffLineRewardType::Diamond);
    Close();
}

void OffLineRewardViewCtrl::Describe(engine::Type<OffLineRewardViewCtrl>& type) {
    type.Base<ui::UIController>();
    type.Inject(&OffLineRewardViewCtrl::rewardComponent);
    type.Listen(vocabulary::GameStateEvent::OnOffLineReward,
                &OffLineRewardViewCtrl::OnOffLineReward);
}

// Returning early only leaves the window shut: the pending amount is read here, not cleared.
void OffLineRewardViewCtrl::OnOffLineReward() {
    if (!rewardComponent || !(rewardComponent->OffLineReward.Value() > 0)) return;
    if (vocabulary::ScreenState::Current().guiding) return;
    ShowWindow(vocabulary::WindowType::OffLineReward);
}

}  // namespace windows
