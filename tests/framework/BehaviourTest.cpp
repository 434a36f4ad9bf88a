/*
 * Tests components inside a running scene: event listening through disabling, pooling and
 * destruction, timed actions, injection, clock helpers and the loading view. The fixture registers
 * the component types first, because their Describe functions declare what they listen to and what
 * is injected. The tests then alternate an action, such as a dispatch, a spawn or a binding, with
 * frames they run by hand, so delays inside the scene pass in simulated time. Managers are reached
 * through their shared instances, while objects come from the runtime's world.
 */
#include "Harness.h"

#include "app/GameManager.h"
#include "app/LoadingView.h"
#include "framework/behaviour/GameBehaviour.h"
#include "framework/behaviour/PoolSpawnManager.h"
#include "framework/behaviour/ViewContext.h"
#include "framework/core/TimeManager.h"
#include "framework/model/ModuleManager.h"
#include "vocabulary/Events.h"

#include "engine/EngineTypes.h"

#include <gtest/gtest.h>

using namespace framework;
using vocabulary::GameEvent;

namespace {

class Wallet : public Module {
public:
    static void Describe(engine::Type<Wallet>& type) { type.Base<Module>(); }
};
// Not a Module, so the module manager cannot supply it; a member of this type stays null until
// ViewContext has a binding for it.
class Stranger : public engine::Object {};

// Counts the events it hears and carries one member of each injection kind: wallet is resolved as
// a module, stranger through a binding.
class Listener : public GameBehaviour {
public:
    int heard = 0;
    std::shared_ptr<Wallet> wallet;
    std::shared_ptr<Stranger> stranger;
    void OnCustomer() { ++heard; }
    static void Describe(engine::Type<Listener>& type) {
        type.Base<GameBehaviour>();
        type.Listen(GameEvent::OnAddCustomer, &Listener::OnCustomer);
        type.Inject(&Listener::wallet);
        type.Inject(&Listener::stranger);
    }
};
class ActiveListener : public Listener {
public:
    // Ties listening to the enabled state. Without this override a disabled component goes on
    // hearing events.
    bool ListenEventOnlyActive() const override { return true; }
    // Naming the base is enough to inherit its listener entries: the tests see this class count
    // events although it declares none itself.
    static void Describe(engine::Type<ActiveListener>& type) { type.Base<Listener>(); }
};

struct Behaviours : ::testing::Test {
    test::Run run;
    void SetUp() override {
        engine::RegisterEngineTypes(run.Types());
        run.Types().Add<Wallet>("Wallet");
        run.Types().Add<Listener>("Listener");
        run.Types().Add<ActiveListener>("ActiveListener");
        app::RegisterTypes(run.Types());
    }
    engine::Scene& World() { return run.runtime.World(); }
    void Customer() { EventManager::Instance().Dispatch(GameEvent::OnAddCustomer); }
    template <class T>
    T* Make(const char* name) {
        return World().CreateObject(name).AddComponent<T>();
    }
};

}  // namespace

TEST_F(Behaviours, OrdinaryComponentsListenUntilParkedAndActiveOnesOnlyWhileEnabled) {
    auto* plain = Make<Listener>("plain");
    auto* active = Make<ActiveListener>("active");
    plain->SetEnabled(false);
    active->SetEnabled(false);
    Customer();
    EXPECT_EQ(plain->heard, 1) << "disabled, still listening";
    EXPECT_EQ(active->heard, 0);
    active->SetEnabled(true);
    Customer();
    EXPECT_EQ(active->heard, 1);

    auto& original = World().CreateObject("Customer");
    original.AddComponent<Listener>();
    original.SetActive(false);
    engine::SceneObject* spawned = PoolSpawnManager::Instance().Spawn(&original, nullptr);
    // The component is kept by pointer across parking and respawning, so its counter shows what
    // the very same instance heard in each phase.
    auto* pooled = spawned->GetComponent<Listener>();
    Customer();
    EXPECT_EQ(pooled->heard, 1);
    PoolSpawnManager::Instance().DeSpawn(spawned);
    Customer();
    EXPECT_EQ(pooled->heard, 1) << "a parked object hears nothing";
    // The parked instance comes back instead of a new one, and its state is not reset: the counter
    // goes on from 1 to 2.
    EXPECT_EQ(PoolSpawnManager::Instance().Spawn(&original, nullptr), spawned);
    Customer();
    EXPECT_EQ(pooled->heard, 2);

    auto listeners = [] {
        return EventManager::Instance().GetDispatcher<GameEvent>().ListenerCount(
            EventManager::KeyOf(GameEvent::OnAddCustomer));
    };
    // Only the difference is compared, because other components made earlier in this test are
    // listening to the same key.
    const size_t before = listeners();
    World().DestroyImmediate(plain->Object());
    EXPECT_EQ(listeners(), before - 1) << "a destroyed component stops listening";
}

TEST_F(Behaviours, PoolsHandOutTheOldestParkedInstanceAndDestroyStrangers) {
    auto& original = World().CreateObject("Bubble");
    auto& pools = PoolSpawnManager::Instance();
    engine::SceneObject* a = pools.Spawn(&original, nullptr);
    // An instance spawned without a parent sits under its pool's own object, which holds the
    // PooledObject with the parked list.
    auto* pool = a->Parent()->GetComponent<PooledObject>();
    ASSERT_TRUE(pool);
    EXPECT_TRUE(pool->parked.empty()) << "the first spawn takes the pool's one instance";
    EXPECT_EQ(pool->Object().Parent(), &pools.Root());
    // The first instance is still out, so a second one has to be made, and it goes under the
    // parent given here.
    engine::SceneObject* b = pools.Spawn(&original, &original);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->Parent(), &original);
    // Parking b before a makes the queue b, a. A pool that worked as a stack would hand out a next
    // and fail below.
    pools.DeSpawn(b);
    pools.DeSpawn(a);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(pools.Spawn(&original, nullptr), b) << "parked first, handed out first";
    EXPECT_EQ(pools.Spawn(nullptr, nullptr), nullptr);

    // The reference turns empty once its object is destroyed, which a raw pointer could not show.
    // The frame run below gives the destruction time to happen.
    engine::Ref<engine::SceneObject> stranger(&World().CreateObject("Stranger"));
    pools.DeSpawn(stranger.Get());
    run.Frame();
    EXPECT_FALSE(stranger) << "an object that did not come from a pool is destroyed";
}

TEST_F(Behaviours, TimedActionsWaitAFrameRepeatUntilTrueAndSingleRoutinesReplaceTheirKind) {
    auto* owner = Make<Listener>("owner");
    int ran = 0;
    owner->DoAction([&] { ++ran; }, 0);
    EXPECT_EQ(ran, 0) << "not during the call";
    run.Frame();
    EXPECT_EQ(ran, 1);

    int calls = 0;
    owner->DoRepet([&] { return ++calls >= 1; }, 0, 1);
    EXPECT_EQ(calls, 1) << "no delay: before DoRepet returns, and once";
    // The count stands at 1. The immediate call makes it 2, and 30 frames of 0.02 s, 0.6 s in all,
    // leave ample time for the third and fourth. The true answer at 4 must end the repetition, or
    // the count would run on.
    owner->DoRepet([&] { return ++calls >= 4; }, 0, 0.1f);
    for (int i = 0; i < 30; ++i) run.Frame(0.02);
    EXPECT_EQ(calls, 4);

    std::vector<std::string> steps;
    // The coroutine reaches steps through this closure, so both the closure and the vector must
    // outlive the routine. The name is taken by value and therefore lives in the coroutine's own
    // frame across the wait.
    auto slow = [&steps](std::string name) -> engine::Routine {
        steps.push_back(name + " starts");
        co_await engine::Wait(0.5);
        steps.push_back(name + " ends");
    };
    owner->StartSingleRoutine("Fill", slow("first"));
    // Starting the same kind again stops the first routine during its wait, so "first ends" never
    // appears. "Shake" is another kind and runs alongside.
    owner->StartSingleRoutine("Fill", slow("second"));
    owner->StartSingleRoutine("Shake", slow("other"));
    for (int i = 0; i < 60; ++i) run.Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"first starts", "second starts", "other starts",
                                               "second ends", "other ends"}));
    EXPECT_FALSE(owner->IsRunning("Fill"));
}

TEST_F(Behaviours, InjectionMakesModulesOnTheSpotAndBindReachesOnlyLiveMembers) {
    auto* first = Make<Listener>("first");
    // Adding the component has already filled the member, with the same instance the manager
    // returns afterwards.
    EXPECT_EQ(first->wallet, ModuleManager::Instance().GetModule<Wallet>());
    EXPECT_EQ(first->stranger, nullptr) << "nothing resolves a type that is not a module";

    auto one = std::make_shared<Stranger>();
    auto two = std::make_shared<Stranger>();
    ViewContext::Bind(one);
    EXPECT_EQ(first->stranger, nullptr) << "a first binding changes later injections only";
    auto* second = Make<Listener>("second");
    EXPECT_EQ(second->stranger, one);
    // The destroyed listener still had a member that could be rebound. Binding a replacement must
    // skip it and update the living one.
    World().DestroyImmediate(first->Object());
    ViewContext::Bind(two);
    EXPECT_EQ(second->stranger, two);
    // Binding the object that is already bound changes nothing.
    ViewContext::Bind(two);
    EXPECT_EQ(second->stranger, two);
}

TEST(Clocks, StopwatchesNestAndDurationsDropWholeDays) {
    test::Run run;
    test::LogCapture log;
    auto& clock = TimeManager::Instance();
    // Watches form a stack: each StopWatch closes the one started last, so "inner" has to be
    // stopped before "outer".
    clock.StartWatch();
    clock.StartWatch();
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    clock.StopWatch("inner", 0);
    clock.StopWatch("outer", 0);
    EXPECT_TRUE(log.Has("inner---->"));
    EXPECT_TRUE(log.Has("outer---->"));
    clock.StartWatch();
    // The second argument is the least time in milliseconds worth logging. This watch stops at
    // once, far below 1000, and leaves no line, but it is still taken off the stack, so the next
    // stop has no partner and throws.
    clock.StopWatch("quick", 1000);
    EXPECT_FALSE(log.Has("quick"));
    EXPECT_THROW(clock.StopWatch("unpaired", 0), std::logic_error);

    // Hours appear only when there are some: 3725 s is 1 h 2 min 5 s. A value just under a minute
    // rounds up and carries, so 59.9996 gives 01:00. Whole days fall away: 90000 - 86400 = 3600 s
    // is one hour, and exactly one day leaves 00:00.
    const std::pair<float, std::string_view> durations[] = {{65, "01:05"},
                                                            {3725, "01:02:05"},
                                                            {59.9996f, "01:00"},
                                                            {90000, "01:00:00"},
                                                            {86400, "00:00"}};
    for (auto [seconds, text] : durations)
        EXPECT_EQ(TimeUtil::ToTimeString(seconds), text) << seconds;

    run.runtime.Device().Set(engine::DateTime(2027, 1, 4, 9, 30, 15));
    const engine::DateTime now = TimeUtil::Now();
    EXPECT_EQ(TimeUtil::TimeStamp2DateTime(TimeUtil::DateTime2TimeStamp(now)), now);
    // Hours outside the day are held to its ends: 24 counts as 23, and -3 as 0, whose next
    // occurrence is the start of the next day.
    EXPECT_EQ(TimeUtil::GetSecondsToNextHour(24), TimeUtil::GetSecondsToNextHour(23));
    EXPECT_EQ(TimeUtil::GetSecondsToNextHour(-3), TimeUtil::GetSecondsToNextDay());
    const engine::DateTime top(2027, 1, 4, now.Hour(), 0, 0);
    run.runtime.Device().Set(top + (TimeManager::Now() - now));
    EXPECT_EQ(TimeUtil::GetSecondsToNextHour(TimeUtil::Hour()), TimeUtil::SecondsForOneDay)
        << "at the hour itself: a full day";
}

TEST_F(Behaviours, TheLoadingBarClimbsAPercentAFixedStepAndStopsFull) {
    // The view's attributes refer to objects by path from the screen: "." is the screen itself and
    // "Panel/Bar" the slider's object inside the panel.
    engine::SceneObject* screen = run.runtime.Loader().InstantiateText(R"(
        <Object name="Screen" size="1080 1920">
          <LoadingView canvas="." loadingSlider="Panel/Bar" loading_obj="Panel"/>
          <Object name="Panel" size="800 60"><Object name="Bar" size="800 60"><Slider/></Object></Object>
        </Object>)",
                                                                       "loading");
    ASSERT_TRUE(screen);
    auto* view = app::LoadingView::Instance();
    ASSERT_TRUE(view);
    // Each frame lasts exactly one fixed step, so the number of frames equals the number of
    // percent the bar may climb.
    auto fixedSteps = [&](int steps) {
        for (int i = 0; i < steps; ++i) run.Frame(run.runtime.Clock().FixedDeltaTime());
    };
    view->StartLoading();
    view->SetProgress(0.3f);
    // The target 0.3 stands for 30 percent. After 29 steps the bar shows 29, and the five further
    // steps move it by one only.
    fixedSteps(29);
    EXPECT_EQ(view->displayProgress, 29);
    fixedSteps(5);
    EXPECT_EQ(view->displayProgress, 30) << "never past the target";
    view->SetProgress(0.1f);
    fixedSteps(1);
    EXPECT_EQ(view->displayProgress, 10) << "a lower target drops at once";
    view->SetProgress(0.9f);
    // The bar climbs from 10 to 13 on its way to 90, so a full slider right after StopLoading,
    // with no frame in between, comes from the stop itself.
    fixedSteps(3);
    view->StopLoading();
    EXPECT_FLOAT_EQ(view->loadingSlider->Value(), 1.0f);
    // The two frames add up to 0.11 s, on either side of the 0.1 s delay: the panel is still shown
    // at 0.05 and gone after 0.11.
    run.Frame(0.05);
    EXPECT_TRUE(view->loading_obj->ActiveSelf());
    run.Frame(0.06);
    EXPECT_FALSE(view->loading_obj->ActiveSelf()) << "hidden 0.1 s after it was told";
    EXPECT_EQ(view->displayProgress, 100);
}
