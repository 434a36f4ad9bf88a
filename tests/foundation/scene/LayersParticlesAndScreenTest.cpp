/*
 * Checks helpers for layer masks, particle running times, component queries, screen positions and
 * rectangle corners on objects of a real engine world. The fixture supplies a fresh runtime and
 * one root object per test, plus a builder for configured particle systems. Expected values are
 * worked out by hand from the inputs, so they also document the rules for missing layers, looping
 * effects and inactive children.
 */
#include "foundation/scene/SceneObjectExtension.h"
#include "foundation/scene/TransformExtension.h"

#include "engine/Runtime.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

using namespace foundation;
using engine::SceneObject;

namespace {

struct SceneHelpers : ::testing::Test {
    engine::Runtime run{engine::Runtime::Options{}};
    SceneObject& root = run.World().CreateObject("Root");

    // Adds a new particle system to the object on each call; emission is left as the component
    // sets it, so a test that needs it off must switch it itself.
    engine::ParticleSystem& Particles(SceneObject& on, bool loop, float rate, float delay,
                                      float duration, float lifetime) {
        auto* p = on.AddComponent<engine::ParticleSystem>();
        p->SetLooping(loop);
        p->SetRateOverTime(rate);
        p->SetStartDelay(delay);
        p->SetDuration(duration);
        p->SetStartLifetime(lifetime);
        return *p;
    }
};

TEST_F(SceneHelpers, MasksByLayerName) {
    const int32_t water = LayerUtil::NameToMask({"Water"});
    EXPECT_EQ(water, 1 << 4);
    // An unknown name adds no ordinary layer bit; the result is the sign bit alone.
    EXPECT_EQ(LayerUtil::Create({"Nowhere"}), static_cast<int32_t>(0x80000000u));
    // Bits 0, 4 and 5 are set, 49 in all. The text lists names in bit order, not in the order they
    // were added, and the extra bit 3 below prints nothing.
    const int32_t mask = LayerMaskExtension::AddToMask(1 << 0, {"UI", "Water"});
    EXPECT_EQ(LayerMaskExtension::MaskToString(mask), "Default, Water, UI");
    EXPECT_EQ(LayerMaskExtension::MaskToString(mask | 1 << 3, "|"), "Default|Water|UI");
    EXPECT_EQ(LayerMaskExtension::RemoveFromMask(mask, {"Water"}), (1 << 0) | (1 << 5));
    EXPECT_EQ(LayerMaskExtension::MaskToString(0), "");
}

TEST_F(SceneHelpers, ParticleTimeOfOneSystem) {
    struct Case {
        bool emission, loop;
        float rate, delay, duration, lifetime, time;
    };
    // Disabled emission gives 0 even for a looping system, and looping gives -1. With rate 0 the
    // result is delay 1 plus lifetime 2, so 3. The fourth row lasts its duration 5, which outlasts
    // lifetime 2; the last is delay 1 plus lifetime 4, again 5.
    const Case cases[] = {{false, true, 10, 0, 5, 2, 0},
                          {true, true, 10, 0, 5, 2, -1},
                          {true, false, 0, 1, 5, 2, 3},
                          {true, false, 10, 0, 5, 2, 5},
                          {true, false, 10, 1, 1, 4, 5}};
    for (const Case& c : cases) {
        auto& object = run.World().CreateObject("Fx");
        auto& p = Particles(object, c.loop, c.rate, c.delay, c.duration, c.lifetime);
        p.SetEmissionEnabled(c.emission);
        EXPECT_FLOAT_EQ(ParticleSystemExtension::GetTime(p), c.time) << c.rate << " " << c.delay;
    }
}

TEST_F(SceneHelpers, ParticleTimeOfATreeSkipsInactiveChildren) {
    // Having no particle system at all gives -1, the same value as an endless one.
    EXPECT_EQ(SceneObjectExtension::GetParticleTime(root, false), -1);
    EXPECT_EQ(SceneObjectExtension::GetParticleTime(root, true), -1);
    auto chain = SceneObjectExtension::CreateChild(root, "a/b", '/');
    Particles(*chain[0], false, 10, 0, 2, 1);
    Particles(*chain[1], false, 10, 0, 9, 1);
    Particles(root, true, 10, 0, 5, 1);
    EXPECT_EQ(SceneObjectExtension::GetParticleTime(root, false), -1);
    // The looping root does not hide its children: their finite times are 2 and 9, and the largest
    // wins. Once the child with 9 is inactive, 2 remains.
    EXPECT_EQ(SceneObjectExtension::GetParticleTime(root, true), 9);
    chain[1]->SetActive(false);
    EXPECT_EQ(SceneObjectExtension::GetParticleTime(root, true), 2);
}

TEST_F(SceneHelpers, HasTellsThePlainComponents) {
    EXPECT_FALSE(SceneObjectExtension::HasRigidbody(root));
    root.AddComponent<engine::PhysicsBody>();
    root.AddComponent<engine::Animation>();
    EXPECT_TRUE(SceneObjectExtension::HasRigidbody(root));
    EXPECT_TRUE(SceneObjectExtension::HasAnimation(root));
    EXPECT_FALSE(SceneObjectExtension::HasAnimator(root));
}

TEST_F(SceneHelpers, ScreenPositionThroughTheMainCamera) {
    // Without a main camera there is no position, and the result tests as false.
    EXPECT_FALSE(TransformExtension::ScreenPos(root.Transform()));
    run.World().CreateObject("Camera").AddComponent<engine::Camera>();
    EXPECT_EQ(TransformExtension::ScreenPosRate(root.Transform()), glm::vec2(0.5f, 0.5f));
    root.Transform().SetPosition({540, -960, 0});
    // The numbers fit a 1080 by 1920 screen at one world unit per pixel: the centre (540, 960)
    // plus (540, -960) gives (1080, 0), with y counted from the bottom.
    EXPECT_EQ(TransformExtension::ScreenPos(root.Transform()), glm::vec2(1080, 0));
}

TEST_F(SceneHelpers, RectangleSizeAndCorners) {
    auto& canvasChild = run.World().CreateObject("Panel");
    engine::Transform& t = canvasChild.Transform();
    t.SetIsRect(true);
    RectTransformExtension::SetSize(t, 200, 100);
    EXPECT_EQ(RectTransformExtension::GetSize(t), glm::vec2(200, 100));
    RectTransformExtension::SetWidth(t, 50);
    EXPECT_EQ(RectTransformExtension::GetSize(t), glm::vec2(50, 100));
    // Corners lie half the size, 25 by 50, either side of the centre. The flag selects world
    // space, where the shift of 100 turns x = 25 into 125.
    EXPECT_EQ(RectTransformExtension::GetLeftBottonCorner(t, false), glm::vec3(-25, -50, 0));
    EXPECT_EQ(RectTransformExtension::GetRightTopCorner(t, false), glm::vec3(25, 50, 0));
    t.SetPosition({100, 0, 0});
    EXPECT_EQ(RectTransformExtension::GetRightBottonCorner(t, true), glm::vec3(125, -50, 0));
}

}  // namespace
