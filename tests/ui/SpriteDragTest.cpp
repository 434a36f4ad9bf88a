#include "Harness.h"

#include "ui/scene/SpriteDrag.h"

#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

TEST(SpriteDrag, ADraggedSpriteRisesFollowsOnItsOwnDepthAndSettlesBack) {
    test::UiRun run;
    engine::SceneObject* object = run.Make(
        "<Object name='Crate' position='0 0 5'><SpriteRenderer sortingOrder='3'/>"
        "<SpriteRenderDragable speed='30'/></Object>");
    auto* drag = object->GetComponent<SpriteRenderDragable>();
    auto* renderer = object->GetComponent<engine::SpriteRenderer>();
    int began = 0, ended = 0;
    drag->onBeginDrag = [&] { ++began; };
    drag->onEndDrag = [&] { ++ended; };

    engine::PointerEvent pointer;
    pointer.position = {200, 100};
    drag->OnBeginDrag(pointer);
    drag->OnBeginDrag(pointer);
    EXPECT_EQ(began, 1) << "a second begin is ignored";
    const auto layer = run.runtime.Service<engine::SortingLayers>().Find("drag");
    ASSERT_TRUE(layer);
    EXPECT_EQ(renderer->SortingLayer(), *layer);
    EXPECT_EQ(renderer->SortingOrder(), 100);

    drag->OnDrag(pointer);
    for (int i = 0; i < 60; ++i) run.Frame();
    EXPECT_NEAR(object->Transform().Position().x, 200, 0.01);
    EXPECT_NEAR(object->Transform().Position().y, 100, 0.01);
    EXPECT_EQ(object->Transform().Position().z, 5) << "it keeps its depth";

    drag->OnEndDrag(pointer);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(drag->IsDraging);
    EXPECT_EQ(renderer->SortingLayer(), 0);
    EXPECT_EQ(renderer->SortingOrder(), 3);

    drag->active = false;
    drag->OnBeginDrag(pointer);
    EXPECT_FALSE(drag->IsDraging) << "an inactive sprite does not lift";
}

}  // namespace
