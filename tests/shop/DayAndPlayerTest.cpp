/*
 * Runs a fresh shop through simulated frames, a settable device clock and pause calls, and checks
 * the length of days, the rules for money and diamonds, the calendar's new day and the scheduled
 * reminders. Two clocks matter: Tick feeds frame time to the game's day, while Device().Set moves
 * the calendar by which new days and reminders are judged. Listeners and Heard objects are created
 * before the step whose events they count.
 */
#include "ShopHarness.h"

#include "framework/core/GameSetting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using shop::GameModel;
using vocabulary::GameStateEvent;

TEST(DayClock, FirstDayIsTwoMinutesLaterDaysFollowTheTable) {
    test::Shop shop;
    int dayAtEnd = 0;
    float timeAtEnd = 0;
    test::Heard<GameModel::Event> days;
    framework::EventManager::Instance().GetDispatcher<GameModel::Event>().AddListener(
        framework::EventManager::KeyOf(GameModel::Event::OnDayEnd), [&](const engine::Args&) {
            // Both values are copied inside the event because they change right after it: the
            // listener sees day 1 and at least 120 s, while the model reads day 2 and 0 once Tick
            // returns.
            dayAtEnd = shop.Game().Day;
            timeAtEnd = shop.Game().Time;
            return std::any{};
        });
    // 479 frames of 0.25 s make 119.75 s, one frame short of 120. A quarter is exact in binary, so
    // no rounding error shifts the boundary.
    shop.Tick(0.25f, 479);
    EXPECT_EQ(days.Count(GameModel::Event::OnDayEnd), 0);
    shop.Tick(0.25f);
    ASSERT_EQ(days.Count(GameModel::Event::OnDayEnd), 1);
    EXPECT_EQ(dayAtEnd, 1) << "listeners see the old day";
    EXPECT_GE(timeAtEnd, 120.0f);
    EXPECT_EQ(shop.Game().Day, 2);
    EXPECT_EQ(shop.Game().Time, 0.0f);

    // While the day ends nothing in the shop moves, however long.
    const float box = shop.Table().BoxTimer();
    shop.Tick(0.25f, 400);
    EXPECT_EQ(shop.Table().BoxTimer(), box);
    EXPECT_FALSE(days.Count(GameModel::Event::OnDayStart));

    EXPECT_TRUE(shop.Game().NextDay());
    EXPECT_FALSE(shop.Game().NextDay()) << "only an ending day moves on";
    shop.Tick(0.25f);
    EXPECT_EQ(days.Count(GameModel::Event::OnDayStart), 1);
    EXPECT_EQ(shop.Table().BoxTimer(), box) << "the starting frame does not tick the world";
    // These frames make 299.75 s and the next one reaches 300; the frame that started the day adds
    // nothing to it.
    shop.Tick(0.25f, 4 * 300 - 1);
    EXPECT_EQ(days.Count(GameModel::Event::OnDayEnd), 1) << "day 2 lasts SecondPreDay";
    shop.Tick(0.25f);
    EXPECT_EQ(days.Count(GameModel::Event::OnDayEnd), 2);
}

TEST(DayClock, StandsStillWithTheTimeScaleAtZero) {
    test::Shop shop;
    framework::GameSetting::SetTimeScale(0);
    shop.Tick(0.25f, 100);
    EXPECT_EQ(shop.Game().Time, 0.0f);
    EXPECT_EQ(shop.Table().BoxTimer(), 10.0f);
}

TEST(PlayerMoney, TruncatesRefusesNonNumbersAndNeverLowersLifetimeMoney) {
    test::Shop shop;
    auto& state = shop.State();
    state.CurrentMoney = engine::BigInt(0);
    state.AddMoney(12.9);
    EXPECT_EQ(state.CurrentMoney.Value(), 12);
    EXPECT_EQ(state.TotleMoney.Value(), 12);
    test::Messages messages;
    // Comparing the raw 12.9 with the 12 coins held would refuse, so the price has to be truncated
    // before the comparison too.
    EXPECT_TRUE(state.MinusMoney(12.9)) << "12.9 costs 12";
    EXPECT_EQ(state.CurrentMoney.Value(), 0);
    EXPECT_FALSE(state.MinusMoney(1));
    EXPECT_TRUE(messages.Has(vocabulary::MessageType::NoEnoughMoney));
    EXPECT_EQ(state.TotleMoney.Value(), 12);
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        state.AddMoney(bad);
        EXPECT_FALSE(state.MinusMoney(bad));
    }
    EXPECT_EQ(state.TotleMoney.Value(), 12);
}

TEST(PlayerDiamonds, PayExactlyAndHoldAtTheLargestCount) {
    test::Shop shop;
    auto& state = shop.State();
    EXPECT_EQ(state.Diamond, 20) << "a new game's diamonds";
    test::Heard<GameStateEvent> heard;
    EXPECT_TRUE(state.MinusDiamond(20));
    EXPECT_EQ(state.Diamond, 0);
    ASSERT_TRUE(heard.Last(GameStateEvent::OnDiamondUpdate));
    EXPECT_EQ(engine::ArgAs<int64_t>((*heard.Last(GameStateEvent::OnDiamondUpdate))[0]), 20);
    EXPECT_FALSE(state.MinusDiamond(1));
    EXPECT_FALSE(state.MinusDiamond(-5)) << "a negative price would pay the player";
    // From 0 this lands exactly on the int64 maximum. Adding 10 more would overflow, so the
    // balance has to stay there.
    state.AddDiamond(std::numeric_limits<int64_t>::max());
    state.AddDiamond(10);
    EXPECT_EQ(state.Diamond, std::numeric_limits<int64_t>::max());
}

TEST(PlayerCalendar, ANewDayOnceOnTheFirstFrameAfterMidnight) {
    test::Shop shop;
    test::Heard<GameStateEvent> heard;
    shop.Tick(0.1f);
    EXPECT_EQ(heard.Count(GameStateEvent::OnNewDay), 0) << "a new game starts on its day";
    shop.State().IsMarkShowed = true;
    shop.Run().Device().Set(engine::DateTime(2027, 1, 4, 23, 59, 59));
    shop.Tick(0.1f);
    shop.Run().Device().Set(engine::DateTime(2027, 1, 5, 0, 0, 1));
    // Three frames on the new date give one event, so a day that has been announced must not be
    // announced again.
    shop.Tick(0.1f, 3);
    EXPECT_EQ(heard.Count(GameStateEvent::OnNewDay), 1);
    EXPECT_FALSE(shop.State().IsMarkShowed);
    shop.Run().Device().Set(engine::DateTime(2027, 12, 31, 12, 0, 0));
    shop.Tick(0.1f);
    // Day and month both fall back to 1 here, so a test for a larger day number would miss the
    // change. The count of 3 is 5 January, the jump to 31 December and this one.
    shop.Run().Device().Set(engine::DateTime(2028, 1, 1, 0, 0, 1));
    shop.Tick(0.1f);
    EXPECT_EQ(heard.Count(GameStateEvent::OnNewDay), 3) << "New Year is a new day too";
}

TEST(PlayerReminders, ScheduledForTheNextOfEachHour) {
    test::Shop shop;
    auto& table = shop.Table();
    auto snack = shop.Place(3);
    table.PutElementOnShelf(snack);
    // The delays lead to 12:00, 17:00 and 20:00: from 13:00 that is 23, 4 and 7 hours. At exactly
    // 12:00 the noon reminder is 24 hours away and not 0, so an hour that has just struck counts
    // as passed.
    const std::pair<engine::DateTime, std::vector<long long>> cases[] = {
        {engine::DateTime(2027, 1, 4, 13, 0, 0), {23 * 3600, 4 * 3600, 7 * 3600}},
        {engine::DateTime(2027, 1, 4, 12, 0, 0), {24 * 3600, 5 * 3600, 8 * 3600}},
    };
    for (const auto& [now, delays] : cases) {
        shop.Run().Device().Set(now);
        shop.State().OnApplicationPause(true);
        auto& scheduled = shop.Fronts().scheduled;
        ASSERT_GE(scheduled.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(scheduled[i].delaySeconds, delays[i]) << now.ToString() << " " << i;
            EXPECT_EQ(scheduled[i].title, "Hi, shopkeeper!");
        }
        EXPECT_NE(scheduled[0].content.find("Hey, boss, the store has earned"), std::string::npos);
        shop.State().OnApplicationPause(false);
        EXPECT_TRUE(scheduled.empty()) << "resuming cancels them";
    }
}

TEST(PlayerReminders, NoneForAnEmptyShopNoDailyOneBeforeTenAtNight) {
    test::Shop shop;
    shop.Com<shop::RewardComponent>().LeftLotteryTimes = 0;
    shop.Com<shop::SigninComponent>().IsSignined = true;
    shop.Run().Device().Set(engine::DateTime(2027, 1, 4, 14, 0, 0));
    shop.State().OnApplicationPause(true);
    EXPECT_TRUE(shop.Fronts().scheduled.empty()) << "no speed, no sign-in due, no spins";
    shop.Run().Device().Set(engine::DateTime(2027, 1, 4, 22, 30, 0));
    shop.State().OnApplicationPause(true);
    ASSERT_EQ(shop.Fronts().scheduled.size(), 2u);
    EXPECT_EQ(shop.Fronts().scheduled[0].content,
              "Daily rewards are ready! Please come back soon!");
    // Half past ten plus 23.5 hours is 22:00 the next day, since tonight's 22:00 is already over.
    EXPECT_EQ(shop.Fronts().scheduled[0].delaySeconds, 23 * 3600 + 1800);
}
