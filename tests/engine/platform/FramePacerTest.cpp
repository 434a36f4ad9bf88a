/*
 * Checks DecidePace against a table: from whether the window is seen, whether the game runs in the
 * background, the frame rate and the time already spent, it decides whether to draw, how long to
 * wait and whether an event may end the wait early.
 */
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FramePacer, UnseenWindowDrawsNothingAndSleepsUntilAnEventOrAQuarterSecond) {
    struct Case {
        const char* what;
        PaceInput in;
        bool draw;
        double wait;
        bool wake;
    };
    // The time already spent is taken off the wait, which does not go below zero: 0.05 s exceeds
    // 1/60 s, so that row waits 0.
    const Case cases[] = {
        {"seen, a quick frame waits out the rest of 1/60 s",
         {true, false, 60, 0.004},
         true,
         1.0 / 60 - 0.004,
         false},
        {"seen, a slow frame does not wait", {true, false, 60, 0.05}, true, 0.0, false},
        {"seen at 30 frames a second", {true, false, 30, 0.0}, true, 1.0 / 30, false},
        {"a rate of 0 is taken as 1", {true, false, 0, 0.0}, true, 1.0, false},
        {"unseen sleeps a quarter second, woken by events",
         {false, false, 60, 0.001},
         false,
         0.25 - 0.001,
         true},
        {"unseen but running in the background keeps the rate",
         {false, true, 60, 0.0},
         false,
         1.0 / 60,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Pace pace = DecidePace(c.in);
        EXPECT_EQ(pace.draw, c.draw);
        // The waits are floating-point results, so they are compared with a small tolerance.
        EXPECT_NEAR(pace.waitSeconds, c.wait, 1e-9);
        EXPECT_EQ(pace.wakeOnEvent, c.wake);
    }
}

}  // namespace
}  // namespace engine
