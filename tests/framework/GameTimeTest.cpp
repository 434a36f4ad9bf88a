#include "Harness.h"

#include "framework/core/GameSetting.h"
#include "framework/time/GameTimeAction.h"

#include <gtest/gtest.h>

using namespace framework;

TEST(GameTimeActions, CountGameTimeSoAPausedGameHoldsAllButTheDueOnes) {
    test::Run run;
    auto& object = run.runtime.World().CreateObject("timer");
    std::vector<std::string> ran;
    GameSetting::SetTimeScale(0);
    GameTimeAction::AddAction(object, 0, [&] { ran.push_back("due"); });
    auto later = GameTimeAction::AddAction(object, 0.5f, [&] { ran.push_back("later"); });
    run.Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"due"})) << "a due action runs even at scale 0";
    for (int i = 0; i < 60; ++i) run.Frame();
    EXPECT_EQ(ran.size(), 1u);

    GameSetting::SetTimeScale(1);
    auto* actions = object.GetComponent<GameTimeAction>();
    GameTimeAction::Handle removed;
    actions->AddAction(0.1f, [&] {
        ran.push_back("first");
        actions->RemoveAction(removed);
        actions->AddAction(0, [&] { ran.push_back("added"); });
    });
    removed = actions->AddAction(0.1f, [&] { ran.push_back("removed meanwhile"); });
    actions->RemoveAction(nullptr);
    for (int i = 0; i < 7; ++i) run.Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"due", "first", "removed meanwhile"}))
        << "the walk goes over the actions as they were when it began";
    run.Frame();
    EXPECT_EQ(ran.back(), "added");
    for (int i = 0; i < 30 && actions->Pending(); ++i) run.Frame();
    EXPECT_EQ(ran.back(), "later");
    (void)later;
}

namespace {
struct CountingTime : GameTime {
    static void Describe(engine::Type<CountingTime>& type) { type.Base<GameTime>(); }
    int updates = 0;
    void UpdateTime() override { ++updates; }
};
}  // namespace

TEST(GameTimes, EachGetsOneUpdateAFrameHoweverManyThereAre) {
    test::Run run;
    run.runtime.Types().Add<CountingTime>("CountingTime");
    auto* a = run.runtime.World().CreateObject("a").AddComponent<CountingTime>();
    auto* b = run.runtime.World().CreateObject("b").AddComponent<CountingTime>();
    run.Frame();  // both start; the second start sees both
    const int a0 = a->updates, b0 = b->updates;
    for (int i = 0; i < 3; ++i) run.Frame();
    EXPECT_EQ(a->updates - a0, 3);
    EXPECT_EQ(b->updates - b0, 3);
}
