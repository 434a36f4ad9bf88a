/*
 * Polls the remaining time of the speed buff in each frame and draws it as a bar, a clock and a
 * stopped tag. The buy buttons only pass the request to the reward component; no view is refreshed
 * by hand, since the next frame reads the new time.
 */
#include "windows/Charm/CharmView.h"

#include "shop/Tables.h"

#include "framework/core/TimeManager.h"

#include "vocabulary/Events.h"

#include "engine/types/Fields.h"

namespace windows {
namespace {

const engine::Color kRunning = engine::Color::FromBytes(0x54, 0xB8, 0x36);
const engine::Color kStopped = engine::Color::FromBytes(0xEB, 0x4B, 0x4B);

}  // namespace

void CharmView::Describe(engine::Type<CharmView>& type) {
    type.Base<ui::UIWindow>();
    type.Field("slider", &CharmView::slider, engine::Optional);
    type.Field("timeText", &CharmView::timeText, engine::Optional);
    type.Field("dimondText", &CharmView::dimondText, engine::Optional);
    type.Field("tagImg", &CharmView::tagImg, engine::Optional);
    type.Inject(&CharmView::rewardComponent);
    type.Inject(&CharmView::buffComponent);
    type.Method("OnClickDimondBuy", &CharmView::OnClickDimondBuy);
    type.Method("OnClickFreeBuy", &CharmView::OnClickFreeBuy);
}

void CharmView::OnCreate() {
    UIWindow::OnCreate();
    // Without the row maxTime keeps its default of 1, so the bar still has a divisor.
    if (auto row = shop::Tables::Row<GameConfig::BuffVauleCfg>(kCharmBuff)) {
        maxTime = static_cast<float>(row->BuffMaxTime());
    }
    if (dimondText) dimondText->SetText(std::to_string(shop::Tables::Basic().CharmPrice()));
}

void CharmView::OnFrame() {
    const float left = buffComponent
                           ? buffComponent->GetBuffTimeByType(vocabulary::BuffType::SpeedMultiplied)
                           : -1;
    // With maxTime 600 and 150 left the bar stands at 0.25. The test keeps a table value of 0 from
    // dividing by zero.
    if (slider) slider->value = maxTime > 0 ? left / maxTime : 0;
    if (!timeText) return;
    // Zero and the -1 of a missing buffComponent both count as stopped, which gives 00:00, the red
    // colour and the tag.
    const bool running = left > 0;
    timeText->SetText(running ? framework::TimeUtil::ToTimeString(left) : "00:00");
    timeText->SetColor(running ? kRunning : kStopped);
    if (tagImg) tagImg->SetEnabled(!running);
}

// The flag tells BuyCharm whether the charm is free: false here, true in OnClickFreeBuy.
void CharmView::OnClickDimondBuy() {
    if (rewardComponent) rewardComponent->BuyCharm(false);
}

void CharmView::OnClickFreeBuy() {
    if (rewardComponent) rewardComponent->BuyCharm(true);
}

}  // namespace windows
