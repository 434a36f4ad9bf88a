// The player's own values: money (current and lifetime), diamonds, experience and level, the VIP
// flag, sound switches, rating flags and the time of the last frame. It pays and charges for the
// rest of the shop, turns each change into a game-state event, notices a new calendar day and
// schedules the reminder notifications when the game goes to the background.
#pragma once

#include "framework/model/Module.h"
#include "framework/property/Property.h"

#include "engine/core/BigInt.h"
#include "engine/time/DateTime.h"

#include <cstdint>

namespace shop {

class StateModel : public framework::Module {
public:
    static void Describe(engine::Type<StateModel>& type);

    void Init() override;
    void Update(float time) override;

    // Adds the amount, truncated, to the current and the lifetime money. NaN and infinities are
    // refused and logged.
    void AddMoney(double value);
    // Pays a price truncated to whole money; false with NoEnoughMoney when it cannot.
    bool MinusMoney(double value);
    // Pays diamonds; false with NoEnoughDiamond when there are too few.
    bool MinusDiamond(int64_t value);
    // Adds diamonds, holding at the largest count instead of wrapping.
    void AddDiamond(int64_t value);

    void CheckTime();
    void OnApplicationPause(bool isPause);
    void OnApplicationQuit();
    void RegisterOffLineRewardNotification(double hours, double value);
    // The next moment at which the local time of day is hours.
    static engine::DateTime GetNextDateAtHour(double hours);

    framework::Property<int> Level{1};
    framework::Property<int64_t> Diamond{0};
    framework::Property<double> Exp{0};
    framework::Property<bool> Vip{true};
    bool IsVipGiftGived = false;
    framework::Property<bool> IsMark{false};
    framework::Property<bool> IsMarkShowed{false};
    float BoxTimer = 0;
    engine::DateTime LastLeaveTime{kLargestDate};
    framework::Property<bool> bgmState{true};
    framework::Property<bool> clipState{true};
    framework::Property<engine::BigInt> CurrentMoney{engine::BigInt(0)};
    framework::Property<engine::BigInt> TotleMoney{engine::BigInt(0)};
    int ABID = 0;

    static constexpr int64_t kLargestDate = 3155378975999999999;
};

}  // namespace shop
