/*
 * Runs tweens and sequences inside a real Runtime and looks at the values, callbacks and handles
 * they leave after a known number of frames. The static Tweens calls start them, run.Frame moves
 * them on, and run.Tweens() tells how many are alive. Expected results follow from the frame
 * length, so changing the seconds of a Step changes what the test must expect.
 */
#include "engine/Runtime.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Tweening : ::testing::Test {
    // The fixture is built anew for each test, so tweens, objects and log entries do not carry
    // over.
    Runtime run{Runtime::Options{}};
    std::vector<std::string> log;

    // Frames of a quarter second: exact in binary, so timings compare exactly.
    void Step(int frames = 1, double seconds = 0.25) {
        for (int i = 0; i < frames; ++i) run.Frame(seconds);
    }
    Transform& NewTransform(const char* name = "Thing") {
        return run.World().CreateObject(name).Transform();
    }
    std::function<void()> Note(std::string what) {
        // Keeps its own copy of the text but writes to the fixture's log, so entries from several
        // tweens land in the order of their calls.
        return [this, what] { log.push_back(what); };
    }
};

}  // namespace

TEST_F(Tweening, EndsExactlyOnItsEndValueAndCompletesOnce) {
    // Out-expo never reaches 1 by itself; the tween still ends on the end value.
    float f = 0;
    // The end value 0.1 is compared as a double; passing through a float on the way would change
    // it.
    double d = 0;
    int n = 0;
    glm::vec2 v{0};
    Color c = Color::Clear();
    int completed = 0;
    auto count = [&] { ++completed; };
    // A third has no exact float, so the equality below holds just if the end value itself is
    // written, not something computed close to it.
    const float third = 1.0f / 3.0f;
    Tweens::To<float>([&] { return f; }, [&](const float& x) { f = x; }, third, 1)
        .SetEase(EaseType::EaseOutExpo)
        .OnComplete(count);
    Tweens::To<double>([&] { return d; }, [&](const double& x) { d = x; }, 0.1, 1)
        .OnComplete(count);
    Tweens::To<int>([&] { return n; }, [&](const int& x) { n = x; }, 7, 1)
        .SetEase(EaseType::Linear)
        .OnComplete(count);
    Tweens::To<glm::vec2>([&] { return v; }, [&](const glm::vec2& x) { v = x; }, {3, -9}, 1)
        .SetEase(EaseType::EaseOutBounce)
        .OnComplete(count);
    auto fade = Tweens::To<Color>([&] { return c; }, [&](const Color& x) { c = x; },
                                  Color{0.3f, 0.6f, 0.9f, 1}, 1)
                    .OnComplete(count);
    // Three quarters of the way: the Int32 tween is between its ends and the tweens still run.
    Step(3);
    EXPECT_GT(n, 0);
    EXPECT_LT(n, 7);
    EXPECT_TRUE(fade.IsPlaying());
    EXPECT_FLOAT_EQ(fade.Elapsed(), 0.75f);
    // The tweens end in the first of these frames; the two further ones would show a second
    // completion.
    Step(3);
    EXPECT_EQ(f, third);
    EXPECT_EQ(d, 0.1);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(v, glm::vec2(3, -9));
    EXPECT_EQ(c, (Color{0.3f, 0.6f, 0.9f, 1}));
    EXPECT_EQ(completed, 5);
    EXPECT_FALSE(fade.IsActive()) << "killed once complete";
    // The tween is gone but the handle may still be used; if Restart revived it, the count below
    // would not be 0.
    fade.SetEase(EaseType::Linear).Restart();  // a handle to an ended tween does nothing
    EXPECT_EQ(run.Tweens().ActiveCount(), 0u);
}

TEST_F(Tweening, LoopsRestartComeBackOrGoOn) {
    struct Case {
        LoopType type;
        // Restart reads 0 at one second because the end of the first pass is already the start of
        // the second. Yoyo runs back from 10, and Incremental adds another 10 from where it
        // stands.
        std::vector<float> want;  // x after each half second
    } cases[] = {
        {LoopType::Restart, {5, 0, 5, 10}},
        {LoopType::Yoyo, {5, 10, 5, 0}},
        {LoopType::Incremental, {5, 10, 15, 20}},
    };
    for (const Case& c : cases) {
        Transform& t = NewTransform();
        int steps = 0;
        Tweens::LocalMoveX(t, 10, 1)
            .SetEase(EaseType::Linear)
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; });
        std::vector<float> got;
        for (int i = 0; i < 4; ++i) {
            Step(2);
            got.push_back(t.LocalPosition().x);
        }
        EXPECT_EQ(got, c.want) << static_cast<int>(c.type);
        // The end of the last loop counts as a step too.
        EXPECT_EQ(steps, 2);
    }
}

TEST_F(Tweening, SequencePlacesTweensIntervalsAndCallbacksInTime) {
    // Before the prepended pause, A moves from 0 to 1 s and B from 0 to 0.5; the pause lasts until
    // 1.5, where its callback sits. The scale is inserted at 0.25 and waits another 0.25, so it
    // starts at 0.5. PrependInterval then moves all of it 0.25 later.
    Transform& a = NewTransform("A");
    Transform& b = NewTransform("B");
    Sequence seq = Tweens::MakeSequence();
    seq.AppendCallback(Note("go"))
        .Append(Tweens::LocalMoveX(a, 4, 1).SetEase(EaseType::Linear).OnStart(Note("a")))
        .Join(Tweens::LocalMoveY(b, 2, 0.5f).OnComplete(Note("b done")))
        .AppendInterval(0.5f)
        .AppendCallback(Note("after the pause"))
        .Insert(0.25f, Tweens::Scale(b, 3, 0.25f).SetDelay(0.25f).OnStart(Note("scale")))
        .InsertCallback(0.75f, Note("three quarters"))
        .PrependInterval(0.25f)
        .OnComplete(Note("end"));
    // 0.25 prepended, 1 for the longer of the joined moves and 0.5 of pause.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.75f);

    std::vector<std::string> frames;
    for (int i = 0; i < 8; ++i) {
        Step();
        std::string line;
        for (auto& e : log) line += e + ",";
        frames.push_back(line);
        // Emptied per frame, so a line holds what was called in that frame alone.
        log.clear();
    }
    // Frame 1 is 0.25 s, frame 3 is 0.75 and frame 7 is 1.75. Within one frame the order counts as
    // well: the last callback comes before the end of the sequence.
    const std::vector<std::string> want = {"go,a,", "", "b done,scale,",        "three quarters,",
                                           "",      "", "after the pause,end,", ""};
    EXPECT_EQ(frames, want);
    EXPECT_EQ(a.LocalPosition().x, 4.0f);
    EXPECT_EQ(b.LocalPosition().y, 2.0f);
    EXPECT_EQ(b.LocalScale(), glm::vec3(3));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Tweening, KeptSequenceLoopsAndRestartsFromItsFirstStep) {
    Transform& t = NewTransform();
    int shown = 0;
    Sequence seq = Tweens::MakeSequence();
    seq.AppendCallback([&] { ++shown; })
        .Append(Tweens::LocalMoveX(t, 8, 0.5f).SetEase(EaseType::Linear))
        .AppendInterval(0.5f);
    // Without SetAutoKill(false) the sequence would be gone at its end and Restart below would do
    // nothing.
    seq.SetLoops(2).SetAutoKill(false);
    // A pass lasts one second, so 1.25 s is a quarter second into the second pass, half of the
    // move to 8.
    Step(5);  // into the second loop: rewound, first step again
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(t.LocalPosition().x, 4.0f);
    Step(10);
    EXPECT_TRUE(seq.IsComplete());
    EXPECT_TRUE(seq.IsActive()) << "kept for reuse";
    EXPECT_EQ(shown, 2);

    seq.Restart();
    // Checked before another Step: Restart itself rewinds the target and runs the callback at time
    // 0.
    EXPECT_EQ(shown, 3) << "the first step runs at once";
    EXPECT_EQ(t.LocalPosition().x, 0.0f) << "back at the start";
    Step();
    EXPECT_EQ(t.LocalPosition().x, 4.0f);
}

TEST_F(Tweening, LoopingSequenceMovesTheSameInEveryPass) {
    // Up and down on one axis while it turns: after the first pass every step is back at its
    // start, and those still ahead must not hold the target there over the one running.
    Transform& t = NewTransform();
    // A pass is one second, four frames: up to 8 with x going to 4, then down again with x at
    // rest.
    Sequence hop = Tweens::MakeSequence();
    hop.Append(Tweens::LocalMoveY(t, 8, 0.5f).SetEase(EaseType::Linear))
        .Join(Tweens::LocalMoveX(t, 4, 0.5f).SetEase(EaseType::Linear))
        .Append(Tweens::LocalMoveY(t, 0, 0.5f).SetEase(EaseType::Linear));
    hop.SetLoops(-1);
    std::vector<glm::vec2> first, third;
    for (int i = 0; i < 12; ++i) {
        Step();
        if (i < 4) first.emplace_back(t.LocalPosition());
        if (i >= 8) third.emplace_back(t.LocalPosition());
    }
    // The fourth frame ends the pass exactly, so the next one has begun and x is back from 4 to 0.
    const std::vector<glm::vec2> want = {{2, 4}, {4, 8}, {4, 4}, {0, 0}};
    EXPECT_EQ(first, want);
    EXPECT_EQ(third, want);
}

TEST_F(Tweening, EndsQuietlyWithItsOwner) {
    // The owner is not the thing being moved: the tweens write to local variables and are tied to
    // the object by SetOwner alone.
    SceneObject& owner = run.World().CreateObject("Owner");
    Transform& t = NewTransform();
    int writes = 0, called = 0;
    float value = 0;
    auto own = Tweens::To<float>([&] { return value; },
                                 [&](const float& x) {
                                     value = x;
                                     ++writes;
                                 },
                                 1, 2)
                   .SetOwner(owner)
                   .OnComplete([&] { ++called; })
                   .OnKill([&] { ++called; });
    // In a sequence, a dead member is skipped and the rest goes on.
    Sequence seq = Tweens::MakeSequence();
    seq.Append(Tweens::LocalMoveX(t, 1, 0.5f))
        .Join(Tweens::To<float>([] { return 0.0f; }, [&](const float&) { ++writes; }, 1, 0.5f)
                  .SetOwner(owner));
    Step();
    const int before = writes;
    run.World().Destroy(owner);
    Step(4);
    // Destroy takes effect within the next frame, after the tweens have run, so both write one
    // last time.
    EXPECT_EQ(writes, before + 2) << "both wrote only in the frame that destroyed their owner";
    // Losing the owner is neither a completion nor a kill as far as callbacks go.
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(own.IsActive());
    // The move shares its step with the dead member and still reaches its end.
    EXPECT_EQ(t.LocalPosition().x, 1.0f);

    Transform& gone = NewTransform("Gone");
    // No SetOwner here: a tween on a transform ends with that transform's object.
    auto moving = Tweens::Move(gone, glm::vec3(5), 1);
    run.World().DestroyImmediate(gone.Object());
    Step();
    EXPECT_FALSE(moving.IsActive());
}

TEST_F(Tweening, TimeScaleZeroStopsScaledTweensOnly) {
    Transform& scaled = NewTransform();
    Transform& unscaled = NewTransform();
    Tweens::LocalMoveX(scaled, 1, 1).SetEase(EaseType::Linear);
    Tweens::LocalMoveX(unscaled, 1, 1).SetEase(EaseType::Linear).SetUnscaled();
    // The tween's own scale multiplies the frame time: 0.25 s at scale 2 covers 0.5.
    auto fast = Tweens::LocalMoveY(scaled, 1, 1).SetEase(EaseType::Linear).SetTimeScale(2);
    Step();
    run.Clock().SetTimeScale(0);
    Step();
    // The second frame had a clock scale of 0, so the scaled tweens still stand where the first
    // frame left them, while the unscaled one went on to 0.5.
    EXPECT_EQ(scaled.LocalPosition(), glm::vec3(0.25f, 0.5f, 0));
    EXPECT_EQ(unscaled.LocalPosition().x, 0.5f);
    fast.Pause();
    run.Clock().SetTimeScale(1);
    Step();
    EXPECT_EQ(scaled.LocalPosition(), glm::vec3(0.5f, 0.5f, 0)) << "paused";
}

TEST_F(Tweening, SpeedBasedTakesDistanceOverSpeed) {
    Transform& t = NewTransform();
    t.SetPosition({0, 0, 0});
    // With SetSpeedBased the 20 is units per second, not a duration. The way from the origin to
    // (30, 40) is 50 long, hence 2.5 s.
    auto walk = Tweens::Move(t, {30, 40, 0}, 20).SetSpeedBased().SetEase(EaseType::Linear);
    Step();
    EXPECT_FLOAT_EQ(walk.Duration(), 2.5f);
    // A quarter second at speed 20 is 5 units, a tenth of the way.
    EXPECT_EQ(t.Position(), glm::vec3(3, 4, 0));
    Step(9);
    EXPECT_EQ(t.Position(), glm::vec3(30, 40, 0));
    EXPECT_FALSE(walk.IsActive());
}

TEST_F(Tweening, PathsCallEachWaypointInOrder) {
    for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
        // The path is 40 long at speed 10 and so takes 4 s; the frames below add up to more than
        // that.
        Transform& t = NewTransform();
        t.SetPosition({0, 0, 0});
        std::vector<int> passed;
        std::vector<float> xs;
        // A long frame passes two waypoints at once; both are reported, in order.
        auto path = Tweens::Path(t, {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}}, 10, type)
                        .SetSpeedBased()
                        .SetEase(EaseType::Linear)
                        .OnWaypoint([&](int k) {
                            passed.push_back(k);
                            xs.push_back(t.Position().x);
                        });
        Step(1, 0.25);
        // The starting point is waypoint 0, reported in the first frame; the four given points are
        // 1 to 4.
        EXPECT_EQ(passed, std::vector<int>{0});
        Step(1, 2.0 / 6.0 + 1.75);  // 2.33 s in all, capped to a third of a second
        Step(4, 1.0 / 3.0);
        Step(12);
        EXPECT_EQ(passed, (std::vector<int>{0, 1, 2, 3, 4})) << static_cast<int>(type);
        EXPECT_NEAR(t.Position().x, 40.0f, 1e-4f);
        EXPECT_EQ(t.Position().y, 0.0f) << "points on a line keep a smooth path on it";
        // The position was read inside the callback, so it must have moved on between one waypoint
        // and the next.
        for (size_t i = 1; i < xs.size(); ++i) EXPECT_LT(xs[i - 1], xs[i]);
        EXPECT_FALSE(path.IsActive());
    }
}

TEST_F(Tweening, PunchesAndShakesSwingAndReturnToTheStart) {
    Transform& t = NewTransform();
    t.SetLocalScale(glm::vec3(1));
    t.SetLocalPosition({5, 5, 0});
    Tweens::PunchScale(t, glm::vec3(1), 1, 2, 1);
    Tweens::ShakePosition(t, 1, glm::vec3(20, 20, 0), 10);
    // Extremes are gathered over the frames, because the swings happen in between and the final
    // state shows none of them.
    float widest = 1, narrowest = 1;
    bool shook = false;
    for (int i = 0; i < 20; ++i) {
        run.Frame(0.05);
        widest = std::max(widest, t.LocalScale().x);
        narrowest = std::min(narrowest, t.LocalScale().x);
        shook = shook || glm::length(t.LocalPosition() - glm::vec3(5, 5, 0)) > 2.0f;
    }
    EXPECT_GT(widest, 1.5f);
    EXPECT_LT(narrowest, 0.9f) << "elasticity 1 swings past the start";
    EXPECT_TRUE(shook);
    // Exact equality: the offsets must vanish at the end and leave no remainder on the starting
    // values.
    EXPECT_EQ(t.LocalScale(), glm::vec3(1));
    EXPECT_EQ(t.LocalPosition(), glm::vec3(5, 5, 0));
}

TEST_F(Tweening, KillsByTargetIdOrOwnerAndCompletesOnRequest) {
    Transform& t = NewTransform();
    int completed = 0, killed = 0;
    Tweens::LocalMoveX(t, 9, 1).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Tweens::Scale(t, 2, 1).SetId("grow");
    auto turn = Tweens::Rotate(t, {0, 0, 90}, 1).SetAutoKill(false);
    Step();
    // Killing by id leaves the value where it was, unless completion is asked for, and returns how
    // many tweens it ended.
    EXPECT_EQ(Tweens::KillById("grow"), 1);
    // The scale tween is already gone, so the move and the turn remain. The argument true sends
    // them to their end values first.
    EXPECT_EQ(Tweens::Kill(&t, true), 2);
    EXPECT_EQ(t.LocalPosition().x, 9.0f);
    EXPECT_EQ(completed, 1);
    // A kill with completion calls OnComplete and OnKill, once each.
    EXPECT_EQ(killed, 1);
    EXPECT_NEAR(t.LocalEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_FALSE(turn.IsActive()) << "a kill ends even a kept tween";
    EXPECT_LT(t.LocalScale().x, 2.0f) << "killed without completing";

    Tweens::LocalMoveY(t, 3, 1);
    // The tween was given no owner, yet it counts as owned by the object of its transform.
    EXPECT_EQ(Tweens::KillOwnedBy(t.Object()), 1);
}
