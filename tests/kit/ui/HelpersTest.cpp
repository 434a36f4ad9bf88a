/*
 * Checks the smaller interface helpers against a scene built from markup: sprite lookup, particle
 * scaling, spawned effects, pointer blockers, grey materials and scrolling textures. The fixture
 * registers the baked assets, and the tests read the logged errors as well as the results. Frames
 * are a quarter second long, which gives the times and offsets below.
 */
#include "kit/KitRun.h"

#include "kit/render/Gizmos.h"
#include "kit/ui/Atlas.h"
#include "kit/ui/ParticleSpwaner.h"
#include "kit/ui/UIHelpers.h"

#include "engine/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"

#include <filesystem>

using namespace kit;

namespace {

struct Helpers : kittest::KitRun {
    Helpers() {
        // The baked sprites of the build, for the atlas.
        run.Resources().AddRoot(std::filesystem::path(SNACK_TEST_OUTPUT) / "assets");
        engine::RegisterRenderAssets(run.Resources());
    }
    // Counts the logged errors that contain the text, so a test can tell one report from two.
    size_t Errors(std::string_view part) const {
        size_t count = 0;
        for (const auto& e : errors) count += e.find(part) != std::string::npos;
        return count;
    }
};

}  // namespace

TEST_F(Helpers, AtlasesFindTheirSpritesAndRememberAFailedLoad) {
    // The first lookup loads the atlas, and the load itself reports the missing ghost. The second
    // lookup reuses it, so the report stays at one.
    EXPECT_NE(AtlasManager::GetSprite("Icons", "coin"), nullptr);
    EXPECT_NE(AtlasManager::GetSprite("Icons", "gem"), nullptr);
    EXPECT_EQ(Errors("the sprite ghost is missing"), 1u) << "skipped when the atlas loads";
    // Asking for the missing sprite gives null and adds an error of its own, with different words
    // from the one at loading.
    EXPECT_EQ(AtlasManager::GetSprite("Icons", "ghost"), nullptr);
    EXPECT_EQ(Errors("Sprite is not found：Icons, ghost"), 1u);

    EXPECT_EQ(AtlasManager::GetSprite("Nowhere", "coin"), nullptr);
    // Asked twice on purpose: the failed load is remembered, but the error is logged for both
    // calls.
    EXPECT_EQ(AtlasManager::GetSprite("Nowhere", "coin"), nullptr);
    EXPECT_EQ(Errors("找到Atlas：Nowhere！但它是空的"), 2u) << "on every call, loaded once";
}

TEST_F(Helpers, TheParticleScalerFollowsTheAspectFromTheRecordedScale) {
    engine::SceneObject& root = Build(R"(
        <Object name="Fx"><UIParticleScaler/>
          <Object name="Spark" scale="2"><ParticleSystem playOnAwake="false"/></Object>
        </Object>)");
    auto& scaler = *root.GetComponent<UIParticleScaler>();
    engine::Transform& spark = root.Children()[0]->Transform();
    // The scale is the recorded 2 times the screen's aspect over this design aspect of 1.778. A
    // portrait screen of 1080 by 1920 has 0.5625, which gives about 0.633.
    const float design = 1280.0f / 720;
    EXPECT_NEAR(spark.LocalScale().x, 2 * (1080.0f / 1920) / design, 1e-4)
        << "enabled in a portrait game";
    // The second pass must give 2.4375 again; starting from the current scale instead would make
    // it grow.
    for (int i = 0; i < 2; ++i) {
        scaler.Adapter(glm::vec2(2340, 1080));
        EXPECT_NEAR(spark.LocalScale().x, 2 * (2340.0f / 1080) / design, 1e-4)
            << "from the recorded scale, never compounding";
    }
    // 1920 by 1080 has the design's aspect, and then the scale is left as it was, at 2.4375, not
    // put back to 2.
    scaler.Adapter(glm::vec2(1920, 1080));
    EXPECT_NEAR(spark.LocalScale().x, 2 * (2340.0f / 1080) / design, 1e-4)
        << "the design's own aspect changes nothing";
    // Replaces the screen that Adapter reads when it is called without a size.
    engine::Runtime::Current().Service<engine::Screen>() = engine::Screen{1200, 1920};
    scaler.Adapter();
    EXPECT_NEAR(spark.LocalScale().x, 2 * (1200.0f / 1920) / design, 1e-4)
        << "the window's drawable size when no screen is given";
}

TEST_F(Helpers, TheSpawnerReturnsItsEffectAfterTheLongestParticleTime) {
    engine::SceneObject& root = Build(R"(
        <Object name="Stage">
          <Object name="Spawner" active="false"><ParticleSpwaner Effect="Burst"/></Object>
          <Object name="Burst" active="false">
            <ParticleSystem looping="false" duration="1" startDelay="0.5" startLifetime="0.5 1.5"
                            playOnAwake="false"/>
            <Object name="Smoke"><ParticleSystem looping="true" duration="5"/></Object>
          </Object>
        </Object>)");
    engine::SceneObject& holder = *root.Children()[0];
    holder.SetActive(true);
    auto& spawner = *holder.GetComponent<ParticleSpwaner>();
    spawner.Play(true);
    ASSERT_NE(spawner.Instance(), nullptr);
    // The delay of 0.5 and the longest lifetime of 1.5 make 2 s. The duration of 1 is not added,
    // nor is the looping Smoke with its 5.
    EXPECT_FLOAT_EQ(spawner.ParticleTime(), 2.0f)
        << "delay and the longer lifetime; loops add nothing";
    // Held separately, because Instance turns null once the effect goes back, and its state is
    // still checked after that.
    engine::Ref<engine::SceneObject> effect = spawner.Instance();
    EXPECT_TRUE(effect->ActiveSelf());
    Frames(8);  // 2 s
    EXPECT_NE(spawner.Instance(), nullptr);
    // The ninth frame reaches 2.25 s and so passes the 2.1 s.
    Frames(1);
    EXPECT_EQ(spawner.Instance(), nullptr) << "back in the pool after 2.1 s";
    EXPECT_FALSE(effect->ActiveSelf());

    spawner.Play(false);
    // Five seconds, well beyond the 2 s particle time, show that Play(false) sets no return.
    Frames(20);
    EXPECT_NE(spawner.Instance(), nullptr) << "kept until stopped";
    spawner.Stop();
    EXPECT_EQ(spawner.Instance(), nullptr);
    // The message is evaluated only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Helpers, SmallPiecesDoWhatTheySay) {
    engine::SceneObject& root = Build(R"(
        <Object name="Canvas" size="200 200"><Canvas/>
          <Object name="Blocker" size="100 100"><Empty4Raycast/></Object>
          <Object name="Awning"><SpriteRenderer drawMode="Tiled" size="400 100"/>
            <UVMove Speed="0.5 -0.25"/></Object>
        </Object>)");
    auto& blocker = *root.Children()[0]->GetComponent<Empty4Raycast>();
    // The empty mesh and the hit below belong together: the object covers what lies behind it
    // without being seen.
    EXPECT_TRUE(blocker.GetMesh().vertices.empty()) << "draws nothing";
    EXPECT_TRUE(blocker.HitTest({10, 10})) << "but takes the pointer";
    UIGrey::SetGreyMaterail(blocker, true, engine::Material::Normal);
    EXPECT_TRUE(UIGrey::IsGrey(blocker));
    // Turning grey off puts on the material passed in, not the one from before.
    UIGrey::SetGreyMaterail(blocker, false, engine::Material::Additive);
    EXPECT_EQ(blocker.Material(), engine::Material::Additive);

    Frames(4);
    auto* awning = root.Children()[1]->GetComponent<engine::SpriteRenderer>();
    EXPECT_NEAR(awning->TextureOffset().x, 0.5f, 1e-3) << "one second of scrolling";
    EXPECT_NEAR(awning->TextureOffset().y, 0.75f, 1e-3) << "-0.25 wraps into the tile";
    Frames(8);
    EXPECT_NEAR(awning->TextureOffset().x, 0.5f, 1e-3) << "1.5 tiles wrap to 0.5";
    // After 3 s the offset is -0.75, which wraps to 0.25.
    EXPECT_NEAR(awning->TextureOffset().y, 0.25f, 1e-3);
}
