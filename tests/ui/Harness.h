// A run with the game's types up to the UI layer registered, reading the test fixtures first and
// then the shipped assets, so the shared templates are the real ones.
#pragma once

#include "framework/Register.h"
#include "ui/Register.h"
#include "vocabulary/Register.h"

#include "engine/EngineTypes.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"

#include <string>
#include <vector>

namespace test {

inline engine::Runtime::Options UiOptions(bool fixtures) {
    engine::Runtime::Options options;
    if (fixtures) options.assetRoots.emplace_back(SNACK_TEST_ASSETS);
    options.assetRoots.emplace_back(std::string(SNACK_TEST_OUTPUT) + "/assets");
    options.assetRoots.emplace_back(std::string(SNACK_FIXTURES) + "/../../assets");
    options.seed = 1;
    options.deterministic = true;
    return options;
}

struct UiRun {
    engine::Runtime runtime;
    // With fixtures, the test fixtures come before the shipped assets.
    explicit UiRun(bool fixtures = true) : runtime(UiOptions(fixtures)) {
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

// Collects log lines while it lives.
struct LogCapture {
    std::vector<engine::LogEntry> lines;
    int id;
    LogCapture() {
        engine::Log::SetQuiet(true);
        id = engine::Log::AddListener([this](const engine::LogEntry& e) { lines.push_back(e); });
    }
    ~LogCapture() {
        engine::Log::RemoveListener(id);
        engine::Log::SetQuiet(false);
    }
    int Errors() const {
        int n = 0;
        for (const auto& line : lines) n += line.level == engine::LogLevel::Error;
        return n;
    }
};

}  // namespace test
