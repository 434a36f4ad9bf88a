/*
 * Checks the queue of lantern messages, with its order, duplicates and conditions, and the model
 * that starts and records guide steps. The queue is reached through LanterData::instance() and not
 * through the shop, and it reads the store, shop and rival components from its own fields, which
 * the tests fill by hand. A message's text lives in a shared array that its producer keeps a
 * handle to, so the array's identity matters as much as its content.
 */
#include "ShopHarness.h"

#include "shop/lantern/LanterData.h"

#include <gtest/gtest.h>

using shop::LanterData;
using shop::LanterInfo;
using vocabulary::LanterEvent;

namespace {
// Allocates a new array on each call, so two calls with equal text still give two different
// identities.
LanterInfo Info(std::string text = "") {
    return std::make_shared<std::vector<std::string>>(1, std::move(text));
}
std::vector<LanterEvent> Events(const LanterData& queue) {
    std::vector<LanterEvent> events;
    for (const auto& message : queue.Messages()) events.push_back(message.lanterEvent);
    return events;
}
}  // namespace

TEST(LanternQueue, TheSameArrayQueuesOnceOtherArraysEachTime) {
    test::Shop shop;
    auto& queue = LanterData::instance();
    auto info = Info();
    // Five calls leave three messages: the repeated array is dropped, the new array with equal
    // text is kept, and the two null ones count as the same.
    queue.AddData(LanterEvent::SnackLevelUp, false, false, LanterData::kRed, info);
    queue.AddData(LanterEvent::SnackLevelUp, false, false, LanterData::kRed, info);
    queue.AddData(LanterEvent::SnackLevelUp, false, false, LanterData::kRed, Info());
    queue.AddData(LanterEvent::NewGameStart, false, false, LanterData::kRed, nullptr);
    queue.AddData(LanterEvent::NewGameStart, false, false, LanterData::kRed, nullptr);
    EXPECT_EQ(queue.Messages().size(), 3u);
    queue.ClearData(queue.Messages()[0]);
    EXPECT_EQ(queue.Messages().size(), 2u);
    EXPECT_EQ(queue.Messages()[0].info.get() == info.get(), false) << "the head went";
}

TEST(LanternQueue, PriorityMessagesFormABlockAfterTheOneOnDisplay) {
    test::Shop shop;
    auto& queue = LanterData::instance();
    auto add = [&](LanterEvent event, bool priority) {
        queue.AddData(event, false, priority, LanterData::kGreen, Info());
    };
    add(LanterEvent::SuperSnake, true);
    EXPECT_EQ(Events(queue), std::vector<LanterEvent>{LanterEvent::SuperSnake}) << "empty queue";
    queue.ClearAllData();
    add(LanterEvent::SnackLevelUp, false);   // A, on display
    add(LanterEvent::IncomeBuffEnd, false);  // B
    // P goes directly behind A, which is already showing and must not be displaced, and Q goes
    // behind P, so priority messages keep their own order: A B, A P B, A P Q B, A P Q B C.
    add(LanterEvent::DailyPaper_1, true);    // P
    add(LanterEvent::DailyPaper_2, true);    // Q
    add(LanterEvent::CoinsBuffEnd, false);   // C
    EXPECT_EQ(Events(queue),
              (std::vector<LanterEvent>{LanterEvent::SnackLevelUp, LanterEvent::DailyPaper_1,
                                        LanterEvent::DailyPaper_2, LanterEvent::IncomeBuffEnd,
                                        LanterEvent::CoinsBuffEnd}));
}

TEST(LanternQueue, StoreUpgradeNewsOnlyWhileAnUpgradeRunsAndRivalIncomeRefreshed) {
    // This table lifts the snack ceiling from 2 to 4 by a free 60 s upgrade, so one snack of level
    // 2 is enough to make the first store level ready for it.
    test::Shop shop(test::Tables{
        {"StoreLevelInfoCfg", "id,MaxSnackLv,LevelUpTime,Cost\n1,2,60,0\n2,4,60,0\n"}});
    auto& queue = LanterData::instance();
    auto& store = shop.Com<shop::StoreComponent>();
    queue.storeComponent = shop.Room().GetComponent<shop::StoreComponent>();
    shop.Place(2);
    ASSERT_TRUE(store.CanLevelUp());
    queue.AddData(LanterEvent::ShopCanLevelUP, true, false, LanterData::kRed, Info());
    EXPECT_TRUE(queue.Messages().empty()) << "no upgrade runs";
    ASSERT_TRUE(store.StartLevelUp());
    queue.AddData(LanterEvent::ShopCanLevelUP, true, false, LanterData::kRed, Info());
    EXPECT_EQ(queue.Messages().size(), 1u);

    auto info = Info("old");
    // With the shop and rival components unset the text cannot be computed, and the array must
    // come through unchanged.
    queue.AddData(LanterEvent::RivalIncome, true, false, LanterData::kGreen, info);
    EXPECT_EQ((*info)[0], "old") << "the bar has not bound the shop yet";
    queue.shopComponent = shop.Room().GetComponent<shop::ShopComponent>();
    queue.competitorComponent = shop.Room().GetComponent<shop::CompetitorComponent>();
    auto fresh = Info("old");
    queue.AddData(LanterEvent::RivalIncome, true, false, LanterData::kGreen, fresh);
    EXPECT_EQ((*fresh)[0], "1,000") << "the producer's array, changed in place";
}

TEST(GuideModel, StartsUnfinishedStepsAndRecordsEachOnce) {
    test::Shop shop;
    auto& guide = shop.Guide();
    using vocabulary::GuideEvent;
    using vocabulary::GuideStep;
    test::Heard<GuideEvent> heard;
    ASSERT_TRUE(guide.StartGuide(GuideStep::CharmGuide));
    EXPECT_TRUE(guide.IsGuiding);
    guide.SetCurrentIndex(1);
    ASSERT_TRUE(heard.Last(GuideEvent::OnGuideNext));
    EXPECT_EQ(engine::ArgAs<int>((*heard.Last(GuideEvent::OnGuideNext))[1]), 1);
    // Finishing twice records the name once but still fires OnGuideEnd each time, which is why two
    // ends stand against one start.
    guide.FinshGuide(GuideStep::CharmGuide);
    guide.FinshGuide(GuideStep::CharmGuide);
    EXPECT_EQ(guide.finished, std::vector<std::string>{"CharmGuide"});
    EXPECT_FALSE(guide.IsGuiding);
    EXPECT_EQ(guide.CurrentGuide, GuideStep::None);
    EXPECT_EQ(guide.CurrentIndex, -1);
    EXPECT_FALSE(guide.StartGuide(GuideStep::CharmGuide));
    EXPECT_EQ(heard.Count(GuideEvent::OnGuideStart), 1);
    EXPECT_EQ(heard.Count(GuideEvent::OnGuideEnd), 2);

    shop.Com<shop::StoreComponent>().BuyCount = 5;
    // This step was never started here; finishing it is enough for the reset.
    guide.FinshGuide(GuideStep::StartGuide);
    EXPECT_EQ(shop.Com<shop::StoreComponent>().BuyCount, 0) << "the first sequence resets it";
}
