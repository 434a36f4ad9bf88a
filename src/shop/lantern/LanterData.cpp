/*
 * Takes announcements through AddData, drops duplicates and level-up notices that do not apply,
 * then lets HandleData fill in the rival's total and place the message by priority. The front
 * entry counts as the one on display, so priority messages are inserted from index 1 on.
 * RefreshData empties the queue and offers the standing messages again.
 */
#include "shop/lantern/LanterData.h"

#include "shop/components/CompetitorComponent.h"
#include "shop/components/StoreComponent.h"
#include "shop/components/UnLockComponent.h"

#include "framework/util/Extend.h"

#include "engine/Runtime.h"

#include <algorithm>

namespace shop {
namespace {
using vocabulary::LanterEvent;

std::string RivalTotal(const CompetitorComponent* rivals) {
    auto rival = rivals ? rivals->GetCurCompetitor() : nullptr;
    return rival ? framework::Extend::NumberToString(rival->TotleEarning(), false) : std::string();
}
}  // namespace

LanterData& LanterData::instance() { return engine::Runtime::Current().Service<LanterData>(); }

void LanterData::AddData(LanterEvent lanterEvent, bool IsCycle, bool IsPriority,
                         engine::Color color, LanterInfo info) {
    AddData(LanterMessage{lanterEvent, IsCycle, IsPriority, color, std::move(info)});
}

void LanterData::AddData(const LanterMessage& message) {
    if (!CheckSameData(message) || !CheckLevelData(message)) return;
    HandleData(message);
}

bool LanterData::CheckSameData(const LanterMessage& message) const {
    // Flags and colour are ignored here, unlike in ClearData. Two messages of one event that both
    // have no array also count as the same.
    return std::none_of(LanterMessage_.begin(), LanterMessage_.end(), [&](const auto& queued) {
        return queued.lanterEvent == message.lanterEvent && queued.info == message.info;
    });
}

bool LanterData::CheckLevelData(const LanterMessage& message) const {
    if (message.lanterEvent != LanterEvent::ShopCanLevelUP) return true;
    return storeComponent && storeComponent->CanLevelUp() && storeComponent->IsUpgrading();
}

void LanterData::HandleData(LanterMessage message) {
    message = RivalIncomeMessage(std::move(message));
    if (IsPriority(message)) {
        PriorityMessage(message);
    } else {
        LanterMessage_.push_back(message);
    }
}

LanterMessage LanterData::RivalIncomeMessage(LanterMessage message) const {
    if (message.lanterEvent == LanterEvent::RivalIncome && shopComponent && message.info &&
        !message.info->empty()) {
        (*message.info)[0] = RivalTotal(competitorComponent.get());
    }
    return message;
}

void LanterData::PriorityMessage(const LanterMessage& message) {
    // From index 1 on, priority messages stand before the others. If the last one is priority, the
    // block reaches the end and appending keeps the order.
    if (LanterMessage_.size() <= 1 || IsPriority(LanterMessage_.back())) {
        LanterMessage_.push_back(message);
        return;
    }
    // Finds the end of the block: with [a, P1, b, c] a new P2 stops at index 2 and gives [a, P1,
    // P2, b, c], so earlier priority messages keep their turn.
    for (size_t i = 1; i < LanterMessage_.size(); ++i) {
        if (!IsPriority(LanterMessage_[i])) {
            LanterMessage_.insert(LanterMessage_.begin() + static_cast<long>(i), message);
            return;
        }
    }
}

void LanterData::ClearData(const LanterMessage& message) {
    auto at = std::find(LanterMessage_.begin(), LanterMessage_.end(), message);
    if (at != LanterMessage_.end()) LanterMessage_.erase(at);
}

void LanterData::RefreshData() {
    // The arrays below are new each time, so CheckSameData would not recognise the old entries;
    // without clearing, each refresh would queue another copy.
    ClearAllData();
    if (unLockComponent && unLockComponent->IsUnlock(vocabulary::UnlockType::ShopLevelUp)) {
        AddData(LanterEvent::ShopCanLevelUP, true, false, kRed,
                std::make_shared<std::vector<std::string>>(1));
    }
    AddData(LanterEvent::RivalIncome, true, false, kGreen,
            std::make_shared<std::vector<std::string>>(1, RivalTotal(competitorComponent.get())));
}

}  // namespace shop
