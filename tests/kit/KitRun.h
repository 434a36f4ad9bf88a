// A run of the engine with the engine's and the kit's classes registered, and objects built from
// XML text as a scene file would build them.
#pragma once

#include "kit/Register.h"

#include "engine/EngineTypes.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace kittest {

struct KitRun : ::testing::Test {
    engine::Runtime run{engine::Runtime::Options{{SNACK_TEST_ASSETS}, 1, true}};
    std::vector<std::string> errors;
    int listener = 0;

    KitRun() {
        engine::RegisterEngineTypes(run.Types());
        kit::RegisterTypes(run.Types());
        engine::Log::SetQuiet(true);
        listener = engine::Log::AddListener([this](const engine::LogEntry& e) {
            if (e.level == engine::LogLevel::Error) errors.push_back(e.message);
        });
    }
    ~KitRun() {
        engine::Log::RemoveListener(listener);
        engine::Log::SetQuiet(false);
    }

    engine::SceneObject& Build(std::string_view xml) {
        engine::SceneObject* made = run.Loader().InstantiateText(xml, "test");
        if (!made) {
            ADD_FAILURE() << (errors.empty() ? "no object" : errors.front());
            throw std::runtime_error("could not build");
        }
        return *made;
    }
    template <class T>
    T& Built(std::string_view xml) {
        return *Build(xml).GetComponent<T>();
    }
    // Frames of fixed length; a quarter second is exact in binary.
    void Frames(int count, double seconds = 0.25) {
        for (int i = 0; i < count; ++i) run.Frame(seconds);
    }
    bool Logged(std::string_view part) const {
        for (const auto& e : errors) {
            if (e.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace kittest
