// Pieces every test program's harness shares: runtime options that read the shipped assets, and a
// capture of the log lines written while it lives.
#pragma once

#include "engine/Runtime.h"
#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace test {

// A deterministic run reading the built and the shipped assets; with fixtures, the test fixtures
// come first so that they can stand in for a shipped file.
inline engine::Runtime::Options ShippedOptions(bool fixtures = false) {
    engine::Runtime::Options options;
    if (fixtures) options.assetRoots.emplace_back(SNACK_TEST_ASSETS);
    options.assetRoots.emplace_back(std::string(SNACK_TEST_OUTPUT) + "/assets");
    options.assetRoots.emplace_back(std::string(SNACK_FIXTURES) + "/../../assets");
    options.seed = 1;
    options.deterministic = true;
    return options;
}

// Collects log lines while it lives, keeping the console quiet.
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
    int Errors() const {
        int n = 0;
        for (const auto& line : lines) n += line.level == engine::LogLevel::Error;
        return n;
    }
};

}  // namespace test
