/*
 * Tests the easing functions by their end points, by values worked out by hand and by the shapes
 * that leave the range. The functions take start, end and a time fraction, and are called either
 * by name or through Ease::Evaluate with a type, which also works on vectors.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace engine;

namespace {

// The exponential types are left out because they miss their ends by about a thousandth of the
// distance, too much for the tolerance used with this list.
constexpr EaseType kAllEases[] = {
    EaseType::Linear,         EaseType::EaseInQuad,      EaseType::EaseOutQuad,
    EaseType::EaseInOutQuad,  EaseType::EaseInCubic,     EaseType::EaseOutCubic,
    EaseType::EaseInOutCubic, EaseType::EaseInQuart,     EaseType::EaseOutQuart,
    EaseType::EaseInOutQuart, EaseType::EaseInQuint,     EaseType::EaseOutQuint,
    EaseType::EaseInOutQuint, EaseType::EaseInSine,      EaseType::EaseOutSine,
    EaseType::EaseInOutSine,  EaseType::EaseInCirc,      EaseType::EaseOutCirc,
    EaseType::EaseInOutCirc,  EaseType::Spring,          EaseType::EaseInBack,
    EaseType::EaseOutBack,    EaseType::EaseInOutBack,   EaseType::EaseInBounce,
    EaseType::EaseOutBounce,  EaseType::EaseInOutBounce, EaseType::EaseInElastic,
    EaseType::EaseOutElastic, EaseType::EaseInOutElastic};

}  // namespace

TEST(Ease, EveryCurveButExpoRunsFromItsStartToItsEnd) {
    for (EaseType type : kAllEases) {
        const int n = static_cast<int>(type);
        EXPECT_NEAR(Ease::Evaluate(type, 2.0f, 6.0f, 0.0f), 2.0f, 1e-5f) << n;
        EXPECT_NEAR(Ease::Evaluate(type, 2.0f, 6.0f, 1.0f), 6.0f, 1e-5f) << n;
        // A wide check at half time: anything from 1.5 to 6.5 passes, which leaves room for curves
        // that swing past 2 or 6.
        EXPECT_NEAR(Ease::Evaluate(type, 2.0f, 6.0f, 0.5f), 4.0f, 2.5f) << n << " stays near";
    }
}

TEST(Ease, KeepsItsKnownValuesAndEndCases) {
    // Some rows worked out: EaseInQuad at 1.5 is 10 * 2.25 = 22.5. Clerp from 350 to 10 goes up 20
    // degrees, so half way is 360; from 10 to 350 it goes down 20 and reaches 0. The exponential
    // rows are 1 - 2^-10 and 2^-10. EaseOutCubic at 0.5 is 1 - 0.125.
    const std::pair<float, float> cases[] = {
        {Ease::Linear(0, 10, 1.5f), 10.0f},      // Linear clamps
        {Ease::EaseInQuad(0, 10, 1.5f), 22.5f},  // the others do not
        {Ease::Clerp(350, 10, 0.5f), 360.0f},    // the short way, not wrapped
        {Ease::Clerp(10, 350, 0.5f), 0.0f},
        {Ease::Clerp(0, 90, 0.5f), 45.0f},
        {Ease::EaseOutExpo(0, 1, 1), 0.9990234f},  // no special case at the ends
        {Ease::EaseInExpo(0, 1, 0), 0.0009765625f},
        {Ease::EaseOutElastic(0, 1, 1), 1.0f},
        {Ease::EaseInElastic(0, 1, 1), 1.0f},
        {Ease::EaseOutElastic(0, 1, 0), 0.0f},
        {Ease::EaseInElastic(0, 1, 0), 0.0f},
        {Ease::EaseOutBounce(0, 1, 1), 1.0f},
        {Ease::EaseOutBounce(0, 1, 0.5f), 0.765625f},
        {Ease::Spring(0, 1, 0), 0.0f},
        {Ease::Spring(0, 1, 1), 1.0f},
        {Ease::Spring(0, 1, 3), 1.0f},  // beyond the end behaves as the end
        {Ease::EaseInOutQuad(0, 1, 0.25f), 0.125f},
        {Ease::EaseOutCubic(0, 1, 0.5f), 0.875f},
        {Ease::EaseInOutSine(0, 1, 0.5f), 0.5f},
        {Ease::Punch(3, 0), 0.0f},
        {Ease::Punch(3, 1), 0.0f},
    };
    int row = 0;
    for (auto [got, want] : cases) EXPECT_FLOAT_EQ(got, want) << "row " << row++;
    // The swing fades as 2^(-10t) with a period of 0.3; at t = 0.1 the fading factor is 2^-1, a
    // half.
    EXPECT_FLOAT_EQ(Ease::Punch(2, 0.1f),
                    2 * std::pow(2.0f, -1.0f) * std::sin(0.1f * 6.2831855f / 0.3f));
}

TEST(Ease, BackOvershootsAndUnknownTypesAreLinear) {
    bool over = false, under = false;
    // Samples between the ends, since the back curves meet 0 and 1 there and leave the range just
    // in between.
    for (float t = 0.05f; t < 1.0f; t += 0.05f) {
        over = over || Ease::EaseOutBack(0, 1, t) > 1.0f;
        under = under || Ease::EaseInBack(0, 1, t) < 0.0f;
    }
    EXPECT_TRUE(over);
    EXPECT_TRUE(under);
    // Numbers that name no easing type must give exactly what Linear gives, its clamp at 1.5
    // included.
    for (int raw : {27, -1, 34}) {
        for (float t : {-0.5f, 0.3f, 1.5f}) {
            EXPECT_EQ(Ease::Evaluate(static_cast<EaseType>(raw), 1, 5, t), Ease::Linear(1, 5, t))
                << raw;
        }
    }
    // Components are eased separately with the factor 0.25: 0 + 4 * 0.25 = 1, 10 - 10 * 0.25 =
    // 7.5, and 20 stays.
    const glm::vec3 v =
        Ease::Evaluate(EaseType::EaseInQuad, glm::vec3(0, 10, 20), glm::vec3(4, 0, 20), 0.5f);
    EXPECT_EQ(v, glm::vec3(1, 7.5f, 20));
}
