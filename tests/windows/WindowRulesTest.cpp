/*
 * Checks the rules behind several windows as plain functions, with no game running: where the
 * lottery wheel stops, when an upgrade offer may appear and fit, how a remaining time reads, and
 * how technologies are sorted. Inputs are mostly picked on either side of a limit, so moving a
 * limit by one breaks a row.
 */
#include "windows/FreeUpgrade/FreeUpgradeViews.h"
#include "windows/Lottery/LotteryView.h"
#include "windows/ShopLevelUp/ShopLevelUpViews.h"
#include "windows/Technology/TechnologyViews.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// fmod keeps the sign of its first argument, so a negative rest is lifted by one turn: -2100
// leaves -300, which becomes 60.
float Normalised(float degrees) {
    const float rest = std::fmod(degrees, 360.0f);
    return rest < 0 ? rest + 360.0f : rest;
}

TEST(LotteryWheel, MakesItsFullTurnsAndStopsOnThePrizeSector) {
    // Wherever the wheel stands, it turns clockwise at least its full turns, less than one more,
    // and ends with the prize's sector under the pointer.
    for (int sector = 0; sector < 6; ++sector) {
        for (float start : {-179.0f, 0.0f, 60.0f, 179.0f, -2100.0f}) {
            // Angles fall as the wheel turns clockwise. From 0 to sector 1 the end is -2460: six
            // turns are 2160, and 300 more bring it to 60. From 60 exactly 2160 is enough, which
            // is why the lower bound is inclusive.
            const float end = windows::LotteryTargetAngle(sector, 6, start);
            EXPECT_GE(start - end, 6 * 360.0f) << sector << " from " << start;
            EXPECT_LT(start - end, 7 * 360.0f) << sector << " from " << start;
            EXPECT_NEAR(Normalised(end), sector * 60.0f, 1e-3f) << sector << " from " << start;
        }
    }
}

TEST(FreeUpgradeOffer, ComesFromLevelFiveOncePerSpacingWithCreditToLevelTen) {
    struct Case {
        int level;
        double elapsed;
        bool ready;
        bool offered;
    };
    // The first two rows have waited far beyond the spacing of 90, so only the level or the
    // missing advert can refuse them.
    const Case cases[] = {
        {4, 1000, true, false},   // too low
        {5, 1000, false, false},  // no advert ready
        {10, 81, true, true},     // 81 + 10 credit > 90
        {10, 80, true, false},    // 80 + 10 is not beyond 90
        {11, 81, true, false},    // no credit above level 10
        {11, 91, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windows::OfferAllowed(c.level, c.elapsed, 90, c.ready), c.offered)
            << c.level << " after " << c.elapsed;
    }
}

TEST(FreeUpgradeOffer, UpgradeNeedsTwoLevelsUnderTheStoreCapAndTheTable) {
    // 6 + 2 just reaches the cap of 8, while 7 + 2 passes it. In the last check 29 + 2 = 31 is
    // over 30.
    EXPECT_TRUE(windows::UpgradeFits(6, 8, 30));
    EXPECT_FALSE(windows::UpgradeFits(7, 8, 30));  // the cap minus one: only four snacks
    EXPECT_FALSE(windows::UpgradeFits(29, 30, 30));
}

TEST(ShopLevelUpTimer, ReadsHoursMinutesAndSecondsNeverBelowZero) {
    // Part seconds round up before the split, so 59.2 becomes 60 and carries into the minute.
    // Negative times read as zero.
    const std::pair<double, const char*> cases[] = {{0, "0h 0m 0s"},
                                                    {-5, "0h 0m 0s"},
                                                    {59.2, "0h 1m 0s"},
                                                    {3725, "1h 2m 5s"},
                                                    {61200, "17h 0m 0s"}};
    for (auto [seconds, text] : cases)
        EXPECT_EQ(windows::UpgradeTimeText(seconds), text) << seconds;
}

}  // namespace

namespace {

// Fills a table row directly, so the sorting can be tested without loading a table. The line is
// stored as its number in m_BuffName1.
struct Badge : GameConfig::TechnologyValue {
    Badge(int id, int level, vocabulary::TechnologyType line) {
        m_id = id;
        m_Level = level;
        m_BuffName1 = static_cast<int>(line);
    }
};

TEST(TechnologyList, NextLevelsThenOwnedHighestFirstThenLockedEarningsBeforeDiscount) {
    using vocabulary::TechnologyType;
    windows::TechnologyRows table;
    // Discount rows first in the table: the order still puts Earnings first.
    for (int level = 1; level <= 4; ++level) {
        table.push_back(std::make_shared<Badge>(10 + level, level, TechnologyType::Discount));
    }
    for (int level = 1; level <= 5; ++level) {
        table.push_back(std::make_shared<Badge>(level, level, TechnologyType::Earnings));
    }
    // Sorts the table for the given owned level of each line and returns the ids. Earnings rows
    // have ids 1 to 5 and Discount rows 11 to 14.
    auto ids = [&](int earnings, int discount) {
        std::vector<int> out;
        for (const auto& row : windows::TechnologyOrder(table, [&](TechnologyType line) {
                 return line == TechnologyType::Earnings ? earnings : discount;
             })) {
            out.push_back(row->id());
        }
        return out;
    };
    EXPECT_EQ(ids(0, 0), (std::vector<int>{1, 11, 2, 3, 4, 5, 12, 13, 14}));
    // With three Earnings levels owned, 4 is next and 3, 2, 1 follow as owned. Discount owns none,
    // so 11 is next. The locked rows 5 and 12 to 14 close the list in rising order.
    EXPECT_EQ(ids(3, 0), (std::vector<int>{4, 11, 3, 2, 1, 5, 12, 13, 14}));
    // A finished ladder has no next level.
    EXPECT_EQ(ids(5, 4), (std::vector<int>{5, 4, 3, 2, 1, 14, 13, 12, 11}));
}

}  // namespace
