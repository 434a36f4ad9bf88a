// A canvas on a scene with an event system, and a pointer fed through Input as the platform does.
#pragma once

#include "engine/input/CanvasRaycaster.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/widgets/WidgetTypes.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine::testing {

// Base for the widget tests, which move time forward by calling Frame or a helper built on it. The
// registry and clock are declared before the scene that is given them, so they are destroyed after
// it.
struct Widgets : ::testing::Test {
    TypeRegistry types;
    Time time;
    Input input;
    std::unique_ptr<Scene> scene;
    EventSystem* events = nullptr;
    SceneObject* canvas = nullptr;

    void SetUp() override {
        // The component types are registered before the scene is made and the first component is
        // added.
        RegisterRenderTypes(types);
        RegisterUiTypes(types);
        RegisterInputTypes(types);
        RegisterWidgetTypes(types);
        scene = std::make_unique<Scene>(types, time);
        events = scene->CreateObject("EventSystem").AddComponent<EventSystem>();
        canvas = &scene->CreateObject("Canvas");
        canvas->Transform().SetIsRect(true);
        canvas->Transform().SetSizeDelta({1080, 1920});
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasRaycaster>();
    }
    void TearDown() override { scene->Shutdown(); }

    // A rectangle centred at `at` (world space) with an image that catches the pointer.
    SceneObject& Panel(const char* name, glm::vec2 at, glm::vec2 size,
                       SceneObject* parent = nullptr) {
        // Without a parent the panel goes under the canvas. Later siblings lie on top, so the
        // order of creation decides which one a tap meets first.
        SceneObject& o = scene->CreateObject(name, parent ? parent : canvas);
        o.Transform().SetIsRect(true);
        o.Transform().SetSizeDelta(size);
        // Set after parenting, in world space, so the panel lands at the given point wherever its
        // parent stands.
        o.Transform().SetPosition(glm::vec3(at, 0.0f));
        o.AddComponent<Image>();
        return o;
    }
    template <class F>
    void Frame(F&& feed, double seconds = 1.0 / 60.0) {
        input.BeginFrame();
        feed(input);
        // Input is handled before the clock advances and before the scene runs, so whatever a
        // click handler changes or creates is seen by the scene in this same frame.
        events->Process(input);
        time.BeginFrame(seconds);
        scene->StartPending();
        scene->Frame();
        scene->LateFrame();
        scene->EndOfFrame();
    }
    void Idle(int frames = 1) {
        for (int i = 0; i < frames; ++i) Frame([](Input&) {});
    }
    void Tap(glm::vec2 at) {
        // Press and release get a frame each, so a tap advances the scene by two frames.
        Frame([&](Input& in) { in.PointerPressed(at); });
        Frame([&](Input& in) { in.PointerReleased(at); });
    }
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 6, bool release = true) {
        Frame([&](Input& in) { in.PointerPressed(from); });
        for (int i = 1; i <= steps; ++i) {
            // The cast keeps the division from being done in whole numbers. From -150 to 150 in
            // six steps the pointer visits -100, -50, 0, 50, 100 and 150, so the last move already
            // reaches the end and the release adds no travel.
            Frame([&](Input& in) { in.PointerMoved(from + (to - from) * (float(i) / steps)); });
        }
        if (release) Frame([&](Input& in) { in.PointerReleased(to); });
    }
};

}  // namespace engine::testing
