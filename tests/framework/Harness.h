// A run of the engine with the shared enumerations and the framework's classes registered; each
// test adds its own classes after.
#pragma once

#include "support/Fixture.h"

#include "framework/Register.h"
#include "vocabulary/Register.h"

#include "engine/Runtime.h"

namespace test {

struct Run {
    engine::Runtime runtime{engine::Runtime::Options{{SNACK_TEST_ASSETS}, 1, true}};
    Run() {
        vocabulary::RegisterTypes(runtime.Types());
        framework::RegisterTypes(runtime.Types());
    }
    engine::TypeRegistry& Types() { return runtime.Types(); }
    void Frame(double seconds = 1.0 / 60.0) { runtime.Frame(seconds); }
};

}  // namespace test
