/*
 * Runs queued steps, each an optional action with an optional condition, and checks their order
 * through a shared log. Steps without a condition finish inside Execute(), while a waiting one is
 * checked again as frames pass.
 */
#include "foundation/task/AsyncTask.h"

#include "engine/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace foundation;

namespace {

struct Sequence : ::testing::Test {
    engine::Runtime run{engine::Runtime::Options{}};
    std::vector<std::string> log;
    void Step() { run.Frame(1.0 / 60.0); }
    std::function<void()> Note(std::string text) {
        return [this, text] { log.push_back(text); };
    }
};

TEST_F(Sequence, StepsThatAreDoneAtOnceRunInsideExecute) {
    AsyncTask<> task(Note("finish"));
    task.Append(Note("a"), nullptr);
    task.Append(Note("b"), nullptr);
    task.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "finish"}));
    EXPECT_TRUE(task.IsFinish);
    EXPECT_FALSE(task.IsExcute);

    AsyncTask<> empty(Note("empty"));
    empty.Execute();
    EXPECT_EQ(log.back(), "empty");
}

TEST_F(Sequence, AWaitingStepRunsItsActionOnceAndLaterStepsJoinTheQueue) {
    int frames = 0;
    AsyncTask<> task(Note("finish"));
    // The condition reads frames by reference, so the test decides when the wait ends.
    task.Append(Note("wait"), [&] { return frames >= 4; });
    task.Execute();
    task.Execute();  // already running: nothing
    task.Append(Note("late"), nullptr);
    // Three steps see frames at 0, 1 and 2, so the wait holds. The next sees 4, and "late" and
    // "finish" follow in that same frame.
    for (; frames < 3; ++frames) Step();
    EXPECT_EQ(log, (std::vector<std::string>{"wait"}));
    ++frames;
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"wait", "late", "finish"}));
}

TEST_F(Sequence, AStepWithoutActionJustWaitsForItsCondition) {
    // With neither action nor condition, the step is done as soon as it is executed.
    SingleTask step;
    step.Execute();
    EXPECT_TRUE(step.Check());
}

}  // namespace
