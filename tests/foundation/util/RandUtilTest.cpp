/*
 * Checks the random helpers by properties that hold whatever numbers come up: ranges, alphabets,
 * lengths, kept elements and repeatability under a seed. The fixture keeps an engine runtime alive
 * around each test's draws. Where a result rests on chance, the sample is made large enough that a
 * miss is very unlikely.
 */
#include "foundation/util/RandUtil.h"

#include "engine/Runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

using namespace foundation;

namespace {

struct Random : ::testing::Test {
    engine::Runtime run{engine::Runtime::Options{}};
};

TEST_F(Random, IntegersStayInTheirRangeAndEqualEndsGiveTheEnd) {
    EXPECT_EQ(RandUtil::RandInt(3, 3), 3);
    EXPECT_THROW(RandUtil::RandInt(4, 3), std::invalid_argument);
    std::set<int> seen;
    // The upper end is excluded, so 10 must not turn up. With even odds, 500 draws miss a given
    // one of the ten values with a chance of 0.9^500, about 1e-23, which lets the set be compared
    // exactly.
    for (int i = 0; i < 500; ++i) seen.insert(RandUtil::RandInt(0, 10));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(Random, BoolValueIsTheChanceOfFalse) {
    int trues = 0;
    for (int i = 0; i < 4000; ++i) {
        EXPECT_FALSE(RandUtil::RandBool(1.0f));
        EXPECT_TRUE(RandUtil::RandBool(-1.0f));
        trues += RandUtil::RandBool(0.3f);
    }
    // A chance of 0.3 for false leaves 0.7 for true. Over 4000 draws the share has a standard
    // deviation of about 0.007, so a tolerance of 0.04 is more than five deviations wide.
    EXPECT_NEAR(trues / 4000.0, 0.7, 0.04);
}

TEST_F(Random, IntListsAreDistinctAndRefuseTooSmallRanges) {
    // Unlike RandInt, the list includes its upper end: three distinct values from 1 to 3 can only
    // be 1, 2 and 3, in some order.
    auto list = RandUtil::RandIntList(1, 3, 3, false);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    EXPECT_THROW(RandUtil::RandIntList(0, 1, 5, true), std::out_of_range);
    // A reversed range is refused even when no values are asked for.
    EXPECT_THROW(RandUtil::RandIntList(5, 4, 0, false), std::invalid_argument);
    EXPECT_TRUE(RandUtil::RandIntArray(0, 9, 0, false).empty());
}

TEST_F(Random, TextsHoldOnlyTheirAlphabet) {
    const auto lower = RandUtil::RandNumAndCharString(300, false);
    EXPECT_TRUE(std::all_of(lower.begin(), lower.end(),
                            [](char c) { return std::isdigit(c) || std::islower(c); }));
    const auto mixed = RandUtil::RandNumAndCharString(300, true);
    EXPECT_TRUE(std::any_of(mixed.begin(), mixed.end(), ::isupper));
    EXPECT_TRUE(std::any_of(mixed.begin(), mixed.end(), ::islower));
    const auto digits = RandUtil::RandNumString(50);
    EXPECT_TRUE(std::all_of(digits.begin(), digits.end(), ::isdigit));

    const auto guid = RandUtil::RandGuid();
    ASSERT_EQ(guid.size(), 36u);
    for (size_t dash : {8u, 13u, 18u, 23u}) EXPECT_EQ(guid[dash], '-');
}

TEST_F(Random, ASeedRepeatsTheDraws) {
    auto draw = [] {
        return std::tuple(RandUtil::RandInt(0, 1000), RandUtil::RandFloat(-5, 5),
                          RandUtil::RandVector3(0, 1).z, RandUtil::RandGuid(),
                          RandUtil::RandDateTime().Ticks());
    };
    // Seeding again before the second draw has to reset the source behind each kind of value in
    // the tuple, the GUID and the date included.
    RandUtil::SetRandSeed(7);
    auto first = draw();
    RandUtil::SetRandSeed(7);
    EXPECT_EQ(draw(), first);
}

TEST_F(Random, ShufflesKeepTheirElements) {
    EXPECT_EQ(RandUtil::StringToRand(""), "");
    EXPECT_EQ(RandUtil::StringToRand("x"), "x");
    auto text = RandUtil::StringToRand("abcdef");
    std::sort(text.begin(), text.end());
    EXPECT_EQ(text, "abcdef");

    std::vector<int> list{1, 2, 3, 4, 5, 6};
    RandUtil::ListToRand(list);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(Random, ColoursAndVectorsKeepTheirScales) {
    // Channels are scaled from 0..255 to 0..1, so 51 becomes 51 / 255 = 0.2.
    const auto c = RandUtil::RandColor256(255, 255, 51);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.a, 0.2f);
    // The vectors are the lower and upper corners: x runs from 2 to 2 and must be 2, while y
    // starts at 4.
    const auto v = RandUtil::RandVector2(glm::vec2(2, 4), glm::vec2(2, 8));
    EXPECT_FLOAT_EQ(v.x, 2.0f);
    EXPECT_GE(v.y, 4.0f);
    EXPECT_NEAR(glm::length(RandUtil::RandQuaternion(0, 360)), 1.0f, 1e-5f);
}

}  // namespace
