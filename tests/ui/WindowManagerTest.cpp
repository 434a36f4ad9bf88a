/*
 * Checks how the window manager keeps its stack: which window is on top, what sorting order each
 * gets, when the mask shows, and in what order windows and listeners are told. RecordingWindow and
 * Ear write into one shared list, which tests clear just before the step they examine and then
 * compare line by line. The later tests cover parts that live beside the stack, such as the alert,
 * grids, tab pages, visit reports and a button that opens windows.
 */
#include "Harness.h"

#include "ui/window/UIManager.h"
#include "ui/window/WindowParts.h"

#include "shop/Fronts.h"

#include "framework/events/EventManager.h"
#include "vocabulary/ScreenState.h"

#include "engine/scene/Scene.h"
#include "engine/types/TypeRegistry.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

using namespace ui;
using vocabulary::UIEvent;
using vocabulary::WindowType;

namespace {

// Window calls and manager announcements land in the same list, so a comparison also fixes their
// order relative to each other.
std::vector<std::string> heard;

std::string NameOf(UIWindow* window) { return UIManager::TypeName(window->Type); }

class RecordingWindow : public UIWindow {
public:
    // Naming UIWindow as the base lets the registry treat this type as a window.
    static void Describe(engine::Type<RecordingWindow>& type) { type.Base<UIWindow>(); }
    void OnShow() override { heard.push_back("show " + NameOf(this)); }
    void RefreshView() override { heard.push_back("refresh " + NameOf(this)); }
    void OnClose() override {
        // The base close runs first, so the line is added once its work is done.
        UIWindow::OnClose();
        heard.push_back("close " + NameOf(this));
    }
};

// Hears the manager's announcements.
class Ear : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<Ear>& type) {
        type.Base<framework::GameBehaviour>();
        // Listening by event means Ear needs no pointer to the manager and can exist before it.
        type.Listen(UIEvent::OnOpenUI, &Ear::Opened);
        type.Listen(UIEvent::OnCurrentUIChange, &Ear::Current);
        type.Listen(UIEvent::OnCloseUI, &Ear::Closed);
    }
    void Opened(UIWindow* w) { heard.push_back("opened " + NameOf(w)); }
    void Current(UIWindow* w) { heard.push_back("current " + NameOf(w)); }
    void Closed(UIWindow* w) { heard.push_back("closed " + NameOf(w)); }
};

struct Windows : ::testing::Test {
    test::UiRun run;
    UIManager* manager = nullptr;

    void SetUp() override {
        // Both types are registered before any markup or prefab that may name them is built.
        run.Types().Add<RecordingWindow>("RecordingWindow");
        run.Types().Add<Ear>("Ear");
        // Made ahead of the root, so Ear is in place before a test opens its first window.
        run.Make("<Object name='Ear'><Ear/></Object>");
        engine::SceneObject* root = run.runtime.Loader().Instantiate("Prefabs/UI/UIRoot");
        ASSERT_NE(root, nullptr);
        manager = UIManager::Instance();
        ASSERT_NE(manager, nullptr);
        // Drops whatever was logged during setup, so a test starts from an empty list.
        heard.clear();
    }
    // Lists the stack from bottom to top, one "type order" line for each window, such as "Main
    // 100".
    std::vector<std::string> Orders() const {
        std::vector<std::string> out;
        for (const auto& w : manager->Stack()) {
            out.push_back(fmt::format("{} {}", NameOf(w.Get()), w->sortingOrder));
        }
        return out;
    }
    engine::SceneObject& Mask() const { return *manager->mask.Get(); }
    int MaskOrder() const { return Mask().GetComponent<engine::Canvas>()->SortingOrder(); }
};

using Lines = std::vector<std::string>;

TEST_F(Windows, TheFirstWindowOpensTheMainWindowBelowItAndEachGetsItsOrder) {
    // The stack is empty here, so Main is opened first. For each window the change of the current
    // one is announced before the opening.
    manager->ShowView(WindowType::Store);
    // The shipped main window records nothing of its own; its announcements come first.
    EXPECT_EQ(heard, (Lines{"current Main", "opened Main", "show Store", "refresh Store",
                            "current Store", "opened Store"}));
    manager->ShowView(WindowType::RewardConfirm);
    // The order follows the place in the stack, in steps of 100 from the bottom.
    EXPECT_EQ(Orders(), (Lines{"Main 100", "Store 200", "RewardConfirm 300"}));
    EXPECT_TRUE(Mask().ActiveSelf());
    // The mask sits 10 below the window that wants it: at 290 it covers Store at 200 but stays
    // under RewardConfirm at 300.
    EXPECT_EQ(MaskOrder(), 290);
    EXPECT_EQ(UIManager::CurrentWindowType(), WindowType::RewardConfirm);
    EXPECT_EQ(vocabulary::ScreenState::Current().currentWindow, WindowType::RewardConfirm);

    // A window that wants no mask hides it, whatever a lower window wanted.
    manager->ShowView(WindowType::Setting);
    EXPECT_FALSE(Mask().ActiveSelf());
}

TEST_F(Windows, ShowingTheCurrentWindowOnlyRefreshesItButTheUnlockWindowIsShownAgain) {
    manager->ShowView(WindowType::Store, 7);
    heard.clear();
    // Store is already on top, so the call swaps the view data from 7 to 8 and refreshes, with no
    // show and no announcement.
    UIWindow* store = manager->ShowView(WindowType::Store, 8);
    EXPECT_EQ(heard, (Lines{"refresh Store"}));
    EXPECT_EQ(std::any_cast<int>(store->ViewData), 8);

    manager->ShowView(WindowType::UnLockElement);
    heard.clear();
    // This type is closed first even though it is on top. That uncovers Store for a moment, which
    // is why Store is refreshed and announced as current before the window is shown again.
    manager->ShowView(WindowType::UnLockElement);
    EXPECT_EQ(heard, (Lines{"close UnLockElement", "closed UnLockElement", "refresh Store",
                            "current Store", "show UnLockElement", "refresh UnLockElement",
                            "current UnLockElement", "opened UnLockElement"}));
}

TEST_F(Windows, AWindowOpenBelowTheTopMovesUpWithoutAnotherShow) {
    manager->ShowView(WindowType::Store);
    manager->ShowView(WindowType::RewardConfirm);
    heard.clear();
    // Store is taken from the middle of the stack to its top. It is announced as opened but gets
    // no show call, and RewardConfirm drops from 300 to 200.
    manager->ShowView(WindowType::Store);
    EXPECT_EQ(heard, (Lines{"refresh Store", "current Store", "opened Store"}));
    EXPECT_EQ(Orders(), (Lines{"Main 100", "RewardConfirm 200", "Store 300"}));
    // The mask follows the new top, and Store wants none although RewardConfirm below it does.
    EXPECT_FALSE(Mask().ActiveSelf());
}

TEST_F(Windows, ClosingTheTopUncoversTheOneBelowAndTheMainWindowStays) {
    manager->ShowView(WindowType::Store);
    manager->ShowView(WindowType::RewardConfirm);
    heard.clear();
    // The closed window reports first, then the uncovered one is refreshed and becomes current; it
    // is not announced as opened again.
    manager->Back();
    EXPECT_EQ(heard, (Lines{"close RewardConfirm", "closed RewardConfirm", "refresh Store",
                            "current Store"}));
    manager->CloseView(WindowType::Store);
    EXPECT_EQ(UIManager::CurrentWindowType(), WindowType::Main);
    heard.clear();
    // Main is the floor of the stack: neither Back nor a direct close removes it, and closing a
    // type that isn't open does nothing. None of the three calls logs a line.
    manager->Back();
    manager->CloseView(WindowType::Main);
    manager->CloseView(WindowType::Setting);  // not open
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(manager->Stack().size(), 1u);
    EXPECT_FALSE(manager->FindWindowInStack(WindowType::Store));
}

TEST_F(Windows, ActionsQueuedForTheMainWindowWaitTillItIsOnTop) {
    manager->ShowView(WindowType::Store);
    std::vector<int> ran;
    // Actions run in the order they were added, during a frame in which Main is on top. The queue
    // looks at the top again after each one, so an action that opens a window holds back those
    // behind it.
    manager->AddActionOnBackMainUI([&] { ran.push_back(1); });
    manager->AddActionOnBackMainUI([&] {
        ran.push_back(2);
        manager->ShowView(WindowType::Setting);
    });
    manager->AddActionOnBackMainUI([&] { ran.push_back(3); });
    run.Frame();
    EXPECT_TRUE(ran.empty());
    manager->Back();
    run.Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));  // the second opened a window
    // Closing Setting puts Main on top again, and the next frame runs the action left in the
    // queue.
    manager->Back();
    run.Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(Windows, NestedCanvasesKeepTheirDesignedOffsetAboveTheirWindow) {
    // Store opens at 200, and moves to 300 when it is asked for again above RewardConfirm.
    UIWindow* store = manager->ShowView(WindowType::Store);
    manager->ShowView(WindowType::RewardConfirm);
    manager->ShowView(WindowType::Store);
    // The pointer is used again after Store has been closed and reopened, so the test relies on
    // the manager keeping the window's objects.
    auto* badge =
        store->Object().Transform().Find("Badge")->Object().GetComponent<engine::Canvas>();
    // The badge is designed 5 above its window: 300 + 5 here and 200 + 5 at the end. Adding to the
    // last value instead of the designed offset would make it drift with each move.
    EXPECT_EQ(badge->SortingOrder(), 305);
    manager->Back();
    manager->ShowView(WindowType::Setting);
    manager->Back();
    manager->Back();
    manager->ShowView(WindowType::Store);
    EXPECT_EQ(badge->SortingOrder(), 205);
}

TEST_F(Windows, CloseButtonsCarryTheirWindowsTypeAndTheMaskClosesTheTop) {
    manager->ShowView(WindowType::Setting);
    run.Frame();
    // The identity joins the window type and the button's name, so close buttons of different
    // windows can be told apart.
    engine::SceneObject* close = run.runtime.World().FindByIdentity("WindowTypeSettingcloseBtn");
    ASSERT_NE(close, nullptr);
    close->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(UIManager::CurrentWindowType(), WindowType::Main);

    manager->ShowView(WindowType::RewardConfirm);
    manager->OnClickMask();
    EXPECT_EQ(UIManager::CurrentWindowType(), WindowType::Main);
}

TEST_F(Windows, AWindowWithoutATemplateIsNotOpenedAndReportedOnce) {
    test::LogCapture log;
    EXPECT_EQ(manager->ShowView(WindowType::Rank), nullptr);
    // One failed request may log several errors, so the later check compares with this count and
    // not with 1.
    const int reported = log.Errors();
    EXPECT_GE(reported, 1);
    // The failed request leaves the stack empty; not even Main is opened beneath it.
    EXPECT_EQ(UIManager::CurrentWindowType(), WindowType::None);
    // Asked again every frame (as a due sign-in is), it stays quiet.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(manager->ShowView(WindowType::Rank), nullptr);
    EXPECT_EQ(log.Errors(), reported);
}

TEST_F(Windows, TheAlertAsksWithNoOnlyWhenGivenANoAction) {
    AlertView& alert = *manager->alertView.Get();
    int yes = 0, no = 0;
    alert.Show("Sure?", [&] { ++yes; });
    EXPECT_TRUE(alert.Object().ActiveSelf());
    // With a single answer the no button is hidden and yes moves to the middle, at x = 0. With two
    // answers yes stands at 140.
    EXPECT_FALSE(alert.no_btn->Object().ActiveSelf());
    EXPECT_EQ(alert.yes_btn->Transform().LocalPosition().x, 0.0f);
    alert.yes_btn->Press();
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(alert.Object().ActiveSelf());

    alert.Show(
        "Really?", [&] { ++yes; }, [&] { ++no; });
    EXPECT_EQ(alert.yes_btn->Transform().LocalPosition().x, 140.0f);
    // Pressing no runs its own action alone, so yes stays at the 1 from the first alert.
    alert.no_btn->Press();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
}

TEST_F(Windows, AGridShowsExactlyTheItemsAskedFor) {
    engine::SceneObject* grid =
        run.Make("<Object name='Grid'><View/><Object name='Item'/><Object name='Item'/></Object>");
    View* view = grid->GetComponent<View>();
    std::vector<int> bound;
    const auto bind = [&](int i, engine::SceneObject&) { bound.push_back(i); };
    // The grid starts with two items and grows to the four asked for, binding indices 0 to 3.
    view->UpdateGird(*grid, 4, bind);
    ASSERT_EQ(grid->Children().size(), 4u);
    // Shrinking binds index 0 again and switches the other three off. They stay as children, ready
    // for a later, larger count.
    view->UpdateGird(*grid, 1, bind);
    EXPECT_EQ(bound, (std::vector<int>{0, 1, 2, 3, 0}));
    const auto active = [&] {
        std::vector<bool> out;
        for (auto* child : grid->Children()) out.push_back(child->ActiveSelf());
        return out;
    };
    EXPECT_EQ(active(), (std::vector<bool>{true, false, false, false}));
    view->UpdateGird(*grid, 0, bind);
    EXPECT_EQ(active(), (std::vector<bool>{false, false, false, false}));
}

// What the analytics heard of the player's visits, one "Type" per window or tab page.
std::vector<std::string> Visits() {
    std::vector<std::string> out;
    for (const auto& [name, pairs] : shop::StandIn().events) {
        // Other analytics events are skipped; a visit's first pair carries the name of the window
        // or page.
        if (name == "UI_Interview") out.push_back(pairs.at(0).second.Text());
    }
    return out;
}

TEST_F(Windows, EveryOpeningAndEveryTabAskedForIsReportedAsAVisit) {
    shop::StandIn().events.clear();
    manager->ShowView(WindowType::Store);
    // Refreshing the window on top is no new visit, so Store appears once in the list.
    manager->ShowView(WindowType::Store);  // only refreshed
    EXPECT_EQ(Visits(), (Lines{"MainView", "StoreView"}));

    engine::SceneObject* tabs = run.Make(R"(
      <Object name='Tabs' active='false'>
        <UIPanel panelRoot='Pages' toggleRoot='Toggles'/>
        <Object name='Toggles'><Object name='A'><Toggle/></Object><Object name='B'><Toggle/></Object></Object>
        <Object name='Pages'><Object name='First'/><Object name='Second'/></Object>
      </Object>)");
    // The object is made inactive and then switched on, and a frame runs before the panel is used.
    // Clearing the events afterwards leaves only the visits asked for below.
    tabs->SetActive(true);
    run.Frame();
    shop::StandIn().events.clear();
    auto* panel = tabs->GetComponent<UIPanel>();
    panel->SetChildPanel(1);
    panel->SetChildPanel("Second");  // already showing: reported, nothing else
    // With two pages index 5 is out of range: nothing is reported and page 1 stays current.
    panel->SetChildPanel(5);
    EXPECT_EQ(Visits(), (Lines{"Tabs:Second", "Tabs:Second"}));
    EXPECT_EQ(panel->CurrentChildIndex, 1);
}

}  // namespace

namespace {

TEST_F(Windows, AButtonForOfflineEarningsWithNothingPendingOnlyShowsTheToast) {
    std::vector<vocabulary::MessageType> toasts;
    // Toasts travel as GameMessage events, so a listener can collect them without any toast on
    // screen.
    framework::EventManager::Instance().GetDispatcher<vocabulary::GameEvent>().AddListener(
        framework::EventManager::KeyOf(vocabulary::GameEvent::GameMessage),
        [&](const engine::Args& args) -> std::any {
            toasts.push_back(engine::ArgAs<vocabulary::MessageType>(args[0]));
            return {};
        });
    engine::SceneObject* object =
        run.Make("<Object name='Offline'><WindowOpenBtn type='OffLineReward'/></Object>");
    // The markup lists only WindowOpenBtn, so the test counts on that component bringing its
    // Button along.
    object->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(toasts,
              (std::vector<vocabulary::MessageType>{vocabulary::MessageType::NoOffLineReward}));
    // No window has opened, so Main was not put on the stack either.
    EXPECT_EQ(UIManager::CurrentWindowType(), WindowType::None);
}

}  // namespace
