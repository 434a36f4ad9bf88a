#include "Harness.h"

#include "framework/events/EventManager.h"
#include "framework/identity/IdentityManager.h"
#include "framework/queue/TaskQueueManager.h"

#include <gtest/gtest.h>

using namespace framework;

namespace {

struct Queues : ::testing::Test {
    test::Run run;
    std::vector<std::string> seen;
    TaskQueueManager& Tasks() { return TaskQueueManager::Instance(); }
    // A step that starts, and finishes when the test says so.
    TaskQueueManager::Step Held(std::string name, engine::TaskCompletionSource<void>& done) {
        return [this, name, &done] {
            seen.push_back(name);
            return done.GetTask();
        };
    }
    void SetUp() override {
        EventManager::Instance().GetDispatcher(nullptr).AddListener(
            EventManager::KeyOf("TaskQueueComple"), [this](const engine::Args& args) {
                seen.push_back("emptied " + engine::ArgAt<std::string>(args, 0));
                return std::any();
            });
    }
};

}  // namespace

TEST_F(Queues, AStepStartsOnlyInAnExecuteAfterTheOneBeforeItFinished) {
    engine::TaskCompletionSource<void> first, second, other;
    Tasks().Enqueue("Animtor", Held("first", first));
    Tasks().Enqueue("Animtor", Held("second", second));
    Tasks().Enqueue("AvatarCtr", Held("other", other));
    Tasks().Execute();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "other"})) << "queues run side by side";
    first.TrySetResult();
    EXPECT_EQ(seen.size(), 2u) << "the next step waits for the next Execute";
    Tasks().Execute();
    EXPECT_EQ(seen.back(), "second");

    second.TrySetResult();
    EXPECT_EQ(seen.back(), "emptied Animtor");
    Tasks().Enqueue("Animtor", Held("late", first = {}));
    Tasks().Execute();
    EXPECT_EQ(seen.back(), "late") << "a step added to a queue that ran empty keeps it";
    ASSERT_TRUE(Tasks().Find("Animtor"));
    first.TrySetResult();
    Tasks().Execute();
    EXPECT_FALSE(Tasks().Find("Animtor")) << "an empty queue goes at the end of the next Execute";
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "emptied Animtor"), 2);
}

TEST_F(Queues, ActionStepsFinishAtOnceOrAfterRealTimeAndAFailingStepIsSkipped) {
    test::LogCapture log;
    Tasks().Enqueue(
        "ShopBarEffect", [this] { seen.push_back("now"); }, 0);
    Tasks().Enqueue(
        "ShopBarEffect", [] { throw std::runtime_error("broken step"); }, 0);
    Tasks().Enqueue(
        "ShopBarEffect", [this] { seen.push_back("slow"); }, 0.5f);
    Tasks().Enqueue(
        "ShopBarEffect", [this] { seen.push_back("after"); }, 0);
    Tasks().Execute();
    EXPECT_EQ(seen, (std::vector<std::string>{"now"})) << "length 0 completes within Execute";
    Tasks().Execute();
    EXPECT_TRUE(log.Has("broken step"));
    Tasks().Execute();
    EXPECT_EQ(seen.back(), "slow");
    run.runtime.Clock().SetTimeScale(0);  // real time: the game's pause does not hold it
    for (int i = 0; i < 20; ++i) {
        run.Frame(0.02);
        Tasks().Execute();
    }
    EXPECT_EQ(seen.back(), "slow");
    for (int i = 0; i < 15; ++i) {
        run.Frame(0.02);
        Tasks().Execute();
    }
    EXPECT_EQ(seen.back(), "emptied ShopBarEffect");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "after"), 1);
}

TEST(Identities, WaitersGetTheObjectRegisteredForThemAndLaterGetsTheNewest) {
    test::Run run;
    auto& ids = IdentityManager::Instance();
    auto& scene = run.runtime.World();
    auto& first = scene.CreateObject("first");
    auto& second = scene.CreateObject("second");

    auto early = ids.Get("CustomIdentityTableSlot3");
    EXPECT_FALSE(early.IsCompleted());
    ids.ReigsterIdentity(Identity{false, "CustomIdentity", "TableSlot", "3"}, &first);
    ASSERT_TRUE(early.IsCompleted());
    EXPECT_EQ(early.Result().TryGet(), &first);
    EXPECT_EQ(first.Identity(), "CustomIdentityTableSlot3") << "the playtest finds it by id:";

    ids.ReigsterIdentity("CustomIdentityTableSlot3", &second);
    EXPECT_EQ(early.Result().TryGet(), &first);
    EXPECT_EQ(ids.Get("CustomIdentityTableSlot3").Result().TryGet(), &second);
    EXPECT_EQ(Identity({true, "CustomIdentity", "TableSlot", "3"}).ID(), "3");

    ids.DereigsterIdentity("never");
    auto waiting = ids.Get("QuickBuyBtn");
    ids.DereigsterIdentity("QuickBuyBtn");
    ids.ReigsterIdentity("QuickBuyBtn", &first);
    EXPECT_TRUE(waiting.IsCompleted()) << "waiters outlive a deregistration";

    ids.DereigsterIdentity("CustomIdentityTableSlot3");
    EXPECT_FALSE(ids.Get("CustomIdentityTableSlot3").IsCompleted());
    scene.DestroyImmediate(first);
    EXPECT_FALSE(ids.Get("QuickBuyBtn").Result()) << "a destroyed object: the caller checks";
}
