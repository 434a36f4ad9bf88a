/*
 * Exercises per-type singleton components and the delayed-call helpers against a live engine
 * runtime. The fixture builds a fresh Runtime for each test, and engine time moves only when
 * Step() runs one frame of a sixtieth of a second. The singleton tests compare the pointer from
 * Ins() with components attached to scene objects by hand. The delay tests let captured lambdas
 * raise one counter, so its value after a number of frames tells which actions ran.
 */
#include "foundation/scene/ComponentSingleton.h"

#include "engine/Runtime.h"
#include "foundation/scene/BehaviourExtension.h"

#include <gtest/gtest.h>

using namespace foundation;

namespace {

class Pools : public ComponentSingleton<Pools> {};
class Timers : public ComponentSingleton<Timers> {};

// Asks for the singleton from inside its own creation step, the moment at which a Pools component
// on the same object may not have had its own step yet.
class Asker : public engine::Component {
public:
    Pools* seen = nullptr;
    void OnCreate() override { seen = Pools::Ins(); }
};

struct Singletons : ::testing::Test {
    engine::Runtime run{engine::Runtime::Options{}};
    void Step() { run.Frame(1.0 / 60.0); }
};

TEST_F(Singletons, CreatesOnDemandOnceAndKeepsTypesApart) {
    Pools* pools = Pools::Ins();
    ASSERT_NE(pools, nullptr);
    EXPECT_EQ(Pools::Ins(), pools);
    EXPECT_NE(static_cast<void*>(Timers::Ins()), static_cast<void*>(pools));
    // One root object for each of the two singleton types; the repeated Pools::Ins() call added
    // none.
    EXPECT_EQ(run.World().Roots().size(), 2u);
}

TEST_F(Singletons, ASceneInstanceFoundEarlyIsKeptAndADuplicateGoes) {
    engine::SceneObject& holder = run.World().CreateObject("Holder");
    // An inactive holder keeps the creation steps back until both components are attached, so
    // Asker cannot ask before Pools is there to be found.
    holder.SetActive(false);
    holder.AddComponent<Asker>();
    Pools* scenePools = holder.AddComponent<Pools>();
    holder.SetActive(true);  // the asker's creation step runs first
    EXPECT_EQ(holder.GetComponent<Asker>()->seen, scenePools);
    EXPECT_EQ(Pools::Ins(), scenePools);

    engine::Ref<engine::SceneObject> second = &run.World().CreateObject("Second");
    second->AddComponent<Pools>();
    Step();
    EXPECT_FALSE(second) << "the duplicate is destroyed";
    EXPECT_TRUE(holder.Alive());
    EXPECT_EQ(Pools::Ins(), scenePools);
}

TEST_F(Singletons, NothingOnceTheRegisteredInstanceIsDestroyed) {
    Pools* pools = Pools::Ins();
    // The type stays empty after this: neither Ins() nor a component added later fills it again,
    // while Timers is unaffected.
    run.World().DestroyImmediate(pools->Object());
    EXPECT_EQ(Pools::Ins(), nullptr);
    run.World().CreateObject("Late").AddComponent<Pools>();
    EXPECT_EQ(Pools::Ins(), nullptr);
    EXPECT_NE(Timers::Ins(), nullptr);
}

struct Delays : Singletons {
    engine::Component* host = run.World().CreateObject("Host").AddComponent<engine::Component>();
    int runs = 0;
};

TEST_F(Delays, WhenRunsAtOnceOrInTheFrameItHolds) {
    // A null condition counts as fulfilled. Both calls run their action before returning, hence 2
    // without a single frame.
    BehaviourExtension::ExecuteWhen(
        *host, [&] { ++runs; }, nullptr);
    BehaviourExtension::ExecuteWhen(
        *host, [&] { ++runs; }, [] { return true; });
    EXPECT_EQ(runs, 2);
    int frame = 0;
    BehaviourExtension::ExecuteWhen(
        *host, [&] { ++runs; }, [&] { return frame == 3; });
    // The condition reads frame by reference and holds only during the third step; two further
    // steps show that the action is not repeated.
    for (frame = 1; frame <= 5; ++frame) Step();
    EXPECT_EQ(runs, 3);
}

TEST_F(Delays, DelayFollowsItsClockAndEndsWithItsObjectOrHandle) {
    // At scale 0 only the real-time delay can elapse: 40 frames are about 0.67 s, more than 0.5 s.
    // The weights 1, 10 and 100 make the sum name the action that ran.
    run.Clock().SetTimeScale(0.0f);
    BehaviourExtension::ExecuteDelay(
        *host, [&] { runs += 1; }, 0.5f, true);
    BehaviourExtension::ExecuteDelay(
        *host, [&] { runs += 10; }, 0.5f, false);
    auto stopped = BehaviourExtension::ExecuteNextFrame(*host, [&] { runs += 100; });
    host->StopRoutine(stopped);
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_EQ(runs, 10);
    // The scaled delay is still pending here. Deactivating its object ends it, so the sum stays 10
    // although scaled time flows again.
    host->Object().SetActive(false);
    run.Clock().SetTimeScale(1.0f);
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_EQ(runs, 10);
}

TEST_F(Delays, CoRunsTheNestedRoutineAcrossFrames) {
    int made = 0;
    std::vector<int64_t> frames;
    auto& clock = run.Clock();
    BehaviourExtension::Co(*host, [&]() -> engine::Routine {
        ++made;
        // The inner coroutine takes its references as parameters because those live in the
        // coroutine frame. Captures would belong to the temporary lambda, which is gone once the
        // outer one returns.
        return [](std::vector<int64_t>& out, engine::Time& time) -> engine::Routine {
            for (int i = 0; i < 3; ++i) {
                out.push_back(time.FrameCount());
                co_await engine::NextFrame();
            }
        }(frames, clock);
    });
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(made, 1);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1], frames[0] + 1);
    EXPECT_EQ(frames[2], frames[1] + 1);
}

}  // namespace
