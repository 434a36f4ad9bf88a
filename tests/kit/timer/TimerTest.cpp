/*
 * Checks the timer table, the wait until an hour of the day, delayed actions and named time
 * channels. Time passes only through Frames, a quarter second each, so the moment of a callback
 * can be given as a frame number. The hour test sets the device's date instead.
 */
#include "kit/KitRun.h"

#include "kit/timer/Delay.h"
#include "kit/timer/TimeShare.h"
#include "kit/timer/Timer.h"

using namespace kit;
using Timers = kittest::KitRun;

TEST_F(Timers, RunsAfterEachIntervalAndLeavesTheTableAfterItsLastRun) {
    std::vector<int64_t> ranAt;
    Timer::Interval([&] { ranAt.push_back(run.Clock().FrameCount()); }, 0.5f, 3, true);
    const int other = Timer::Delay([] {}, 2.0f, 1.0f, 0, false);
    EXPECT_EQ(Timer::Count(), 2);
    Frames(6);
    // An interval of 0.5 s is two frames, so three runs fall on frames 2, 4 and 6.
    EXPECT_EQ(ranAt, (std::vector<int64_t>{2, 4, 6}));
    EXPECT_EQ(Timer::Count(), 2) << "the finished timer goes in the next pass";
    Frames(1);
    EXPECT_EQ(Timer::Count(), 1);
    Frames(1);
    // Eight frames make the 2 s delay, and a delay that has run out reads -1.
    EXPECT_EQ(Timer::GetTimerEvent(other)->Delay(), -1.0f);
    Timer::Stop(other);
    // Stop takes effect at once; no further pass is needed.
    EXPECT_EQ(Timer::Count(), 0);

    int once = 0;
    Timer::Delay([&] { ++once; }, 0.0f, true);
    Frames(3);
    EXPECT_EQ(once, 1);
    TimerEvent negative([] {}, 0, -1, -3, true);
    EXPECT_EQ(negative.Interval(), 0.0f);
    EXPECT_EQ(negative.Count(), 0);
}

TEST_F(Timers, TheNextHourIsTodayOnlyWhileItIsAhead) {
    const struct {
        int hour, minute, target;
        int64_t seconds;
    } cases[] = {{9, 30, 10, 1800}, {10, 15, 10, (23 * 60 + 45) * 60}, {22, 0, 25, 3600}};
    // At 10:15 the hour 10 has begun, so the wait is 23 h 45 min, until tomorrow. The target 25 is
    // held to 23, one hour after 22:00.
    for (const auto& c : cases) {
        run.Device().Set(engine::DateTime(2027, 1, 4, c.hour, c.minute));
        EXPECT_EQ(Timer::GetSecondsToNextHour(c.target), c.seconds) << c.hour << ":" << c.minute;
    }
}

TEST_F(Timers, DelayedActionsWaitOnTheirHost) {
    int ran = 0;
    Delay::Invoke([&] { ++ran; }, 0.6f, true);
    Frames(2);
    EXPECT_EQ(ran, 0);
    // Two frames make 0.5 s, short of 0.6; the third makes 0.75 s.
    Frames(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(Timers, ChannelsMultiplyTheFrameTime) {
    Frames(1);
    const float dt = TimeShare::EngineDeltaTime();
    EXPECT_EQ(TimeShare::GlobalTimeScale(), 1.0f);
    EXPECT_EQ(TimeShare::GetDeltaTime("Slow"), dt);
    TimeShare::SetTimeScale("Slow", 2.0f);
    TimeShare::SetGlobalTimeScale(0.5f);
    // The channel's 2 and the global 0.5 cancel out, which leaves the plain frame time.
    EXPECT_EQ(TimeShare::GetDeltaTime("Slow"), dt);
    EXPECT_EQ(TimeShare::GetDeltaTimeWithoutGlobal("Slow"), 2 * dt);
    auto& reader =
        Built<TimeShareBehaviour>(R"(<Object name="R"><TimeShareBehaviour Key="Slow"/></Object>)");
    EXPECT_EQ(reader.TimeScale(), 2.0f);
}
