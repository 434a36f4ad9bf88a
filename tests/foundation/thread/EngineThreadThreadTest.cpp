/*
 * Posts actions to the engine thread from the main thread and from workers, then steps frames to
 * see when and where they run. Actions wait in queues that exist without a host component; once a
 * host exists, its ticks run them in batches. The tests record the order in ran or in counters.
 * Together they pin down posting order, behaviour after exceptions, both clocks, replacement of
 * the host and exclusion between a poster and a running batch.
 */
#include "foundation/thread/EngineThread.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using foundation::EngineThread;

namespace {

constexpr double Frame = 1.0 / 60.0;

struct Dispatch : ::testing::Test {
    engine::Runtime run{engine::Runtime::Options{}};
    std::vector<std::string> ran;
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) run.Frame(Frame);
    }
};

TEST_F(Dispatch, RunsPostsInOrderNextTickSkippingNullAndEvenBeforeInit) {
    EngineThread::ExecuteUpdate([&] { ran.push_back("A"); });
    EngineThread::ExecuteUpdate(nullptr);
    EngineThread::ExecuteUpdate([&] {
        ran.push_back("B");
        // An action posted from inside a running batch belongs to the next tick. It is therefore
        // missing after the first step and comes last, even after "late".
        EngineThread::ExecuteUpdate([&] { ran.push_back("posted by B"); });
    });
    EngineThread::ExecuteLateFrame([&] { ran.push_back("late"); });
    Step();
    EXPECT_TRUE(ran.empty()) << "no host yet";
    EngineThread::Init();
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B", "late"}));
    Step();
    EXPECT_EQ(ran.back(), "posted by B");
    EXPECT_EQ(ran.size(), 4u);
}

TEST_F(Dispatch, AThrowingActionIsLoggedOnceAndTheBatchGoesOn) {
    EngineThread::Init();
    int errors = 0;
    // The listener captures the local counter by reference, so it must be removed before the test
    // returns.
    int listener = engine::Log::AddListener([&](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Error) ++errors;
    });
    engine::Log::SetQuiet(true);
    EngineThread::ExecuteFixedStep([&] { ran.push_back("1"); });
    EngineThread::ExecuteFixedStep([] { throw std::runtime_error("second"); });
    EngineThread::ExecuteFixedStep([&] { ran.push_back("3"); });
    // Several frames let the fixed step come round, and would also expose a retry: the throwing
    // action would then log more than one error.
    Step(3);
    engine::Log::SetQuiet(false);
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(ran, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(errors, 1);
}

TEST_F(Dispatch, DelayWaitsScaledOrRealTime) {
    EngineThread::Init();
    // The scaled delay stands still at scale 0 while 40 frames bring about 0.67 s of real time. It
    // ends only in the second run, after the scale is back at 1.
    run.Clock().SetTimeScale(0.0f);
    EngineThread::ExecuteDelay([&] { ran.push_back("scaled"); }, 0.5f, true);
    EngineThread::ExecuteDelay([&] { ran.push_back("real"); }, 0.5f, false);
    Step(40);
    EXPECT_EQ(ran, (std::vector<std::string>{"real"}));
    run.Clock().SetTimeScale(1.0f);
    Step(40);
    EXPECT_EQ(ran, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(Dispatch, ANewHostTakesOverAndASecondComponentRunsNothingTwice) {
    EngineThread* first = EngineThread::Ins();
    EXPECT_EQ(EngineThread::Ins(), first);
    // A second component shares the same queue with the first; if each ran the batch, count would
    // reach 2 here.
    run.World().CreateObject("Extra").AddComponent<EngineThread>();
    int count = 0;
    EngineThread::ExecuteUpdate([&] { ++count; });
    Step();
    EXPECT_EQ(count, 1);

    // The next action is posted while no host exists and simply waits. Ins() then provides a new
    // host, whose first tick runs it.
    run.World().DestroyImmediate(first->Object());
    EngineThread::ExecuteUpdate([&] { ++count; });
    EXPECT_NE(EngineThread::Ins(), nullptr);
    Step();
    EXPECT_EQ(count, 2);
}

// Workers post while the main thread runs batches; each action runs exactly once, on the main
// thread, and a worker blocked behind a running batch lands in a later tick.
TEST_F(Dispatch, ManyPostingThreadsEachActionRunsOnceOnTheMainThread) {
    EngineThread::Init();
    constexpr int Threads = 4;
    constexpr int Posts = 500;
    const auto mainThread = std::this_thread::get_id();
    std::atomic<int> ranCount = 0;
    std::atomic<bool> offMain = false;
    std::vector<int> perThread(Threads, 0);  // touched by the main thread only
    std::atomic<int> started = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t) {
        // The thread index is captured by value because the loop variable changes while the
        // workers run; the action copies it again, since it may outlive the worker's lambda.
        workers.emplace_back([&, t] {
            ++started;
            for (int i = 0; i < Posts; ++i) {
                auto action = [&, t] {
                    if (std::this_thread::get_id() != mainThread) offMain = true;
                    ++perThread[t];
                    ++ranCount;
                };
                // Spreads 500 posts over three kinds of queue, 167, 167 and 166, so different
                // ticks compete with the posting threads.
                switch (i % 3) {
                    case 0:
                        EngineThread::ExecuteUpdate(action);
                        break;
                    case 1:
                        EngineThread::ExecuteLateFrame(action);
                        break;
                    default:
                        EngineThread::ExecuteDelay(action, 0.0f, false);
                        break;
                }
            }
        });
    }
    while (started < Threads) std::this_thread::yield();
    // Steps while the workers are still posting. The frame limit turns a lost action into a failed
    // check instead of an endless loop.
    for (int frame = 0; frame < 10000 && ranCount < Threads * Posts; ++frame) Step();
    for (auto& worker : workers) worker.join();
    // After the joins nothing new can arrive. The extra frames run what is left and would reveal a
    // repeated action, since the total must be exactly 2000.
    Step(3);
    EXPECT_EQ(ranCount, Threads * Posts);
    EXPECT_FALSE(offMain);
    for (int t = 0; t < Threads; ++t) EXPECT_EQ(perThread[t], Posts) << t;
}

TEST_F(Dispatch, APosterWaitsForTheRunningBatch) {
    EngineThread::Init();
    std::atomic<bool> batchRunning = false;
    std::atomic<bool> posted = false;
    std::thread worker;
    // Starts as true so that the check also fails if the batch never ran.
    bool postedDuringBatch = true;
    EngineThread::ExecuteUpdate([&] {
        batchRunning = true;
        worker = std::thread([&] {
            EngineThread::ExecuteUpdate([&] { ran.push_back("worker"); });
            posted = true;
        });
        // Gives the worker ample time to complete its post if the running batch did not hold it
        // back.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        postedDuringBatch = posted;
        ran.push_back("batch");
    });
    Step();
    // The join must come after the step: inside the action it would deadlock, as the worker waits
    // for that very batch to end.
    worker.join();
    EXPECT_FALSE(postedDuringBatch);
    EXPECT_EQ(ran, (std::vector<std::string>{"batch"}));
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"batch", "worker"}));
}

}  // namespace
