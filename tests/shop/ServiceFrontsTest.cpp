/*
 * Installs the real service fronts over a fake social SDK and checks that tracked events arrive in
 * order with their parameters and number types intact.
 */
#include "services/Fakes.h"

#include "shop/Fronts.h"
#include "shop/ServiceFronts.h"

#include <gtest/gtest.h>

#include <variant>

using services::AnalysisValue;

// Once the services answer for the shop, its events reach the social SDK with their types.
TEST(ServiceFronts, TextAndNumbersReachTheAnalyticsWithTheirTypes) {
    test::ServicesRun run;
    run.social->initialized = true;
    shop::InstallServiceFronts();
    // A plain 7 must arrive as int32 and 12LL as int64. std::get throws on the wrong alternative,
    // so widening one to the other would fail the test.
    shop::Track("SnackOutput", {{"Type", "SnackShop"}, {"Level", 7}, {"DiamondUsed", 12LL}});
    shop::Track("Fraction", {{"Value", 0.5}});
    shop::Track("TaskGiftGet");

    ASSERT_EQ(run.social->events.size(), 3u);
    const services::AnalysisParams& snack = run.social->events[0].second;
    ASSERT_EQ(snack.size(), 7u) << "the four common fields, then the shop's";
    // The common fields take indexes 0 to 3, so the event's own begin at 4, in the order given to
    // Track.
    EXPECT_EQ(snack[4], (std::pair<std::string, AnalysisValue>{"Type", "SnackShop"}));
    EXPECT_TRUE(std::holds_alternative<std::string>(snack[4].second.Value()));
    EXPECT_EQ(snack[5].first, "Level");
    EXPECT_EQ(std::get<int32_t>(snack[5].second.Value()), 7);
    EXPECT_EQ(std::get<int64_t>(snack[6].second.Value()), 12);
    EXPECT_EQ(std::get<double>(run.social->events[1].second.back().second.Value()), 0.5);
    EXPECT_EQ(run.social->events[2].first, "TaskGiftGet");
    EXPECT_EQ(run.social->events[2].second.size(), 4u) << "no parameters of its own";
}
