// The queue of short announcements that the lantern bar scrolls across the main screen. Any part
// of the game may offer a message; the queue decides whether to take it, where it goes (priority
// messages in a block right after the one on display) and refreshes the rival's earnings when one
// is queued. It belongs to the run and is never saved.
#pragma once

#include "vocabulary/Enums.h"

#include "engine/core/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace shop {

class CompetitorComponent;
class ShopComponent;
class StoreComponent;
class UnLockComponent;

// The text arguments of a message; messages are the same only when they share one array.
using LanterInfo = std::shared_ptr<std::vector<std::string>>;

struct LanterMessage {
    vocabulary::LanterEvent lanterEvent = vocabulary::LanterEvent::NewGameStart;
    bool isCycle = false;
    bool isPriority = false;
    engine::Color color;
    LanterInfo info;

    bool operator==(const LanterMessage& other) const {
        return lanterEvent == other.lanterEvent && isCycle == other.isCycle &&
               isPriority == other.isPriority && color.r == other.color.r &&
               color.g == other.color.g && color.b == other.color.b && color.a == other.color.a &&
               info == other.info;
    }
};

class LanterData {
public:
    static constexpr engine::Color kRed{1, 0, 0, 1};
    static constexpr engine::Color kGreen{0, 1, 0, 1};

    static LanterData& instance();

    void AddData(vocabulary::LanterEvent lanterEvent, bool IsCycle, bool IsPriority,
                 engine::Color color, LanterInfo info);
    void AddData(const LanterMessage& message);
    bool CheckSameData(const LanterMessage& message) const;
    bool CheckLevelData(const LanterMessage& message) const;
    void HandleData(LanterMessage message);
    LanterMessage RivalIncomeMessage(LanterMessage message) const;
    static bool IsPriority(const LanterMessage& message) { return message.isPriority; }
    static bool IsCycle(const LanterMessage& message) { return message.isCycle; }
    void PriorityMessage(const LanterMessage& message);
    void ClearData(const LanterMessage& message);
    void ClearAllData() { LanterMessage_.clear(); }
    void RefreshData();

    const std::vector<LanterMessage>& Messages() const { return LanterMessage_; }

    // Bound by the lantern bar when it starts.
    std::shared_ptr<StoreComponent> storeComponent;
    std::shared_ptr<ShopComponent> shopComponent;
    std::shared_ptr<CompetitorComponent> competitorComponent;
    std::shared_ptr<UnLockComponent> unLockComponent;

private:
    std::vector<LanterMessage> LanterMessage_;
};

}  // namespace shop
