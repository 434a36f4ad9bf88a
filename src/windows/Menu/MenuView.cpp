/*
 * Decides which menu tabs may open by asking the unlock component about the lottery and the time
 * machine.
 */
#include "windows/Menu/MenuView.h"

#include "vocabulary/Events.h"

namespace windows {
namespace {

constexpr int kLotteryTab = 0;
constexpr int kBoostsTab = 1;

}  // namespace

void MenuView::Describe(engine::Type<MenuView>& type) {
    type.Base<ui::UIPanel>();
    type.Inject(&MenuView::stateModel);
    type.Inject(&MenuView::unLockComponent);
}

bool MenuView::IsChildOpen(int index) const {
    // Without an unlock component both gated tabs stay closed; every other index is open.
    const auto unlocked = [this](vocabulary::UnlockType unlock) {
        return unLockComponent && unLockComponent->IsUnlock(unlock);
    };
    if (index == kLotteryTab) return unlocked(vocabulary::UnlockType::Lottery);
    if (index == kBoostsTab) return unlocked(vocabulary::UnlockType::TimeMachine);
    return true;
}

}  // namespace windows
