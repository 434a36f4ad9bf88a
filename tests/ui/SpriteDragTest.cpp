/*
 * Feeds drag and drop calls straight to the components, without an event system, and checks what
 * they change and which events they raise. The first test takes one sprite through begin, drag and
 * end in that order, since the end has to restore what the begin changed. The second listens on
 * the GameEvent dispatcher while objects are dropped on handlers.
 */
#include "Harness.h"

#include "ui/scene/DragDrop.h"
#include "ui/scene/SpriteDrag.h"

#include "framework/events/EventManager.h"
#include "vocabulary/Events.h"

#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

TEST(SpriteDrag, ADraggedSpriteRisesFollowsOnItsOwnDepthAndSettlesBack) {
    test::UiRun run;
    // Depth 5 and sorting order 3 are given so that losing either during the drag would show.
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
    // The layer is looked up by name, as its number depends on the registered layers, and is
    // asserted before it is read.
    const auto layer = run.runtime.Service<engine::SortingLayers>().Find("drag");
    ASSERT_TRUE(layer);
    EXPECT_EQ(renderer->SortingLayer(), *layer);
    EXPECT_EQ(renderer->SortingOrder(), 100);

    drag->OnDrag(pointer);
    // The sprite gets 60 frames to catch up with the pointer, so x and y are compared with a
    // tolerance; z must not change at all.
    for (int i = 0; i < 60; ++i) run.Frame();
    EXPECT_NEAR(object->Transform().Position().x, 200, 0.01);
    EXPECT_NEAR(object->Transform().Position().y, 100, 0.01);
    EXPECT_EQ(object->Transform().Position().z, 5) << "it keeps its depth";

    drag->OnEndDrag(pointer);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(drag->IsDraging);
    // Layer 0 and order 3 are the values from before the drag, put back when it ends.
    EXPECT_EQ(renderer->SortingLayer(), 0);
    EXPECT_EQ(renderer->SortingOrder(), 3);

    drag->active = false;
    drag->OnBeginDrag(pointer);
    EXPECT_FALSE(drag->IsDraging) << "an inactive sprite does not lift";
}

// A drop on a handler raises the event its scene data names, without arguments; a name that is
// no event is reported and raises nothing.
TEST(DropTargets, AHandlerRaisesItsAuthoredEventOnADrop) {
    test::UiRun run;
    int heard = 0;
    framework::EventManager::Instance().GetDispatcher<vocabulary::GameEvent>().AddListener(
        framework::EventManager::KeyOf(vocabulary::GameEvent::OnAddCustomer),
        [&](const engine::Args& args) -> std::any {
            // An event that carried arguments would add 100, so a total of 1 proves both a single
            // event and an empty argument list.
            heard += args.empty() ? 1 : 100;
            return {};
        });
    engine::SceneObject* dropped = run.Make("<Object name='Snack'/>");
    engine::SceneObject* door = run.Make(
        "<Object name='Door'><DragingHandler eventItem='GameEvent.OnAddCustomer'/></Object>");
    auto* handler = door->GetComponent<DragingHandler>();
    // The drop returns false even though the event was raised, so the result does not tell whether
    // it was.
    EXPECT_FALSE(handler->OnDrop(*dropped, nullptr));
    EXPECT_EQ(heard, 1);

    // With the flag off the same drop stays silent and the count remains 1.
    handler->dispatchEvent = false;
    handler->OnDrop(*dropped, nullptr);
    EXPECT_EQ(heard, 1);

    // Capturing begins before the misspelt handler is built, so the one error allowed covers both
    // building it and dropping on it.
    test::LogCapture log;
    engine::SceneObject* typo = run.Make(
        "<Object name='Typo'><DragingHandler eventItem='GameEvent.OnAddCustomr'/></Object>");
    typo->GetComponent<DragingHandler>()->OnDrop(*dropped, nullptr);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
