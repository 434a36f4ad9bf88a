#include "Harness.h"

#include "ui/widgets/Fitters.h"

#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

using namespace ui;

namespace {

struct Fitters : ::testing::Test {
    test::UiRun run;
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) run.Frame();
    }
};

TEST_F(Fitters, ACameraKeepsTheDesignWidthOnNarrowerScreensOnly) {
    engine::SceneObject* object = run.Make(
        "<Object name='Main'><Camera/>"
        "<CameraSizeFitter width='1080' height='1920' size='10'/></Object>");
    auto* camera = object->GetComponent<engine::Camera>();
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
            const glm::vec3 at = std::string_view(space) == "World"
                                     ? particle.position
                                     : burst.Transform().TransformPoint(particle.position);
            EXPECT_LT(glm::distance(at, goal), 1.0f) << space;
        }

        // Enabled again, it waits the whole delay again.
        burst.SetActive(false);
        burst.SetActive(true);
        system->Particles()[0].position = starts[0];
        Seconds(0.4);
        EXPECT_NEAR(glm::length(system->Particles()[0].position - starts[0]), 0.0f, 0.5f) << space;
        run.runtime.World().DestroyImmediate(*root);
    }
}

TEST_F(Fitters, ASheetOfFramesTurnsAColumnEveryFifthOfASecondAndARowEveryEightTenths) {
    for (bool loop : {true, false}) {
        engine::SceneObject* object = run.Make(fmt::format(
            "<Object name='Flame'><SpriteRenderer/><UVAnimCtrl loop='{}'/></Object>", loop));
        auto* renderer = object->GetComponent<engine::SpriteRenderer>();
        auto* anim = object->GetComponent<UVAnimCtrl>();
        EXPECT_EQ(renderer->TextureScale(), glm::vec2(0.25f));
        // Away from the steps: (time, column offset, row offset).
        const std::tuple<double, float, float> cases[] = {
            {0.1, 0.0f, 0.0f}, {0.3, 0.25f, 0.0f}, {0.7, 0.75f, 0.0f}, {0.9, 0.0f, 0.25f}};
        double at = 0;
        for (auto [time, x, y] : cases) {
            Seconds(time - at);
            at = time;
            EXPECT_FLOAT_EQ(renderer->TextureOffset().x, x) << time;
            EXPECT_FLOAT_EQ(renderer->TextureOffset().y, y) << time;
        }
        Seconds(3.0);  // past the fourth row
        if (loop) {
            EXPECT_LT(anim->stepy, 4) << "starts again at the top";
        } else {
            EXPECT_EQ(anim->stepy, 4);
            const glm::vec2 held = renderer->TextureOffset();
            Seconds(1.0);
            EXPECT_EQ(renderer->TextureOffset(), held) << "a sheet played once stays put";
        }
        run.runtime.World().DestroyImmediate(*object);
    }

    // One cell of the sheet is what a simple sprite draws.
    engine::SceneObject* object = run.Make("<Object name='Cell'><SpriteRenderer/></Object>");
    auto* renderer = object->GetComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::Sprite::Whole(std::make_shared<engine::Texture>(8, 8)));
    renderer->SetTextureScale({0.25f, 0.5f});
    renderer->SetTextureOffset({0.75f, 1.5f});
    engine::DrawList list;
    renderer->Draw(list, 0);
    ASSERT_EQ(list.Vertices().size(), 4u);
    EXPECT_EQ(list.Vertices()[1].uv, glm::vec2(0.75f, 0.5f)) << "top left";
    EXPECT_EQ(list.Vertices()[3].uv, glm::vec2(1.0f, 1.0f)) << "bottom right";
}

TEST_F(Fitters, AScrollingPictureWrapsWhenLoopingAndStopsOutsideTheRangeOtherwise) {
    for (bool loop : {true, false}) {
        engine::SceneObject* object = run.Make(fmt::format(
            "<Object name='Belt'><SpriteRenderer/>"
            "<UVAnimCtrl isOffset='true' ox='0.3' oy='-0.4' loop='{}' isEnable='false'/></Object>",
            loop));
        run.Frame();
        auto* anim = object->GetComponent<UVAnimCtrl>();
        EXPECT_FALSE(anim->Enabled()) << "switched off, it turns itself off";
        for (int i = 0; i < 5; ++i) anim->UpdateFrame();
        // Looping takes 1 off an offset past 1 before the next step (x 1.2 then 0.5, y -1.2
        // then -0.6); once y is past -1 a single pass moves neither.
        const float x = loop ? 0.5f : 0.9f;
        const float y = loop ? -1.0f : -1.2f;
        EXPECT_NEAR(anim->offsetX, x, 1e-5) << loop;
        EXPECT_NEAR(anim->offsetY, y, 1e-5) << loop;
        EXPECT_NEAR(object->GetComponent<engine::SpriteRenderer>()->TextureOffset().x, x, 1e-5);
        anim->SetIsEnable(true);
        EXPECT_TRUE(anim->Enabled());
        run.Frame();
        EXPECT_NEAR(anim->offsetX, loop ? 0.8f : 0.9f, 1e-5) << loop;
        run.runtime.World().DestroyImmediate(*object);
    }
}

TEST_F(Fitters, UiQuadsCarryTheirSpreadAndTheirPlaceAsSecondCoordinates) {
    engine::SceneObject* root = run.Make(
        "<Object name='Canvas'><Canvas/>"
        "<Object name='Glow' size='100 50' scale='2 3'><Image/><ShadowImage/></Object>"
        "<Object name='Shine' size='100 50'><Image/><SpriteLocalUV/></Object></Object>");
    auto uv2 = [&](const char* name) {
        auto* image = root->Transform().Find(name)->Object().GetComponent<engine::Image>();
        std::vector<glm::vec2> out;
        for (const auto& vertex : image->GetMesh().vertices) out.push_back(vertex.uv2);
        return out;
    };
    const std::vector<glm::vec2> spread = {{-200, -150}, {-200, 150}, {200, 150}, {200, -150}};
    EXPECT_EQ(uv2("Glow"), spread);
    const std::vector<glm::vec2> place = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    EXPECT_EQ(uv2("Shine"), place);

    // A change of scale alone reaches the coordinates by the next frame.
    root->Transform().Find("Glow")->SetLocalScale({1, 1, 1});
    run.Frame();
    EXPECT_EQ(uv2("Glow")[2], glm::vec2(100, 50));
}

TEST_F(Fitters, ATrailIsClearedWhenItsObjectIsSwitchedOff) {
    engine::SceneObject* object =
        run.Make("<Object name='Comet'><TrailRenderer/><TrailRendererCtr/></Object>");
    auto* trail = object->GetComponent<engine::TrailRenderer>();
    for (int i = 1; i <= 10; ++i) {
        object->Transform().SetPosition({i * 20.0f, 0, 0});
        run.Frame();
    }
    ASSERT_GT(trail->PointCount(), 0u);
    object->SetActive(false);
    EXPECT_EQ(trail->PointCount(), 0u);
}

}  // namespace
