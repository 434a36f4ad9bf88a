/*
 * Steps whole frames over small scenes built from XML and compares the camera size and the
 * particle positions with values worked out by hand. A test changes the screen, the particles or
 * the active state directly, and the widgets answer on the frames that follow, so a check comes
 * after Frame or Seconds. The times depend on the fixed step of 1/60 second.
 */
#include "Harness.h"

#include "ui/widgets/Fitters.h"

#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

using namespace ui;

namespace {

struct Fitters : ::testing::Test {
    test::UiRun run;
    // Adding 0.5 rounds to the nearest frame: 0.4 seconds is 24 frames even if the product comes
    // out a little under 24.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) run.Frame();
    }
};

TEST_F(Fitters, ACameraKeepsTheDesignWidthOnNarrowerScreensOnly) {
    engine::SceneObject* object = run.Make(
        "<Object name='Main'><Camera/>"
        "<CameraSizeFitter width='1080' height='1920' size='10'/></Object>");
    auto* camera = object->GetComponent<engine::Camera>();
    // The design is 1080 by 1920 at size 10. At 1080 x 2340 the same width needs 10 * 2340 / 1920
    // = 12.1875, and at 540 x 1920 half the width needs 20. The wider 1440 x 1920 follows a narrow
    // case, so it also shows that the size returns to 10 and does not build on the last result.
    const std::tuple<int, int, float> cases[] = {
        {1080, 2340, 12.1875f}, {1440, 1920, 10.0f}, {1080, 1920, 10.0f}, {540, 1920, 20.0f}};
    for (auto [width, height, size] : cases) {
        run.runtime.Service<engine::Screen>() = engine::Screen{width, height};
        run.Frame();
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), size) << width << " x " << height;
    }
}

TEST_F(Fitters, ParticlesAreDrawnToTheTargetOnlyAfterTheDelayInEitherSpace) {
    for (const char* space : {"World", "Local"}) {
        // Zero speed leaves the target as the only thing that moves the particles, and a lifetime
        // of 20 outlasts the 4.8 seconds of one pass.
        engine::SceneObject* root = run.Make(
            fmt::format("<Object name='Sparkles'>"
                        "<Object name='Burst' position='100 0 0'>"
                        "<ParticleSystem playOnAwake='false' startSpeed='0' startLifetime='20' "
                        "simulationSpace='{}'/>"
                        "<ParticleTarget targetTransform='Goal' speed='2' delay='0.5'/></Object>"
                        "<Object name='Goal' position='400 300 0'/></Object>",
                        space));
        engine::SceneObject& burst = root->Transform().Find("Burst")->Object();
        auto* system = burst.GetComponent<engine::ParticleSystem>();
        system->Emit(3);
        ASSERT_EQ(system->ParticleCount(), 3u) << space;
        const glm::vec3 starts[] = {{0, 0, 0}, {-50, 80, 0}, {200, -120, 0}};
        for (size_t i = 0; i < 3; ++i) system->Particles()[i].position = starts[i];

        Seconds(0.4);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(glm::distance(system->Particles()[i].position, starts[i]), 0.0f, 0.5f)
                << space << ": nothing moves during the delay";
        }
        Seconds(4.0);
        const glm::vec3 goal = root->Transform().Find("Goal")->Position();
        for (const auto& particle : system->Particles()) {
            // Local positions are relative to Burst, so they go through its transform first: the
            // goal at 400, 300 is 300, 300 as seen from Burst at 100, 0.
            const glm::vec3 at = std::string_view(space) == "World"
                                     ? particle.position
                                     : burst.Transform().TransformPoint(particle.position);
            EXPECT_LT(glm::distance(at, goal), 1.0f) << space;
        }

        // Enabled again, it waits the whole delay again.
        burst.SetActive(false);
        burst.SetActive(true);
        // Moved away from the goal again, since a particle already there would stand still whether
        // or not the delay had restarted.
        system->Particles()[0].position = starts[0];
        Seconds(0.4);
        EXPECT_NEAR(glm::length(system->Particles()[0].position - starts[0]), 0.0f, 0.5f) << space;
        // The second space starts without the first pass's Burst and Goal in the world.
        run.runtime.World().DestroyImmediate(*root);
    }
}

}  // namespace
