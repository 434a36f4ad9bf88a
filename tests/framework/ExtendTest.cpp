#include "Harness.h"

#include "framework/core/GameSetting.h"
#include "framework/util/Extend.h"

#include "AllocationCount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace framework;

TEST(NumberToString, ShortensOnlyAboveEachThousand) {
    const std::pair<double, std::string_view> cases[] = {
        {0, "0.00"},        {5, "5.00"},       {999, "999"},     {999.999, "1,000"},
        {1000, "1,000"},    {1000.5, "1.00K"}, {1500, "1.50K"},  {12340, "12.3K"},
        {999999, "1,000K"}, {1.5e6, "1.50M"},  {1e18, "1,000T"}, {2e18, "2.00Aa"},
        {2e21, "2.00Ab"},   {2e93, "2.00Az"},  {2e96, "2.00Ba"}};
    for (auto [value, text] : cases) EXPECT_EQ(Extend::NumberToString(value, false), text) << value;
    EXPECT_EQ(Extend::NumberToString(-1500, true), "-1.50K");
    EXPECT_EQ(Extend::NumberToString(-1500, false), "1.50K");
    EXPECT_EQ(Extend::NumberToString(0, true), "+0.00");
}

TEST(NumberToString, AShortTextNeedsNoHeap) {
    // A rolling money counter formats every frame; its texts are short enough to live inline.
    if (!alloc::Counting()) GTEST_SKIP() << "allocations are counted only without the sanitiser";
    for (double value : {11.8e9, 0.5, 123456.789, 2e21}) {
        const uint64_t before = alloc::Count();
        const std::string text = Extend::NumberToString(value, false);
        EXPECT_EQ(alloc::Count(), before) << text;
    }
}

TEST(NumberToString, AHalfInTheLastPlaceRoundsUp) {
    // Ties that binary rounding would send down, and values a hair below a half that the
    // fifteen-digit reading sends up.
    const std::pair<double, std::string_view> cases[] = {
        {2125, "2.13K"},  {12350, "12.4K"}, {100.5, "101"},  {1.005, "1.01"},
        {9.995, "10.00"}, {999.5, "1,000"}, {0.004, "0.00"}, {123456.5e3, "123M"}};
    for (auto [value, text] : cases) EXPECT_EQ(Extend::NumberToString(value, false), text) << value;
    EXPECT_EQ(Extend::NumberToString(engine::BigInt(2125), false), "2.13K");
    EXPECT_EQ(Extend::RateToString(0.285f), "29%");
    EXPECT_EQ(Extend::RateToString(0.125f), "13%");
}

TEST(NumberToString, EndsWithASensibleTextForEveryDouble) {
    EXPECT_EQ(Extend::NumberToString(std::numeric_limits<double>::infinity(), true), "+∞");
    EXPECT_EQ(Extend::NumberToString(std::nan(""), false), "?");
    std::string huge = Extend::NumberToString(std::numeric_limits<double>::max(), false);
    EXPECT_FALSE(huge.empty());
    EXPECT_EQ(Extend::NumberToString(1e300, false), "1,000Dp");
}

TEST(NumberToString, BigIntegersStopOneDivisionEarlierAtAnExactThousand) {
    EXPECT_EQ(Extend::NumberToString(engine::BigInt(1000999), false), "1,001K");
    EXPECT_EQ(Extend::NumberToString(1000999.0, false), "1.00M");
    EXPECT_EQ(Extend::NumberToString(engine::BigInt(-1500), true), "-1.50K");
    EXPECT_EQ(
        Extend::NumberToString(engine::BigInt::Parse("2" + std::string(18, '0')).value(), false),
        "2.00Aa");
}

TEST(Extend, RatesAndColours) {
    EXPECT_EQ(Extend::RateToString(0.25f), "25%");
    EXPECT_EQ(Extend::RateToString(12.34f), "1,234%");
    EXPECT_EQ(Extend::ToHtmlColorStr("x", engine::Color{1, 0, 0, 1}), "<color=#FF0000FF>x</color>");
}

TEST(StateMachine, TimerStatesHandOverOnTheTickAfterTheirTime) {
    test::Run run;
    StateMachine machine;
    std::vector<std::string> seen;
    machine.AddState(std::make_unique<EmptyState>("Open", [&] { seen.push_back("open"); }));
    machine.AddState(std::make_unique<TimerState>(
        "Wait", 0.05f, "Open", [&] { seen.push_back("wait"); }, [&] { seen.push_back("leave"); }));
    machine.SetState("Wait");
    machine.SetState("Wait");
    int ticks = 0;
    while (machine.Current()->name == "Wait" && ticks < 100) {
        run.Frame(0.02);
        machine.Update();
        ++ticks;
    }
    EXPECT_EQ(ticks, 4) << "3 ticks reach 0.05 s, the 4th switches";
    EXPECT_EQ(seen, (std::vector<std::string>{"wait", "leave", "open"}));
    GameSetting::SetTimeScale(0);
    machine.state = "Wait";
    machine.Update();
    for (int i = 0; i < 10; ++i) {
        run.Frame(0.02);
        machine.Update();
    }
    EXPECT_EQ(machine.Current()->name, "Wait") << "game time stands still";
    EXPECT_THROW(machine.SetState("Nowhere"), std::out_of_range);
}
