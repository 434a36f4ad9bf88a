/*
 * Checks that reward pop-ups wait their turn and appear one by one. The fixture builds a small
 * BuffAnimView; gains are sent as events, and OnMain then steps through frames, running the task
 * queue before each and noting the name on each pop-up as it appears. Frames run without the queue
 * stand for time in which nothing may play.
 */
#include "Harness.h"

#include "mainscreen/hud/BuffWidgets.h"

#include "shop/components/BuffComponent.h"

#include "framework/events/EventManager.h"
#include "framework/queue/TaskQueueManager.h"
#include "vocabulary/Events.h"

#include <gtest/gtest.h>

using namespace mainscreen;

namespace {

struct Pops : ::testing::Test {
    test::MainScreenRun run;
    BuffAnimView* view = nullptr;
    engine::SceneObject* anim = nullptr;
    // Each pop-up shown, by its name label, in order.
    std::vector<std::string> shown;

    void SetUp() override {
        engine::SceneObject* root = run.Make(
            "<Object name='Pop'><BuffAnimView animator='Anim' sprite1='Anim/Icon' "
            "name_text='Anim/Name' count_text='Anim/Count' showSeconds='1' "
            "sprites1='Sprites/Icons/reward-box;Sprites/Icons/buff-1;Sprites/Icons/buff-2'/>"
            "<Object name='Anim' active='false'><Object name='Icon'><Image/></Object>"
            "<Object name='Name'><Text/></Object><Object name='Count'><Text/></Object>"
            "</Object></Object>");
        // A fatal failure in SetUp keeps the test body from running, so the tests use view and
        // anim without checking them.
        ASSERT_NE(root, nullptr);
        view = root->GetComponent<BuffAnimView>();
        anim = &root->Transform().Find("Anim")->Object();
        run.Frames(1);
    }
    void Gain(int id) {
        auto buff = std::make_shared<shop::BuffData>();
        buff->id = id;
        framework::EventManager::Instance().Dispatch(vocabulary::BuffEvent::OnAddBuff, {buff});
    }
    // Seconds on the main window, its queues run each frame.
    void OnMain(double seconds) {
        // Only a change from hidden to shown counts, starting from the state at entry. The name is
        // read right after that frame, so it must be set by the time the pop-up appears.
        bool was = anim->ActiveSelf();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            framework::TaskQueueManager::Instance().Execute();
            run.Frames(1);
            if (anim->ActiveSelf() && !was)
                shown.push_back(anim->Transform()
                                    .Find("Name")
                                    ->Object()
                                    .GetComponent<engine::Text>()
                                    ->GetText());
            was = anim->ActiveSelf();
        }
    }
};

TEST_F(Pops, BuffsGainedMeanwhilePlayOneAfterAnotherAndEachOnce) {
    Gain(1);
    Gain(1);  // the same buff again while waiting
    Gain(2);
    Gain(3);         // auto-merge has no pop-up
    run.Frames(60);  // another window on top: nothing plays
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(anim->ActiveSelf());
    // 300 frames, room for two pop-ups of one second each.
    OnMain(5);
    EXPECT_EQ(shown, (std::vector<std::string>{"Golden Hour", "Charm"}));
    EXPECT_FALSE(view->isplaying);
}

TEST_F(Pops, AGiftBoxWaitingShowsBeforeTheBuffs) {
    Gain(2);
    auto gift = shop::RewardData::Make(vocabulary::RewardType::Box, 3, shop::RewardSource::Shop);
    // The box arrives after the buff yet comes first: no queue has run in between, so both are
    // waiting when OnMain starts.
    framework::EventManager::Instance().Dispatch(vocabulary::RewardEvent::OnHandleReward, {gift});
    OnMain(5);
    EXPECT_EQ(shown, (std::vector<std::string>{"Gift boxes", "Charm"}));
}

}  // namespace
