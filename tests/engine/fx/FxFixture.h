// A run with the drawing and effect types, a camera, and a count of heap allocations so that tests
// can hold a steady frame to allocating nothing.
#pragma once

#include "engine/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

namespace fxtest {

// Heap allocations made by this program so far (counted by tools/alloc).
size_t Allocations();

struct FxRun : ::testing::Test {
    std::unique_ptr<engine::Runtime> run;
    engine::DrawList list;

    void SetUp() override;
    engine::Scene& World() { return run->World(); }
    // An object that stays inactive until the component is set up, so play on awake sees it.
    template <class T, class Setup>
    T& Make(Setup&& setup, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& object = World().CreateObject("Fx", parent);
        object.SetActive(false);
        T& component = *object.AddComponent<T>();
        setup(component);
        object.SetActive(true);
        return component;
    }
    void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) run->Frame(seconds);
    }
    // What the camera draws this frame.
    const engine::DrawList& Drawn() {
        engine::Renderer::Collect(World(), camera, list);
        return list;
    }
    engine::Camera* camera = nullptr;
};

}  // namespace fxtest
