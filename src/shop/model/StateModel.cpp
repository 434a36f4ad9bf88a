/*
 * Keeps the player's balances in observable properties, so an assignment made in one method
 * reaches the listeners that Init attaches, which pass it on as a game-state event. Charges test
 * the balance first and report a shortage as a message, leaving the balance as it was. Update
 * compares the clock with LastLeaveTime and then overwrites it, so that field is both a saved time
 * and the marker for the day change. Going to the background reads the current room's components
 * to decide which reminders to schedule.
 */
#include "shop/model/StateModel.h"

#include "framework/save/Archive.h"

#include "shop/Fronts.h"
#include "shop/Tables.h"
#include "shop/components/RewardComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/components/SigninComponent.h"
#include "shop/model/GameModel.h"

#include "framework/core/TimeManager.h"
#include "framework/util/Extend.h"
#include "vocabulary/Events.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace shop {
namespace {

using vocabulary::GameEvent;
using vocabulary::GameStateEvent;
using vocabulary::MessageType;

constexpr const char* kTitle = "Hi, shopkeeper!";
constexpr const char* kTicker = "Ting Ting!!!";
constexpr double kReminderHours[] = {12, 17, 20};
constexpr double kDailyRewardHour = 22;
constexpr double kFreeSpinHour = 15;

// An empty result means the value was refused and already logged; callers return before they touch
// a balance.
std::optional<engine::BigInt> WholeMoney(double value) {
    auto whole = engine::BigInt::FromDouble(value);
    if (!whole) engine::Log::Error("A money amount of {} is not a number and was refused", value);
    return whole;
}

// Hours since midnight with a fraction: 17:30 gives 17.5, which compares directly with the hour
// constants above.
double HourOfDay(const engine::DateTime& t) { return (t - t.Date()).TotalHours(); }

}  // namespace

// The strings are the names used in the save and stand apart from the member names, as "vip" for
// Vip shows. Changing a string breaks the match with saves already written.
void StateModel::Describe(engine::Type<StateModel>& type) {
    type.Base<framework::Module>();
    type.Serialize("Level", &StateModel::Level);
    type.Serialize("Diamond", &StateModel::Diamond);
    type.Serialize("Exp", &StateModel::Exp);
    type.Serialize("vip", &StateModel::Vip);
    type.Serialize("IsVipGiftGived", &StateModel::IsVipGiftGived);
    type.Serialize("IsMark", &StateModel::IsMark);
    type.Serialize("IsMarkShowed", &StateModel::IsMarkShowed);
    type.Serialize("BoxTimer", &StateModel::BoxTimer);
    type.Serialize("LastLeaveTime", &StateModel::LastLeaveTime);
    type.Serialize("bgmState", &StateModel::bgmState);
    type.Serialize("clipState", &StateModel::clipState);
    type.Serialize("CurrentMoney", &StateModel::CurrentMoney);
    type.Serialize("TotleMoney", &StateModel::TotleMoney);
    type.Serialize("ABID", &StateModel::ABID);
}

void StateModel::Init() {
    Module::Init();
    // Starting money and diamonds are set only when no save was loaded; otherwise they would
    // overwrite the restored balance. This happens before the listeners below are attached, so
    // these first assignments raise no update events through them.
    if (!isLoadData) {
        engine::Log::Info("ABID--->{0}", ABID);
        CurrentMoney = engine::BigInt(Tables::Basic().InitialGold());
        Diamond = static_cast<int64_t>(Tables::Basic().InitialDiamonds());
    }
    Diamond.OnValueChange.Add([](const int64_t& old, const int64_t& now) {
        Dispatch(GameStateEvent::OnDiamondUpdate, {old, now});
    });
    Exp.OnValueChange.Add([](const double& old, const double& now) {
        Dispatch(GameStateEvent::OnExpUpdate, {old, now});
    });
    Vip.OnChange.Add([](const bool&) { Dispatch(GameStateEvent::OnVipChange); });
    CurrentMoney.OnChange.Add(
        [](const engine::BigInt&) { Dispatch(GameStateEvent::OnMoneyUpdate); });
    Level.OnChange.Add([](const int& level) { Dispatch(GameStateEvent::OnLevelUpdate, {level}); });
}

void StateModel::Update(float time) {
    Module::Update(time);
    CheckTime();
}

void StateModel::AddMoney(double value) {
    auto whole = WholeMoney(value);
    if (!whole) return;
    // Both totals rise by the same whole amount, 10 for a value of 10.9. MinusMoney lowers
    // CurrentMoney alone, so spending leaves TotleMoney as it was.
    CurrentMoney = CurrentMoney.Value() + *whole;
    TotleMoney = TotleMoney.Value() + *whole;
}

bool StateModel::MinusMoney(double value) {
    auto whole = WholeMoney(value);
    if (!whole) return false;
    // The truncated price is compared: a balance of 9 covers a price of 9.9, and 9 is taken.
    if (CurrentMoney.Value() < *whole) {
        Dispatch(GameEvent::GameMessage, {MessageType::NoEnoughMoney});
        return false;
    }
    CurrentMoney = CurrentMoney.Value() - *whole;
    return true;
}

bool StateModel::MinusDiamond(int64_t value) {
    // A negative price would pass the balance test below and then raise the balance, so it is
    // refused first.
    if (value < 0) {
        engine::Log::Error("A diamond price of {} was refused", value);
        return false;
    }
    if (Diamond < value) {
        Dispatch(GameEvent::GameMessage, {MessageType::NoEnoughDiamond});
        return false;
    }
    Diamond = Diamond - value;
    return true;
}

void StateModel::AddDiamond(int64_t value) {
    const int64_t most = std::numeric_limits<int64_t>::max();
    const int64_t now = Diamond;
    // The limit is tested by subtraction because now + value could overflow before it was
    // compared. The next branch holds the other end: 5 diamonds plus -8 gives 0.
    if (value > 0 && now > most - value) {
        Diamond = most;
    } else if (value < 0 && now + value < 0) {
        Diamond = int64_t{0};
    } else {
        Diamond = now + value;
    }
}

void StateModel::CheckTime() {
    const engine::DateTime now = framework::TimeManager::Now();
    // Day 364 to day 365 of one year fails the day test, and December 31 to January 1 fails the
    // year test. A clock set back within the same year still counts as the same day.
    const bool sameDay =
        LastLeaveTime.Year() >= now.Year() && LastLeaveTime.DayOfYear() >= now.DayOfYear();
    if (!sameDay) {
        // The flag is cleared before the event, so listeners already see the new day's state,
        // while LastLeaveTime still holds the previous time.
        IsMarkShowed = false;
        Dispatch(GameStateEvent::OnNewDay);
        engine::Log::Info("New Day!");
    }
    LastLeaveTime = now;
}

engine::DateTime StateModel::GetNextDateAtHour(double hours) {
    const engine::DateTime now = framework::TimeManager::Now();
    const double t = HourOfDay(now);
    // The result is strictly later than now. At 13:00, hour 17 gives today at 17:00 and hour 12
    // gives tomorrow at 12:00; at exactly 17:00, hour 17 gives tomorrow.
    if (hours > t) return now.AddSeconds((hours - t) * 3600.0);
    return now.Date().AddDays(1).AddSeconds(hours * 3600.0);
}

void StateModel::RegisterOffLineRewardNotification(double hours, double value) {
    const engine::DateTime at = GetNextDateAtHour(hours);
    const auto delay = static_cast<long long>((at - framework::TimeManager::Now()).TotalSeconds());
    // The value is an earning speed per second: four hours ahead at 2 per second promises 14400 *
    // 2 = 28800. The negated test below also drops NaN, and a shop that earns nothing gets no
    // reminder.
    const double amount = static_cast<double>(delay) * value;
    if (!(amount > 0)) return;
    Fronts::Notifications().RegisterScheduleNotification(
        delay,
        fmt::format("Hey, boss, the store has earned {0}. Please come back soon!",
                    framework::Extend::NumberToString(amount, false)),
        kTitle, kTicker);
}

void StateModel::OnApplicationPause(bool isPause) {
    INotifications& notify = Fronts::Notifications();
    // Runs on pause and on resume alike, so reminders from an earlier pause neither pile up nor
    // appear while the player is back.
    notify.ClearAllNotifications();
    notify.CancelAllNotifications();
    if (isPause) {
        // Without a current room the component pointers stay null, and the speed and spin count
        // fall back to 0.
        auto room = CurrentShop();
        auto shop = room ? room->GetComponent<ShopComponent>() : nullptr;
        const double speed = shop ? shop->GetOffLineEarningSpeed() : 0;
        for (double hours : kReminderHours) RegisterOffLineRewardNotification(hours, speed);

        const double hour = HourOfDay(framework::TimeManager::Now());
        const auto seconds = [](double atHour) {
            return static_cast<long long>(
                (GetNextDateAtHour(atHour) - framework::TimeManager::Now()).TotalSeconds());
        };
        auto signin = room ? room->GetComponent<SigninComponent>() : nullptr;
        // After 22:00 the next 22:00 is tomorrow, so the reminder is set even if today's sign-in
        // is done.
        if ((signin && signin->NeedSignin()) || hour > kDailyRewardHour) {
            notify.RegisterScheduleNotification(seconds(kDailyRewardHour),
                                                "Daily rewards are ready! Please come back soon!",
                                                kTitle, kTicker);
        }
        auto rewards = room ? room->GetComponent<RewardComponent>() : nullptr;
        const int spins = rewards ? rewards->LeftLotteryTimes : 0;
        if (spins > 0 || hour > kFreeSpinHour) {
            notify.RegisterScheduleNotification(
                seconds(kFreeSpinHour),
                fmt::format("Hi Boss! You've got {0} free spins, a lot of gifts are awaiting "
                            "you!,Please come back soon!",
                            spins),
                kTitle, kTicker);
        }
        notify.SetScheduleNotification();
    }
    Dispatch(GameStateEvent::OnApplicationPause, {isPause});
}

void StateModel::OnApplicationQuit() { Dispatch(GameStateEvent::OnApplicationQuit); }

}  // namespace shop
