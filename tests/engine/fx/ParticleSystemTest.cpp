/*
 * Steps particle systems through a known number of simulated frames and compares the live count,
 * the play state and the draw commands with figures worked out by hand. Make builds each system
 * from a setup lambda, Frames advances the fixture's clock, and the checks read the component
 * straight afterwards. Where a count is meant to show emission alone, the particle lifetime is set
 * far beyond the run. The last test steps and draws a system over and over and counts allocations
 * instead.
 */
#include "FxFixture.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Canvas.h"

using namespace engine;
using fxtest::FxRun;

namespace {

// One row of the emission table: a setup, how long to run it, and the live count to expect. The
// rate is in particles per second, and the duration and the delay are in seconds.
struct Emission {
    const char* what;
    float rate;
    std::vector<ParticleBurst> bursts;
    float duration;
    bool looping;
    float delay;
    int maxParticles;
    int frames;  // at 1/10 s
    size_t expected;
};

}  // namespace

TEST_F(FxRun, ParticlesEmitByRateBurstsCyclesDelayAndCap) {
    // Expected counts follow from frames times 0.1 s. The repeating burst runs 2.5 s over 1 s
    // cycles, so it fires at 0, 1 and 2 s: 3 * 5 = 15. The delayed row emits for 1.0 - 0.5 s at 10
    // a second, giving 5. The capped row would emit 100 but holds at 20.
    const Emission cases[] = {
        {"rate alone", 10, {}, 5, false, 0, 100, 10, 10},
        {"burst at the start", 0, {{0, 30}}, 5, false, 0, 100, 1, 30},
        {"burst not reached yet", 0, {{0.5f, 30}}, 5, false, 0, 100, 4, 0},
        {"burst reached", 0, {{0.5f, 30}}, 5, false, 0, 100, 6, 30},
        {"bursts repeat each cycle", 0, {{0, 5}}, 1, true, 0, 100, 25, 15},
        {"no repeat without looping", 0, {{0, 5}}, 1, false, 0, 100, 25, 5},
        {"emission ends with the duration", 10, {}, 1, false, 0, 100, 30, 10},
        {"start delay", 10, {}, 5, false, 0.5f, 100, 10, 5},
        {"capped by the pool", 100, {}, 5, false, 0, 20, 10, 20},
    };
    for (const Emission& c : cases) {
        auto& ps = Make<ParticleSystem>([&](ParticleSystem& p) {
            p.SetRateOverTime(c.rate);
            p.SetBursts(c.bursts);
            p.SetDuration(c.duration);
            p.SetLooping(c.looping);
            p.SetStartDelay(c.delay);
            p.SetMaxParticles(c.maxParticles);
            // Longer than any row runs (at most 3 s), so no particle dies and the count equals
            // what was emitted.
            p.SetStartLifetime(100.0f);
        });
        Frames(c.frames, 0.1);
        EXPECT_EQ(ps.ParticleCount(), c.expected) << c.what;
        // The world is shared by the rows, so each system goes before the next is made; ps must
        // not be used after this.
        World().DestroyImmediate(ps.Object());
    }
}

TEST_F(FxRun, ParticlesDieAtTheirLifetimeAndTheSystemEnds) {
    auto& ps = Make<ParticleSystem>([](ParticleSystem& p) {
        p.SetRateOverTime(0.0f);
        p.SetBursts({{0, 10}});
        p.SetDuration(0.5f);
        p.SetLooping(false);
        p.SetStartLifetime(1.0f);
    });
    // 0.9 s is past the 0.5 s duration but short of the 1 s lifetime: emission is over while the
    // particles keep the system alive.
    Frames(9, 0.1);
    EXPECT_EQ(ps.ParticleCount(), 10u);
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsAlive());
    // The run is now at 1.1 s, clear of the 1.0 s lifetime, so small rounding in the summed steps
    // cannot decide the result.
    Frames(2, 0.1);
    EXPECT_EQ(ps.ParticleCount(), 0u);
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_FALSE(ps.IsPlaying());
    // Emitting by hand does not need a playing system. These three are 0.5 s old at the next check
    // and 1.1 s old at the last one.
    ps.Emit(3);
    Frames(5, 0.1);
    EXPECT_EQ(ps.ParticleCount(), 3u) << "emitted by hand while stopped";
    Frames(6, 0.1);
    EXPECT_EQ(ps.ParticleCount(), 0u) << "and they die too";
}

TEST_F(FxRun, ParticlesFollowScaledTimePauseStopAndEnable) {
    auto& ps = Make<ParticleSystem>([](ParticleSystem& p) {
        p.SetRateOverTime(10.0f);
        p.SetStartLifetime(100.0f);
    });
    // Ten frames still run here, but with a scale of 0 they add no time for the rate to work on.
    run->Clock().SetTimeScale(0.0f);
    Frames(10, 0.1);
    EXPECT_EQ(ps.ParticleCount(), 0u) << "time stopped";
    run->Clock().SetTimeScale(1.0f);
    Frames(10, 0.1);
    EXPECT_EQ(ps.ParticleCount(), 10u);
    ps.Pause();
    Frames(10, 0.1);
    EXPECT_EQ(ps.ParticleCount(), 10u) << "paused";
    ps.Play();
    Frames(10, 0.1);
    EXPECT_EQ(ps.ParticleCount(), 20u) << "resumed";
    ps.Stop();
    Frames(10, 0.1);
    EXPECT_EQ(ps.ParticleCount(), 20u) << "stopped: live particles stay";
    EXPECT_TRUE(ps.IsAlive());
    EXPECT_FALSE(ps.IsPlaying());
    // The count is checked with no frame in between, so deactivating must clear the particles
    // itself. Enabling then starts play again even though Stop was called before.
    ps.Object().SetActive(false);
    EXPECT_EQ(ps.ParticleCount(), 0u) << "deactivated";
    ps.Object().SetActive(true);
    EXPECT_TRUE(ps.IsPlaying()) << "plays again on enable";
}

TEST_F(FxRun, PrewarmStartsAsIfOneCycleHadRun) {
    auto& ps = Make<ParticleSystem>([](ParticleSystem& p) {
        p.SetRateOverTime(10.0f);
        p.SetDuration(2.0f);
        p.SetStartLifetime(100.0f);
        p.SetPrewarm(true);
    });
    // No Frames call comes first: the 20 particles are 10 a second over the 2 s cycle.
    EXPECT_EQ(ps.ParticleCount(), 20u);
}

TEST_F(FxRun, ParticleSystemsAreAuthoredInSceneFiles) {
    // Semicolons part the list entries and spaces the numbers in one, so '0.5 10 20' is a burst at
    // 0.5 s of 10 to 20 particles.
    SceneObject* object = run->Loader().InstantiateText(
        "<Object name='Sparkle'><ParticleSystem duration='1' looping='false' shape='Circle' "
        "startLifetime='0.5 1.5' startColor='#FF0000 #FFFF00' bursts='0 30; 0.5 10 20' "
        "colorOverLifetime='0:#FFFFFFFF 1:#FFFFFF00' sizeOverLifetime='0 1; 0.5 2; 1 0' "
        "simulationSpace='World' sortingOrder='4'/></Object>",
        "sparkle.xml");
    ASSERT_NE(object, nullptr);
    auto* ps = object->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_FALSE(ps->Looping());
    EXPECT_EQ(ps->Shape(), ParticleShape::Circle);
    EXPECT_EQ(ps->Space(), SimulationSpace::World);
    EXPECT_FLOAT_EQ(ps->StartLifetime().Largest(), 1.5f);
    ASSERT_EQ(ps->Bursts().size(), 2u);
    EXPECT_FLOAT_EQ(ps->Bursts()[1].count.max, 20.0f);
    EXPECT_EQ(ps->SortingOrder(), 4);
}

TEST(FxValues, GradientsInterpolateBetweenKeysAndClampOutside) {
    Gradient fade;
    // Colours read as red, green, blue, alpha. Green and alpha both fall from FF to 00, so each is
    // 0.5 halfway, while red stays full.
    ASSERT_TRUE(detail::ParseGradient(fade, "0:#FFFFFFFF 1:#FF000000"));
    EXPECT_FLOAT_EQ(fade.Evaluate(0.5f).a, 0.5f);
    EXPECT_FLOAT_EQ(fade.Evaluate(0.5f).g, 0.5f);

    // Among the refused texts are a three-digit colour, keys whose times run backwards and a
    // colour given by name.
    for (const char* text : {"", "0:#FFF", "1:#FFFFFF 0:#000000", "0:red"}) {
        Gradient g;
        EXPECT_FALSE(detail::ParseGradient(g, text)) << text;
    }
}

TEST_F(FxRun, ParticlesDrawAQuadEachWithTheCameraOrTheirOverlayCanvas) {
    auto& world = Make<ParticleSystem>([](ParticleSystem& p) {
        p.SetRateOverTime(0.0f);
        p.SetBursts({{0, 7}});
        p.SetStartLifetime(10.0f);
        p.SetSortingOrder(3);
    });
    SceneObject& canvas = World().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    auto& inWindow = Make<ParticleSystem>(
        [](ParticleSystem& p) {
            p.SetRateOverTime(0.0f);
            p.SetBursts({{0, 4}});
            p.SetStartLifetime(10.0f);
        },
        &canvas);
    Frames(1);
    ASSERT_EQ(world.ParticleCount(), 7u);
    ASSERT_EQ(inWindow.ParticleCount(), 4u);
    // The canvas's child must not show up here: the single command holds the 7 world quads at 6
    // indices each, 42 in all.
    const DrawList& seen = Drawn();
    ASSERT_EQ(seen.Commands().size(), 1u);
    EXPECT_EQ(seen.Commands()[0].indexCount, 7u * 6u);
    EXPECT_EQ(seen.Commands()[0].key.order, 3);
    // With no camera passed, only the system under the canvas is collected: 4 quads, 24 indices.
    Renderer::Collect(World(), nullptr, list);
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].indexCount, 4u * 6u);
}

// The renderer's own sort is left out: this holds the system's simulation and its quads.
TEST_F(FxRun, ASteadyParticleFrameAllocatesNothing) {
    // About 100 particles live from the rate (200 a second for 0.5 s) plus up to 50 from a burst,
    // so the cap of 300 is not reached.
    auto& ps = Make<ParticleSystem>([](ParticleSystem& p) {
        p.SetRateOverTime(200.0f);
        p.SetBursts({{0, 50}});
        p.SetDuration(1.0f);
        p.SetStartLifetime(0.5f);
        p.SetMaxParticles(300);
    });
    auto frame = [&] {
        run->Frame(1.0 / 60.0);
        list.Clear();
        ps.Draw(list, 0);
    };
    // Two seconds of warm-up let the buffers grow to their working size before the allocations are
    // counted.
    for (int i = 0; i < 120; ++i) frame();
    const size_t before = fxtest::Allocations();
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_EQ(fxtest::Allocations() - before, 0u);
    // Guards against a hollow pass: a system with nothing alive would allocate nothing either.
    EXPECT_GT(ps.ParticleCount(), 50u);
}
