// A run with the game's types up to the UI layer registered, reading the test fixtures first and
// then the shipped assets, so the shared templates are the real ones.
#pragma once

#include "support/Fixture.h"

#include "framework/Register.h"
#include "ui/Register.h"
#include "vocabulary/Register.h"

#include "engine/EngineTypes.h"
#include "engine/Runtime.h"
#include "engine/scene/SceneLoader.h"

#include <string_view>

namespace test {

struct UiRun {
    engine::Runtime runtime;
    // With fixtures, the test fixtures come before the shipped assets.
    explicit UiRun(bool fixtures = true) : runtime(ShippedOptions(fixtures)) {
        engine::RegisterEngineTypes(runtime.Types());
        vocabulary::RegisterTypes(runtime.Types());
        framework::RegisterTypes(runtime.Types());
        ui::RegisterTypes(runtime.Types());
        engine::StartEngineServices(runtime, {false});
        runtime.Texts().Load(runtime.Resources());
    }
    ~UiRun() { engine::StopEngineServices(); }
    engine::TypeRegistry& Types() { return runtime.Types(); }
    void Frame(double seconds = 1.0 / 60.0) { runtime.Frame(seconds); }
    engine::SceneObject* Make(std::string_view xml) {
        return runtime.Loader().InstantiateText(xml, "test.xml");
    }
};

}  // namespace test
