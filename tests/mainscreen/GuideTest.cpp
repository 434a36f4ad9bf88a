/*
 * Checks the guide overlay: how triggers start lessons, how a lesson steps through its items, and
 * when the blocker lets the pointer through. The fixture loads the overlay prefab, and Trigger
 * hangs a lesson written as markup under it, which tests start through Play or through the
 * trigger's own conditions. While a lesson plays, the view holds the current item, the shop's time
 * scale is 0 and the model carries step and index; at the end the step's name joins the model's
 * finished list. One lesson plays at a time, so a second is refused until the first is over.
 */
#include "Harness.h"

#include "mainscreen/guide/GuideItems.h"
#include "mainscreen/guide/GuideTriggers.h"
#include "mainscreen/guide/GuideView.h"

#include "ui/scene/DragDrop.h"
#include "ui/window/UIWindow.h"

#include "shop/Fronts.h"
#include "shop/components/UnLockComponent.h"
#include "shop/guide/GuideModel.h"

#include "framework/core/GameSetting.h"

#include "engine/input/PointerEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace mainscreen;
using vocabulary::GuideStep;

namespace {

// The shipped overlay on a new game whose first lesson is already done, with the later lessons'
// triggers taken away, so that no trigger but the test's own plays.
struct Guide : ::testing::Test {
    test::MainScreenRun run;
    shop::GuideModel* model = nullptr;
    GuideView* view = nullptr;
    std::vector<GuideStep> shipped;

    void SetUp() override {
        model = framework::ModuleManager::Instance().GetModule<shop::GuideModel>().get();
        // Set before the overlay is loaded, because a step that is already finished must get no
        // trigger when the view is made.
        model->finished = {"StartGuide"};
        engine::SceneObject* made = run.runtime.Loader().Instantiate("Prefabs/UI/Guide/GuideView");
        ASSERT_NE(made, nullptr);
        view = made->GetComponent<GuideView>();
        ASSERT_NE(view, nullptr);
        // The shipped later lessons would wait for their own moments; the tests place their own.
        for (auto& [step, trigger] : view->dic_triggers) {
            // The step is noted even where it has no trigger, so shipped lists the map's keys as
            // they were.
            shipped.push_back(step);
            if (trigger) run.runtime.World().Destroy(trigger->Object());
        }
        // Emptied along with the objects, so the view keeps no entry for a trigger that is being
        // destroyed.
        view->dic_triggers.clear();
        run.Frames(1);
    }

    // Builds a lesson under the view's trigger root. The trigger has to sit on the outermost
    // object of the markup; if it is missing or the markup yields no object, the result is null,
    // which callers assert on. The step is assigned before Init, so Init can already tell which
    // lesson this is. Subclasses are found as GuideTrigger too, and the caller casts them back.
    GuideTrigger* Trigger(std::string_view xml, GuideStep step) {
        engine::SceneObject* made =
            run.runtime.Loader().InstantiateText(xml, "trigger.xml", view->triggerRoot.TryGet());
        auto* trigger = made ? made->GetComponent<GuideTrigger>() : nullptr;
        if (!trigger) return nullptr;
        trigger->guideStep = step;
        trigger->Init(view);
        return trigger;
    }
    // Steps are recorded by name, so this looks for text such as BoostsGuide, not for the enum
    // value.
    bool Finished(std::string_view name) const {
        return std::find(model->finished.begin(), model->finished.end(), name) !=
               model->finished.end();
    }
    // Items are told apart by object name, so renaming one in the markup below breaks the tests
    // that ask for it.
    std::string ItemShowing() const {
        return view->CurrentGuide() ? view->CurrentGuide()->Object().Name() : "";
    }
    // Whole frames at 60 a second, rounded down: 0.25 s is 15 frames.
    void Seconds(float seconds) { run.Frames(static_cast<int>(seconds * 60)); }
};

constexpr std::string_view kLesson = R"(
<Object name="Lesson" stretch="0">
  <GuideTrigger eventMessage="CreatElement"/>
  <Object name="Say" stretch="0"><TalkGuideItemView talkText="GuideStart/Merge"/></Object>
  <Object name="Show" size="100 100"><MaskGuideItemView show_time="0.5"/></Object>
</Object>)";

// The raw string needs its xml delimiter: the text contains a closing bracket followed by a quote,
// which would end a plain raw literal early.
constexpr std::string_view kEmpty =
    R"xml(<Object name="Nothing"><GuideTrigger eventMessage="OpenUI(NoSuchWindow)"/></Object>)xml";

TEST_F(Guide, TheFirstFinishedStepGetsNoTriggerAndTheOthersNoneWithoutATemplate) {
    EXPECT_EQ(std::count(shipped.begin(), shipped.end(), GuideStep::StartGuide), 0);
    EXPECT_EQ(shipped.size(), 9u) << "every later lesson has its template";
    EXPECT_FALSE(view->mask->ActiveSelf());
    EXPECT_FALSE(GuideView::IsGuiding());
}

TEST_F(Guide, ASequencePlaysItsItemsInOrderWithTheShopStillAndThenIsRecorded) {
    GuideTrigger* lesson = Trigger(kLesson, GuideStep::BoostsGuide);
    GuideTrigger* empty = Trigger(kEmpty, GuideStep::RankGuide);
    ASSERT_NE(lesson, nullptr);
    ASSERT_NE(empty, nullptr);
    // The trigger goes away with its lesson. The Ref lets the test see that later without touching
    // a dead pointer, and the name is copied while the object still exists.
    engine::Ref<GuideTrigger> lessonRef(lesson);
    const std::string lessonName = lesson->Object().Name();

    ASSERT_TRUE(lesson->Play());
    EXPECT_EQ(framework::GameSetting::TimeScale(), 0.0f);
    EXPECT_TRUE(GuideView::IsGuiding());
    EXPECT_TRUE(vocabulary::ScreenState::Current().guiding);
    EXPECT_TRUE(view->mask->ActiveSelf());
    EXPECT_EQ(model->CurrentGuide, GuideStep::BoostsGuide);
    // Items are numbered from 1; -1 means that no lesson is playing.
    EXPECT_EQ(model->CurrentIndex, 1);
    EXPECT_EQ(ItemShowing(), "Say");
    // Its action ran: the lesson's box is on the table's second place.
    auto box = run.Shop().GetTableSlotByPos(1)->element.Value();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Level(), 2);
    EXPECT_EQ(box->state(), shop::Element::State::Boxing);
    // Refused while an item shows, and a fired trigger never plays again.
    EXPECT_FALSE(empty->Play());
    EXPECT_FALSE(lesson->Play());

    // The talk: taps in its first half second do nothing, the next writes the words out, the
    // one after closes it.
    Seconds(0.25f);
    view->OnClickTalkMask();
    EXPECT_TRUE(view->talkObj->ActiveSelf());
    EXPECT_EQ(view->talkText->GetText(), "");
    // 0.65 s in total: past the half second, with the words still being written.
    Seconds(0.4f);
    ASSERT_TRUE(view->typewriting->isShowing);
    view->OnClickTalkMask();
    EXPECT_EQ(view->talkText->GetText(), "Two cookies! Drag one onto the other to merge them.");
    EXPECT_EQ(ItemShowing(), "Say");
    view->OnClickTalkMask();
    EXPECT_FALSE(view->talkObj->ActiveSelf());
    EXPECT_EQ(ItemShowing(), "Show");
    EXPECT_EQ(model->CurrentIndex, 2);
    EXPECT_TRUE(view->maskItem->ActiveSelf());

    // The framed item ends on its own; the sequence with it.
    Seconds(0.6f);
    EXPECT_FALSE(GuideView::IsGuiding());
    EXPECT_EQ(framework::GameSetting::TimeScale(), 1.0f);
    EXPECT_FALSE(view->mask->ActiveSelf());
    EXPECT_FALSE(view->maskItem->ActiveSelf());
    EXPECT_TRUE(Finished("BoostsGuide"));
    EXPECT_EQ(model->CurrentGuide, GuideStep::None);
    EXPECT_EQ(model->CurrentIndex, -1);
    EXPECT_FALSE(lessonRef);
    // Each item shown is reported with its number in the sequence, as a number.
    std::vector<shop::AnalyticsPairs> steps;
    for (const auto& event : shop::StandIn().events) {
        if (event.name == "Guide") steps.push_back(event.pairs);
    }
    EXPECT_EQ(steps, (std::vector<shop::AnalyticsPairs>{{{"Type", lessonName}, {"Step", 1}},
                                                        {{"Type", lessonName}, {"Step", 2}}}));

    // A sequence without items starts and ends at once; an action that opens no window is fine.
    ASSERT_TRUE(empty->Play());
    EXPECT_TRUE(Finished("RankGuide"));
    EXPECT_FALSE(GuideView::IsGuiding());
    EXPECT_EQ(framework::GameSetting::TimeScale(), 1.0f);
}

TEST_F(Guide, TheBlockerPassesThePointerOnlyThroughItsHolesAndNothingDuringADrag) {
    auto* blocker = view->mask->GetComponent<GuideMask>();
    ASSERT_EQ(blocker, GuideMask::Instance());
    engine::SceneObject* hole = run.Make(R"(<Object name="Hole" size="100 100"/>)");
    // The hole spans 150 to 250 in X and -350 to -250 in Y, so 245 lies inside and 260 outside.
    // HitTest returning true means that the blocker takes the pointer.
    hole->Transform().SetPosition({200, -300, 0});
    blocker->AddMask(*hole);
    // Adding the same hole twice keeps one entry, so the single RemoveMask at the end closes it.
    blocker->AddMask(*hole);
    EXPECT_EQ(blocker->masks.size(), 1u);

    const std::pair<glm::vec2, bool> points[] = {
        {{200, -300}, false}, {{245, -255}, false}, {{260, -300}, true}, {{0, 0}, true}};
    for (auto [point, blocked] : points) {
        EXPECT_EQ(blocker->HitTest(point), blocked) << point.x << "," << point.y;
    }

    engine::SceneObject* snack = run.Make(R"(<Object name="Snack"><DragableComponent/></Object>)");
    auto* drag = snack->GetComponent<ui::DragableComponent>();
    engine::PointerEvent pointer;
    // The hole stays registered during the drag; it is merely ignored, and counts again as soon as
    // the drag ends.
    drag->OnBeginDrag(pointer);
    EXPECT_TRUE(blocker->HitTest({200, -300}));
    drag->EndDrag(nullptr);
    EXPECT_FALSE(blocker->HitTest({200, -300}));

    blocker->RemoveMask(*hole);
    EXPECT_TRUE(blocker->HitTest({200, -300}));
}

constexpr std::string_view kBestSnack = R"(
<Object name="Best" stretch="0">
  <MaxElementLvUpGuideTrigger level="4"/>
  <Object name="Show" size="100 100"><MaskGuideItemView show_time="0.1"/></Object>
</Object>)";

constexpr std::string_view kAutoMerge = R"(
<Object name="Auto" stretch="0">
  <AutoMergeGuideTrigger btn="Btn" btn2="Btn2" unlockLv="2"/>
  <Object name="Btn"/>
  <Object name="Btn2"/>
  <Object name="Show" size="100 100"><MaskGuideItemView show_time="0.1"/></Object>
</Object>)";

TEST_F(Guide, ABestSnackAtOrAboveItsLevelPlaysAtTheNextMainWindowAndKeepsThatChangeToItself) {
    auto* best =
        dynamic_cast<MaxElementLvUpGuideTrigger*>(Trigger(kBestSnack, GuideStep::RankGuide));
    ASSERT_NE(best, nullptr);
    engine::SceneObject& windowObject = run.runtime.World().CreateObject("Window");
    // One window stands in for both kinds by changing its Type between the calls.
    auto* window = windowObject.AddComponent<ui::UIWindow>();

    window->Type = vocabulary::WindowType::Store;
    // 3 lies below the markup's level of 4, 5 above it. Once armed, the trigger holds on through
    // the store window, neither playing nor disarming.
    best->OnLevelUpdate(3);
    EXPECT_FALSE(best->OnCurrentUIChange(window));
    best->OnLevelUpdate(5);  // past its level arms it too
    EXPECT_FALSE(best->OnCurrentUIChange(window));
    EXPECT_FALSE(GuideView::IsGuiding());

    window->Type = vocabulary::WindowType::Main;
    // True reports that the trigger has used this window change for its lesson.
    EXPECT_TRUE(best->OnCurrentUIChange(window));
    EXPECT_TRUE(GuideView::IsGuiding());
    EXPECT_FALSE(best->OnCurrentUIChange(window));  // disarmed
    Seconds(0.3f);
    EXPECT_TRUE(Finished("RankGuide"));
}

TEST_F(Guide, TheAutoMergeLessonWaitsForTheBestSnackToReachItsLevelAndForAnIdlePair) {
    shop::ShopComponent& shop = run.Shop();
    auto* autoMerge =
        dynamic_cast<AutoMergeGuideTrigger*>(Trigger(kAutoMerge, GuideStep::BoostsGuide));
    ASSERT_NE(autoMerge, nullptr);
    EXPECT_FALSE(autoMerge->btn->ActiveSelf());
    EXPECT_FALSE(autoMerge->btn2->ActiveSelf());

    // unlockLv is 2: a record of 1 is not enough, while 3 is, although 2 was never recorded.
    shop.SnackLevelRecord = 1;
    autoMerge->OnElementMaxLevelUpdate();
    EXPECT_FALSE(autoMerge->flag);
    // Skipping its level arms it too.
    shop.SnackLevelRecord = 3;
    autoMerge->OnElementMaxLevelUpdate();
    ASSERT_TRUE(autoMerge->flag);
    int pos = 0;
    // Levels 1, 3 and 5 go on places 0 to 2: idle snacks but no two alike, so the check fails and
    // the lesson stays armed.
    for (int level : {1, 3, 5}) {
        shop.GetTableSlotByPos(pos++)->element = shop::Element::Make(
            level, shop::Element::State::Idle, shop::Element::SourceType::Normal);
    }
    EXPECT_FALSE(autoMerge->CheckTrigger());
    EXPECT_TRUE(autoMerge->flag);
    EXPECT_FALSE(autoMerge->btn->ActiveSelf());

    // pos is 3 now, so this second level 3 snack pairs with the one on place 1.
    shop.GetTableSlotByPos(pos)->element =
        shop::Element::Make(3, shop::Element::State::Idle, shop::Element::SourceType::Normal);
    // Another lesson on screen refuses the play; the lesson stays armed for the next switch.
    auto* other =
        dynamic_cast<MaxElementLvUpGuideTrigger*>(Trigger(kBestSnack, GuideStep::RankGuide));
    ASSERT_NE(other, nullptr);
    // Play is called directly, which skips this trigger's own level condition.
    ASSERT_TRUE(other->Play());
    // True means that the pair was found, not that the lesson played: flag stays set, and btn is
    // shown already.
    EXPECT_TRUE(autoMerge->CheckTrigger());
    EXPECT_TRUE(autoMerge->flag);
    EXPECT_TRUE(autoMerge->btn->ActiveSelf());
    Seconds(0.3f);
    ASSERT_FALSE(GuideView::IsGuiding());
    // The other lesson's 0.1 s item is over, so the same check now gets its play and clears flag.
    EXPECT_TRUE(autoMerge->CheckTrigger());
    EXPECT_FALSE(autoMerge->flag);
    EXPECT_TRUE(autoMerge->btn->ActiveSelf());
    EXPECT_TRUE(autoMerge->btn2->ActiveSelf());
    EXPECT_TRUE(GuideView::IsGuiding());
}

TEST_F(Guide, AnAutoMergeLessonMadeAfterARestartPastItsLevelIsArmedAndShowsItsButtons) {
    // Set before the trigger is made. No level update follows, so making the trigger must itself
    // find that 4 is past unlockLv and arm the lesson.
    run.Shop().SnackLevelRecord = 4;
    auto* autoMerge =
        dynamic_cast<AutoMergeGuideTrigger*>(Trigger(kAutoMerge, GuideStep::BoostsGuide));
    ASSERT_NE(autoMerge, nullptr);
    EXPECT_TRUE(autoMerge->flag);
    EXPECT_TRUE(autoMerge->btn->ActiveSelf());
}

constexpr std::string_view kUnlock = R"(
<Object name="Wheel" stretch="0">
  <UnlockGuideTrigger type="Lottery"/>
  <Object name="Show" size="100 100"><MaskGuideItemView show_time="0.1"/></Object>
</Object>)";

// The wheel opened in an earlier run, whose quit came before its lesson ended: the unlock is not
// shown again, so the lesson comes at the next frame on the main window.
TEST_F(Guide, AnUnlockLessonWhoseFeatureOpenedBeforeARestartStillPlays) {
    // The unlock comes before the trigger exists, so the trigger cannot hear of it and has to find
    // the state when it is made.
    shop::CurrentShop()->GetComponent<shop::UnLockComponent>()->SetUnlock(
        vocabulary::UnlockType::Lottery);
    auto* wheel = dynamic_cast<UnlockGuideTrigger*>(Trigger(kUnlock, GuideStep::DrawGuide));
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->opened);
    // No window change is sent: the frames alone must start the lesson.
    run.Frames(2);
    EXPECT_TRUE(GuideView::IsGuiding());
    Seconds(0.3f);
    EXPECT_TRUE(Finished("DrawGuide"));
}

}  // namespace
