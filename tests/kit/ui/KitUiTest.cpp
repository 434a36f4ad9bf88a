/*
 * Checks the kit's text markup, atlas lookup, particle scaling, pooled effects and invisible
 * raycast area. The scene tests build small object trees from inline markup and then drive one
 * component directly. Logged errors gather in `errors`, which is compared as a whole list in
 * places, so what was logged earlier matters. Time moves through Frames, and the screen changes by
 * writing to the shared Screen service, after which the test calls Adapter itself.
 */
#include "kit/KitRun.h"

#include "kit/fx/ParticleSpwaner.h"
#include "kit/pool/PoolManager.h"
#include "kit/ui/Atlas.h"
#include "kit/ui/Markup.h"
#include "kit/ui/UIGrey.h"

#include "engine/core/Screen.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneObject.h"

using namespace kit;

namespace {

struct KitUi : kittest::KitRun {};

TEST_F(KitUi, MarkupWrapsInTheOrderGivenWithTheLastOutermost) {
    using M = Markup;
    // Each pair holds the markup made and the text wanted. Size(0) comes out as 1, and a channel
    // of 0.5 becomes 7f because 0.5 * 255 = 127.5 is cut to 127 rather than rounded up.
    const std::pair<std::string, std::string> cases[] = {
        {M::Create("x", {M::Green(), M::Blod(), M::Size(15)}),
         "<size=15><b><color=#00ff00ff>x</color></b></size>"},
        {M::Size(0).ToString("x"), "<size=1>x</size>"},
        {M::Yellow().ToString("x"), "<color=#ffea04ff>x</color>"},
        {M::Clear().ToString("x"), "<color=#00000000>x</color>"},
        {M::Italic().ToString("50%"), "<i>50%</i>"},
        {MarkupExtension::ToMarkup(42, engine::Color{0.5f, 0.5f, 0.5f, 1}),
         "<color=#7f7f7fff>42</color>"},
    };
    for (const auto& [made, want] : cases) EXPECT_EQ(made, want);
    EXPECT_EQ(MarkupTest::Lines()[0],
              "[Markup 测试1]<size=15><b><color=#00ff00ff> 复合样式</color></b></size>"
              "<color=#ffffffff> 白色</color><i> 斜体</i><b> 加粗</b>");
}

TEST_F(KitUi, AtlasSpritesAreFoundByNameAndAMissingAtlasIsTriedOnce) {
    engine::RegisterRenderAssets(run.Resources());
    ASSERT_NE(AtlasManager::GetSprite("Treats", "dot"), nullptr);
    EXPECT_TRUE(Logged("nowhere")) << "an entry without a sprite is reported and skipped";
    EXPECT_EQ(AtlasManager::GetSprite("Treats", "gone"), nullptr);
    EXPECT_TRUE(Logged("Sprite is not found：Treats, gone"));

    // Drops the errors of the lookups above, since the comparison below takes the whole list.
    errors.clear();
    EXPECT_EQ(AtlasManager::GetSprite("Nothing", "dot"), nullptr);
    EXPECT_EQ(AtlasManager::GetSprite("Nothing", "dot"), nullptr);
    // Each of the two lookups must log this message once and nothing else, while the name keeps a
    // single entry in the atlas list.
    const std::vector<std::string> twice(2, "找到Atlas：Nothing！但它是空的");
    EXPECT_EQ(errors, twice);
    EXPECT_EQ(AtlasManager::AtlasList().count("Nothing"), 1u);
}

TEST_F(KitUi, ParticlesKeepTheirProportionOnOtherScreensWithoutCompounding) {
    engine::SceneObject& root =
        Build(R"(<Object name="Fx"><Object name="A" scale="2"><ParticleSystem/></Object>)"
              R"(<Object name="B" active="false"><ParticleSystem/></Object></Object>)");
    auto& screen = run.Service<engine::Screen>();
    // 1920 / 1080 equals the design's 1280 / 720, so the factor is 1 and A keeps its scale of 2.
    screen = engine::Screen{1920, 1080};
    auto* scaler = root.AddComponent<UIParticleScaler>();
    ASSERT_EQ(scaler->ScaleDatas().size(), 2u) << "inactive systems are recorded too";
    engine::Transform& a = root.Transform().Find("A")->Object().Transform();
    EXPECT_EQ(a.LocalScale(), glm::vec3(2, 2, 1)) << "the design's shape changes nothing";

    screen = engine::Screen{2340, 1080};
    scaler->Adapter();
    // The second call shows that scales are worked out from the recorded ones. The factor is
    // 2.1667 / 1.7778 = 1.21875, so A ends at 2.4375; scaling the current value again would give
    // about 2.97.
    scaler->Adapter();
    const float factor = (2340.0f / 1080.0f) / (1280.0f / 720.0f);
    EXPECT_NEAR(a.LocalScale().x, 2 * factor, 1e-4);
    EXPECT_NEAR(root.Transform().Find("B")->LocalScale().y, factor, 1e-4);
}

TEST_F(KitUi, ASpawnedEffectGoesBackToThePoolAfterItsParticleTimeOnlyWhenAsked) {
    engine::SceneObject& effect =
        Build(R"(<Object name="Sparkle" active="false">)"
              R"(<ParticleSystem looping="false" duration="2" startLifetime="1"/></Object>)");
    for (bool autoDespawn : {true, false}) {
        engine::SceneObject& holder = Build(R"(<Object name="Holder"><ParticleSpwaner/></Object>)");
        auto* spawner = holder.GetComponent<ParticleSpwaner>();
        ASSERT_NE(spawner, nullptr) << (errors.empty() ? "" : errors.front());
        spawner->Effect = &effect;
        spawner->Play(autoDespawn);
        ASSERT_TRUE(spawner->Instance);
        // The particle time equals the duration; the start lifetime of 1 is not added to it.
        EXPECT_FLOAT_EQ(spawner->ParticleTime, 2.0f);
        EXPECT_TRUE(spawner->Instance->ActiveInHierarchy());
        // Kept because the spawner's own reference is empty after a despawn, and the parked object
        // is still to be checked.
        engine::Ref<engine::SceneObject> instance = spawner->Instance;
        Frames(8);  // 2 s
        EXPECT_TRUE(spawner->Instance) << autoDespawn;
        // Eight frames make 2 s, so one is 0.25 s; the ninth reaches 2.25 s and passes the 2.1 s
        // mark.
        Frames(1);
        EXPECT_EQ(!spawner->Instance, autoDespawn) << "returned 2.1 s after playing";
        if (autoDespawn) {
            EXPECT_FALSE(instance->ActiveSelf()) << "parked in the pool";
        } else {
            spawner->Stop();
            EXPECT_FALSE(spawner->Instance);
        }
        // One in both passes: the second takes the object parked by the first and returns it. A
        // fresh copy in the second pass would leave two here.
        EXPECT_EQ((*PoolManager::Ins())["Effect"][&effect].DespawnInstancesCount(), 1);
    }
}

TEST_F(KitUi, AnInvisibleAreaDrawsNothingAndGreyIsOneSwitch) {
    engine::SceneObject& area =
        Build(R"(<Object name="Canvas"><Canvas/><Object name="Block" size="100 100">)"
              R"(<Empty4Raycast/></Object></Object>)");
    auto& block = *area.Transform().Find("Block")->Object().GetComponent<Empty4Raycast>();
    EXPECT_TRUE(block.GetMesh().Empty());
    // Taps still land on the area although it has no mesh, so hit testing must not depend on drawn
    // geometry.
    EXPECT_TRUE(block.HitTest(glm::vec2(block.Transform().Position())));

    UIGrey::SetGreyMaterail(block, true, engine::Material::Additive);
    EXPECT_TRUE(UIGrey::IsGrey(block));
    // Switching grey off leaves the block with the material passed as the third argument.
    UIGrey::SetGreyMaterail(block, false, engine::Material::Additive);
    EXPECT_EQ(block.Material(), engine::Material::Additive);
}

}  // namespace
