/*
 * Checks when a tween waits, moves, turns, ends and reports its events. Most tests get a position
 * tween from Make, whose events go into one log string, and then move the clock by frames of a
 * quarter second unless a step is given. The first test compares whole tables of factors and
 * events, and the others drive one tween by hand through stopping, pausing, turning back and
 * restarting. The last tests cover scaled time, automatic starting and the easing functions.
 */
#include "kit/KitRun.h"

#include "kit/tween/TransformTweens.h"
#include "kit/tween/TweenEaseUtil.h"
#include "kit/tween/UiTweens.h"

#include <fmt/format.h>

#include <string>
#include <vector>

using kit::TweenPosition;

namespace {

// A tween of x from 0 to 1 on unscaled time, so that each frame steps exactly its length, with
// its events written into a log: S for OnStart, F for OnFinish.
struct Timing : kittest::KitRun {
    std::string events;

    // The settings are put after the defaults, and a From given there takes the place of the
    // default one. The tween must start on its first frame: the listeners are added after the
    // object is built, so an earlier start would be missing from the log.
    TweenPosition& Make(std::string_view settings) {
        auto& tween = Built<TweenPosition>(fmt::format(
            R"(<Object name="T"><TweenPosition From="0 0 0" To="1 0 0" TimeScale="false"
                 AutoPlay="FirstFrame" {}/></Object>)",
            settings));
        tween.onStart.AddListener([this] { events += 'S'; });
        tween.onFinish.AddListener([this] { events += 'F'; });
        return tween;
    }
    // The factor after each frame, and the events of that frame after a colon.
    std::vector<std::string> Run(TweenPosition& tween, int frames, double step) {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            // Cleared before the frame, so that the text after the colon belongs to this frame
            // alone.
            events.clear();
            Frames(1, step);
            seen.push_back(
                fmt::format("{:.2f}{}{}", tween.NowFactor(), events.empty() ? "" : ":", events));
        }
        return seen;
    }
};

}  // namespace

TEST_F(Timing, PlayTypesEndTheirPassesAsWritten) {
    // One entry of want stands for one frame, so its length also sets how many frames are run.
    struct Case {
        const char* settings;
        double step;
        std::vector<std::string> want;
        int playCount;
        bool playing;
    } cases[] = {
        {R"(PlayType="Once")", 0.25, {"0.25:S", "0.50", "0.75", "1.00:F", "1.00"}, 0, false},
        {R"(PlayType="Once" StartDelay="0.8")",
         0.3,
         {"0.00:S", "0.00", "0.00", "0.30", "0.60"},
         0,
         true},
        {R"(PlayType="Loop")", 0.3, {"0.30:S", "0.60", "0.90", "1.00:FS", "0.30"}, 1, true},
        {R"(PlayType="PingPong")",
         0.3,
         {"0.30:S", "0.60", "0.90", "1.00", "0.70", "0.40", "0.10", "0.00:FS", "0.30"},
         1,
         true},
        {R"(PlayType="PingPongOnce")",
         0.3,
         {"0.30:S", "0.60", "0.90", "1.00", "0.70", "0.40", "0.10", "0.00:F", "0.00"},
         1,
         false},
    };
    for (const Case& c : cases) {
        TweenPosition& tween = Make(c.settings);
        // Time beyond a boundary is dropped. With a delay of 0.8, three steps of 0.3 make 0.9, yet
        // the third frame still shows 0.00 and the fourth 0.30, not 0.40. A loop at 0.90 likewise
        // shows 1.00 for one frame and then 0.30. OnStart comes on the first frame even while the
        // delay is running.
        EXPECT_EQ(Run(tween, static_cast<int>(c.want.size()), c.step), c.want) << c.settings;
        // A Once tween ends with a count of 0, while PingPongOnce counts its way there and back as
        // 1. PingPong counts on its return to From, not at the turn.
        EXPECT_EQ(tween.PlayCount(), c.playCount) << c.settings;
        EXPECT_EQ(tween.IsPlaying(), c.playing) << c.settings;
        // The looping cases would otherwise go on writing into the shared log during the next
        // case.
        run.World().DestroyImmediate(tween.Object());
    }
}

TEST_F(Timing, StoppingWritesNoMoreAndOnlyAOnceTweenWaitsItsDelayAgain) {
    TweenPosition& once = Make(R"(PlayType="Once" StartDelay="0.5" Duration="0.5")");
    TweenPosition& loop = Make(R"(PlayType="Loop" StartDelay="0.5" Duration="0.5")");
    // The delay and the pass take two frames each, so the Once tween is done after four of the
    // six.
    Frames(6);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_FALSE(once.Enabled()) << "a stopped tween is disabled";
    EXPECT_EQ(once.Object().Transform().Position().x, 1.0f) << "the last value stays";
    for (TweenPosition* tween : {&once, &loop}) {
        tween->Stop();
        tween->Play();
    }
    // One frame of 0.25 s is less than the delay of 0.5 s, so a tween that waits again has no run
    // time yet.
    Frames(1);
    EXPECT_EQ(once.RunTime(), 0.0f) << "waits again";
    EXPECT_EQ(loop.RunTime(), 0.25f) << "waited once, before its first pass";
}

TEST_F(Timing, PauseResumesForwardAndRestartBeginsAgain) {
    TweenPosition& tween = Make(R"(Duration="2")");
    Frames(2);
    tween.PlayBackwordImmediately();
    Frames(1);
    // Two frames forward make 0.5 s and one frame back leaves 0.25 s.
    EXPECT_EQ(tween.RunTime(), 0.25f) << "turned back from where it stood";
    tween.Pause();
    Frames(2);
    EXPECT_EQ(tween.RunTime(), 0.25f);
    // A paused tween stays enabled, whereas a stopped one is disabled.
    EXPECT_TRUE(tween.Enabled());
    events.clear();
    tween.Play();
    Frames(1);
    EXPECT_EQ(tween.RunTime(), 0.5f) << "forwards, even though it was paused going back";
    EXPECT_EQ(events, "S");
    tween.Play();
    Frames(1);
    EXPECT_EQ(tween.RunTime(), 0.75f) << "Play keeps the time";
    events.clear();
    tween.Restart();
    // Restart raises both events inside the call, before the next frame: it finishes the running
    // pass, then starts a new one.
    EXPECT_EQ(events, "FS");
    Frames(1);
    EXPECT_EQ(tween.RunTime(), 0.25f);
}

TEST_F(Timing, EdgesOfTime) {
    // No length: shows From while it plays.
    TweenPosition& still = Make(R"(Duration="0" From="3 0 0")");
    Frames(3);
    EXPECT_TRUE(still.IsPlaying());
    EXPECT_EQ(still.NowFactor(), 0.0f);
    // Factor gives a small positive number for a tween without length, while NowFactor stays at 0.
    EXPECT_EQ(still.Factor(), 0.001f);
    EXPECT_EQ(still.Object().Transform().Position().x, 3.0f);

    // A loop sent backward reaches From and stays there, never counting a cycle.
    TweenPosition& back = Make(R"(PlayType="Loop")");
    Frames(1);
    back.PlayBackword();
    // One frame would be enough to get back to From; the other seven show that nothing more
    // happens there.
    Frames(8);
    EXPECT_TRUE(back.IsPlaying());
    EXPECT_EQ(back.Object().Transform().Position().x, 0.0f);
    EXPECT_EQ(back.PlayCount(), 0);

    // SetEnd on a tween running forward takes it one step past the end.
    TweenPosition& ended = Make(R"(PlayType="Once")");
    Frames(1);
    events.clear();
    ended.SetEnd();
    // No frame has passed since SetEnd, so the value, the event and the stop all come from the
    // call itself.
    EXPECT_EQ(ended.Object().Transform().Position().x, 1.0f);
    EXPECT_EQ(events, "F");
    EXPECT_FALSE(ended.IsPlaying());
}

TEST_F(Timing, ScaledTweensStandStillWhenTheGameTimeStops) {
    auto& pingPong = Built<TweenPosition>(
        R"(<Object name="T"><TweenPosition AutoPlay="FirstFrame" PlayType="PingPong"/></Object>)");
    auto& once = Built<TweenPosition>(
        R"(<Object name="T"><TweenPosition AutoPlay="FirstFrame" PlayType="PingPongOnce"/></Object>)");
    // These two tweens are not built by Make, which turns TimeScale off, so the stopped clock
    // gives them steps of zero.
    run.Clock().SetTimeScale(0.0f);
    Frames(3);
    EXPECT_EQ(pingPong.PlayCount(), 3) << "a zero step at the start counts a cycle every update";
    EXPECT_TRUE(pingPong.IsPlaying());
    // The same counted cycle is the last one for PingPongOnce, so it ends without having moved.
    EXPECT_FALSE(once.IsPlaying());
}

TEST_F(Timing, OnlyATweenWithoutTriggerOrControlStartsBySelf) {
    auto& clicked = Built<TweenPosition>(
        R"(<Object name="T"><TweenPosition AutoPlay="Created" Trigger="Click"/></Object>)");
    auto& created =
        Built<TweenPosition>(R"(<Object name="T"><TweenPosition AutoPlay="Created"/></Object>)");
    auto& enabled = Built<TweenPosition>(
        R"(<Object name="T" active="false"><TweenPosition AutoPlay="Enabled"/></Object>)");
    EXPECT_FALSE(clicked.IsPlaying());
    // The trigger resets the setting itself, so the tween will not start by itself later either.
    EXPECT_EQ(clicked.autoPlay, kit::AutoPlayType::None);
    EXPECT_TRUE(created.IsPlaying());
    EXPECT_FALSE(enabled.IsPlaying());
    // The start happens within SetActive; no frame is run before the check.
    enabled.Object().SetActive(true);
    EXPECT_TRUE(enabled.IsPlaying());
}

TEST(TweenEaseUtil, IsTheEnginesCurvesUnderTheKitsNames) {
    using kit::TweenEaseUtil::EaseType;
    // These numbers select no curve and fall back to the linear one, here 2.5.
    for (int type : {27, -1, 34}) {
        EXPECT_EQ(kit::TweenEaseUtil::EasingFromType(static_cast<EaseType>(type), 2, 4, 0.25f),
                  kit::TweenEaseUtil::Linear(2, 4, 0.25f))
            << type;
    }
    // The shorter way from 350 to 10 is 20 degrees up, and half of that gives 360, which is not
    // wrapped to 0.
    EXPECT_EQ(kit::TweenEaseUtil::Clerp(350, 10, 0.5f), 360.0f);
    // The curve is 1 - 2^-10 at its end, so it stops just short of the target.
    EXPECT_EQ(kit::TweenEaseUtil::EaseOutExpo(0, 1, 1), 1.0f - 1.0f / 1024.0f);
    // The factor 0.5 is eased to 0.25 first, and a quarter of the way is then taken in both
    // components.
    EXPECT_EQ(
        kit::TweenEaseUtil::Lerp(EaseType::EaseInQuad, glm::vec2(0, 1), glm::vec2(2, 3), 0.5f),
        glm::vec2(0.5f, 1.5f));
}
