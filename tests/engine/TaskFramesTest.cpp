/*
 * Checks that a coroutine still suspended when its Runtime ends is destroyed with it, with the use
 * count of a shared_ptr held by the frame as the witness.
 */
#include "engine/Runtime.h"
#include "engine/time/Task.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {
Task<void> WaitFor(Task<int> never, std::shared_ptr<int> held) {
    co_await never;
    *held = 1;
}
}  // namespace

TEST(TaskFrames, ATaskStillWaitingEndsWithItsRun) {
    auto held = std::make_shared<int>(0);
    // Outlives the run and is given no result, so the wait cannot end by completion.
    TaskCompletionSource<int> never;
    {
        Runtime run{Runtime::Options{}};
        Task<void> waiting = WaitFor(never.GetTask(), held);
        EXPECT_FALSE(waiting.IsCompleted());
        EXPECT_EQ(held.use_count(), 2) << "the suspended frame holds its locals";
    }
    EXPECT_EQ(held.use_count(), 1) << "the run destroyed the frame, and its locals with it";
    EXPECT_EQ(*held, 0) << "it never resumed";
}
