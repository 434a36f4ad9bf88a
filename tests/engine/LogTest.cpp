/*
 * Checks that a listener gets the formatted text and the level of entries even while the log is
 * quiet, and nothing more once it is removed.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

TEST(Log, ListenersHearEveryLevelUntilRemoved) {
    std::vector<engine::LogEntry> heard;
    engine::Log::SetQuiet(true);
    int id = engine::Log::AddListener([&](const engine::LogEntry& e) { heard.push_back(e); });
    engine::Log::Info("a {}", 1);
    engine::Log::Error("b");
    engine::Log::RemoveListener(id);
    engine::Log::Warning("c");
    engine::Log::SetQuiet(false);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].message, "a 1");
    EXPECT_EQ(heard[1].level, engine::LogLevel::Error);
}
