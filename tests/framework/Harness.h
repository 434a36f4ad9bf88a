// A run of the engine with the shared enumerations and the framework's classes registered; each
// test adds its own classes after.
#pragma once

#include "framework/Register.h"
#include "vocabulary/Register.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"

#include <string>
#include <vector>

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
    bool Has(const std::string& part) const {
        for (const auto& line : lines) {
            if (line.message.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace test
