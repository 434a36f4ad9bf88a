/*
 * Tests the scene-object and transform helpers on a small hierarchy under one root named "A".
 * Children are built from path strings, and the tests then look them up, walk upwards from them or
 * clear them. Some effects show at once and others only after a frame has run, so the checks
 * before and after run.Frame matter.
 */
#include "foundation/scene/SceneObjectExtension.h"
#include "foundation/scene/TransformExtension.h"

#include "engine/Runtime.h"

#include <gtest/gtest.h>

using namespace foundation;
using engine::SceneObject;

namespace {

class Marker : public engine::Component {};

struct Extensions : ::testing::Test {
    engine::Runtime run{engine::Runtime::Options{}};
    SceneObject& root = run.World().CreateObject("A");
};

TEST_F(Extensions, LayerIndexIsTheHighestUsableBit) {
    // The quiet flag is set by a static call, outside the fixture, so the test has to switch it
    // back itself.
    engine::Log::SetQuiet(true);
    // Bits 3 and 5 together yield 5, the higher one. Bit 31 does not count as a layer, so that
    // mask gives -1 just as 0 does.
    const std::pair<int32_t, int> cases[] = {
        {(1 << 3) | (1 << 5), 5}, {1, 0}, {0, -1}, {static_cast<int32_t>(0x80000000u), -1}};
    for (auto [mask, index] : cases) EXPECT_EQ(LayerMaskExtension::GetLayerIndex(mask), index);
    engine::Log::SetQuiet(false);
    // Index 33 wraps modulo 32 to 1, so bits 1 and 2 are set.
    EXPECT_EQ(LayerUtil::GetLayerMaskByIndex({33, 2}), 0b110);
}

TEST_F(Extensions, ChildrenPathsAndComponents) {
    // The empty segment between the slashes becomes an object with an empty name, which gives
    // three nested objects instead of two.
    auto made = SceneObjectExtension::CreateChild(root, "a//b", '/');
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[1]->Name(), "");
    EXPECT_EQ(SceneObjectExtension::Path(*made[2]), "/A/a//b");
    EXPECT_EQ(SceneObjectExtension::Depth(*made[2]), 3);
    EXPECT_EQ(&SceneObjectExtension::Root(*made[2]), &root);
    EXPECT_EQ(SceneObjectExtension::Path(root), "/A");

    Marker* marker = SceneObjectExtension::GetOrAddComponent<Marker>(*made[0]);
    EXPECT_EQ(SceneObjectExtension::FindComponentInParents<Marker>(*made[2]), marker);
    // The search goes upwards only; the marker sits on a child, so the root does not see it.
    EXPECT_EQ(SceneObjectExtension::FindComponentInParents<Marker>(root), nullptr);
    // With the middle object inactive, the component search still reaches "b", while the lookup by
    // name returns null.
    made[1]->SetActive(false);
    made[2]->AddComponent<Marker>();
    EXPECT_NE(SceneObjectExtension::SearchComponent<Marker>(root, "b"), nullptr);
    EXPECT_EQ(TransformExtension::FindInAllChild(root.Transform(), "b"), nullptr);
    // An empty fragment matches any name, and the search begins with the starting transform
    // itself.
    EXPECT_EQ(TransformExtension::FindInAllChildFuzzy(root.Transform(), ""), &root.Transform());

    EXPECT_TRUE(SceneObjectExtension::DestroyComponent<Marker>(*made[0]));
    EXPECT_FALSE(SceneObjectExtension::DestroyComponent<Marker>(*made[0]));
    EXPECT_NE(SceneObjectExtension::GetOrAddComponent<Marker>(*made[0]), marker);

    SceneObjectExtension::SetLyaerRecursion(root, 4);
    EXPECT_EQ(made[2]->Layer(), 4);
}

TEST_F(Extensions, AxisSettersKeepTheOtherComponents) {
    engine::Transform& t = root.Transform();
    t.SetPosition({1, 2, 3});
    TransformExtension::SetPositionY(t, 5);
    EXPECT_EQ(t.Position(), glm::vec3(1, 5, 3));
    // glm takes w first: w is 0.5 and x is 0.1, so replacing w must leave x at 0.1.
    t.SetLocalRotation(glm::quat(0.5f, 0.1f, 0.2f, 0.3f));
    TransformExtension::SetLocalRotationW(t, 0.9f);
    EXPECT_FLOAT_EQ(TransformExtension::GetLocalRotationX(t), 0.1f);
    EXPECT_FLOAT_EQ(TransformExtension::GetLocalRotationW(t), 0.9f);
}

TEST_F(Extensions, ClearChildWaitsForTheEndOfTheFrame) {
    SceneObjectExtension::CreateChild(root, "x", '/');
    SceneObjectExtension::CreateChild(root, "y", '/');
    // Only marks the children for destruction; both are still counted until the frame has run.
    TransformExtension::ClearChild(root.Transform());
    EXPECT_EQ(root.Transform().ChildCount(), 2u);
    run.Frame(1.0 / 60.0);
    EXPECT_EQ(root.Transform().ChildCount(), 0u);
}

TEST_F(Extensions, CounteractLocalScaleCancelsTheAncestorsScale) {
    root.Transform().SetLocalScale({2, 4, 1});
    SceneObject* child = SceneObjectExtension::CreateChild(root, "c", '/')[0];
    // The reciprocals of the parent's scale: 1/2, 1/4 and 1/1.
    EXPECT_EQ(TransformExtension::CounteractLocalScale(child->Transform()),
              glm::vec3(0.5f, 0.25f, 1));
}

}  // namespace
