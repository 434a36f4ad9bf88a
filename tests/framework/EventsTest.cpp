/*
 * Tests the event system from registration to dispatch. Listener classes declare their entries in
 * Describe, an EventRegister adds them for one object, and the manager sends each event to the
 * dispatcher of its key type, which calls the entries by priority. The listeners write their names
 * to one shared list, so comparing that list checks who was called and in which order.
 */
#include "Harness.h"

#include "framework/core/TimeManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventRegister.h"
#include "framework/model/Module.h"
#include "vocabulary/Events.h"

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

using namespace framework;
using vocabulary::BuffEvent;
using vocabulary::GameEvent;
using vocabulary::GameStateEvent;

namespace {

// Shared by the listeners of this file. It is cleared before each test, and again between
// dispatches wherever a test compares exact contents.
std::vector<std::string> heard;

class Ear : public Module {
public:
    std::string name = "ear";
    bool consume = false;

    void Low() { heard.push_back(name + ".low"); }
    // The answer decides whether the event goes on: true stops it before the entries that follow.
    bool Mid() {
        heard.push_back(name + ".mid");
        return consume;
    }
    int High() {  // a non-boolean answer never consumes
        heard.push_back(name + ".high");
        return 1;
    }
    void Earn(float amount, bool doubled) {
        heard.push_back(fmt::format("earn {} {}", amount, doubled));
    }
    // A listener that takes the whole argument list gets it as sent, with nothing padded or cut.
    void Whole(const engine::Args& args) { heard.push_back(fmt::format("whole {}", args.size())); }
    void Buff(int) { heard.push_back("buff"); }
    void Init() { heard.push_back("init"); }
    void Throw() { throw std::runtime_error("listener failed"); }

    static void Describe(engine::Type<Ear>& type) {
        type.Base<Module>();
        // The three entries are declared from lowest to highest priority, so a call order of High,
        // Mid, Low can only come from the priorities.
        type.Listen(GameEvent::OnAddCustomer, &Ear::Low, -5);
        type.Listen(GameEvent::OnAddCustomer, &Ear::Mid, 0);
        type.Listen(GameEvent::OnAddCustomer, &Ear::High, 10);
        type.Listen(GameStateEvent::OnEarnMoney, &Ear::Earn);
        type.Listen(GameEvent::GameMessage, &Ear::Whole);
        // One declaration listens to the values of a whole event type; the registration test finds
        // one entry under each of three of them.
        type.ListenAll<BuffEvent>(&Ear::Buff, 3);
        // Text keys must match the dispatched string letter by letter, so the spelling here is
        // part of the key.
        type.Listen(std::string("OnGameInitFinshed"), &Ear::Init);
        // Makes the methods available by name, which is how AddListener finds them when it is
        // given a string.
        type.Method("Low", &Ear::Low).Method("Throw", &Ear::Throw);
    }
};

// A component, unlike Ear, belongs to a scene object, so a test can destroy it while its entry is
// still in the dispatcher.
class Watcher : public engine::Component {
public:
    void Heard() { heard.push_back("watcher"); }
    static void Describe(engine::Type<Watcher>& type) { type.Method("Heard", &Watcher::Heard); }
};

struct Events : ::testing::Test {
    test::Run run;
    void SetUp() override {
        heard.clear();
        run.Types().Add<Ear>("Ear");
        run.Types().Add<Watcher>("Watcher");
    }
    EventDispatcher& Game() { return EventManager::Instance().GetDispatcher<GameEvent>(); }
    static engine::EventKey Key(GameEvent e) { return EventManager::KeyOf(e); }
};

}  // namespace

TEST_F(Events, HighestPriorityFirstAndATrueAnswerConsumes) {
    Ear a, b;
    a.name = "a";
    b.name = "b";
    // Declared after the two ears, so they are destroyed before the objects they point to.
    EventRegister ra(&a), rb(&b);
    ra.Register();
    rb.Register();
    EventManager::Instance().Dispatch(GameEvent::OnAddCustomer);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"a.high", "b.high", "a.mid", "b.mid", "a.low", "b.low"}))
        << "equal priorities keep the order in which they were added";
    heard.clear();
    // Consuming also cuts off listeners of equal priority: b.mid is not called, although b.high,
    // which ran earlier, was.
    a.consume = true;
    EventManager::Instance().Dispatch(GameEvent::OnAddCustomer);
    EXPECT_EQ(heard, (std::vector<std::string>{"a.high", "b.high", "a.mid"}));
}

TEST_F(Events, ArgumentsAreFittedToEachListener) {
    Ear ear;
    EventRegister reg(&ear);
    reg.Register();
    // Values are converted to the parameter types, missing ones become 0 or false, and surplus
    // ones are dropped, as the 7 in the last case.
    const std::pair<engine::Args, std::string> earnings[] = {{{2.5, true}, "earn 2.5 true"},
                                                             {{2.5}, "earn 2.5 false"},
                                                             {{}, "earn 0 false"},
                                                             {{1.0, true, 7}, "earn 1 true"}};
    for (const auto& [args, expected] : earnings) {
        heard.clear();
        EventManager::Instance().Dispatch(GameStateEvent::OnEarnMoney, args);
        EXPECT_EQ(heard, std::vector<std::string>{expected});
    }
    heard.clear();
    EventManager::Instance().Dispatch(GameEvent::GameMessage, {});
    EventManager::Instance().Dispatch(GameEvent::GameMessage, {1, 2, 3});
    EXPECT_EQ(heard, (std::vector<std::string>{"whole 0", "whole 3"}));
}

TEST_F(Events, RegisterReadsTheDescriptionOnceAndDeRegisterRemovesEverything) {
    Ear ear;
    EventRegister reg(&ear);
    reg.Register();
    // The repeated call must add nothing; otherwise the counts below would be 2 and 6 instead of 1
    // and 3.
    reg.Register();
    auto& buffs = EventManager::Instance().GetDispatcher<BuffEvent>();
    for (auto e : {BuffEvent::OnAddBuff, BuffEvent::OnBuffUpdate, BuffEvent::OnRemoveBuff}) {
        EXPECT_EQ(buffs.ListenerCount(EventManager::KeyOf(e)), 1u);
    }
    EXPECT_EQ(Game().ListenerCount(Key(GameEvent::OnAddCustomer)), 3u);
    EventManager::Instance().Dispatch("OnGameInitFinshed");
    EXPECT_EQ(heard, std::vector<std::string>{"init"});

    // Ear's description does not mention this event, but it does listen to others of the same key
    // type, and that is what DeRegister goes by.
    Game().AddListener(Key(GameEvent::OnAddShelfSlot), &ear, "Low");
    reg.DeRegister();
    EXPECT_EQ(Game().ListenerCount(Key(GameEvent::OnAddCustomer)), 0u);
    EXPECT_EQ(Game().ListenerCount(Key(GameEvent::OnAddShelfSlot)), 0u)
        << "entries added by name under a listened key type go too";
    reg.Register();
    EXPECT_EQ(Game().ListenerCount(Key(GameEvent::OnAddCustomer)), 3u);
    // The method name is looked up when the entry is added, so a wrong name fails here and not at
    // the first dispatch.
    EXPECT_THROW(Game().AddListener(Key(GameEvent::OnAddShelfSlot), &ear, "Missing"),
                 std::invalid_argument);
}

TEST_F(Events, DestroyedTargetsAreDroppedAndChangesWaitForTheNextDispatch) {
    auto& scene = run.runtime.World();
    engine::SceneObject& object = scene.CreateObject("W");
    auto* watcher = object.AddComponent<Watcher>();
    Ear late;
    late.name = "late";
    auto key = Key(GameEvent::OnAddCustomer);
    // Priority 5 puts the watcher just behind the adder at 6, so the adder changes the list while
    // the watcher is still waiting for its turn.
    Game().AddListener(key, watcher, "Heard", 5);
    Game().AddListener(
        key,
        [&](const engine::Args&) {
            heard.push_back("adder");
            Game().RemoveAllListener(watcher);  // removed now, but still in this dispatch's copy
            // At 100 this entry would be called first if it took effect at once; its absence from
            // the first dispatch shows that the running copy is left alone.
            Game().AddListener(key, &late, "Low", 100);
            return std::any{};
        },
        6);
    EventManager::Instance().Dispatch(GameEvent::OnAddCustomer);
    EXPECT_EQ(heard, (std::vector<std::string>{"adder", "watcher"}));

    // The adder removed the watcher in the first dispatch, so it is added again before its object
    // is destroyed.
    Game().AddListener(key, watcher, "Heard", 5);
    scene.DestroyImmediate(object);
    heard.clear();
    // Three entries are counted here: late, the adder and the destroyed watcher. The dispatch
    // drops the watcher and the adder adds late once more, which makes three again.
    size_t before = Game().ListenerCount(key);
    EventManager::Instance().Dispatch(GameEvent::OnAddCustomer);
    EXPECT_EQ(heard.front(), "late.low") << "an entry added during a dispatch joins the next one";
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "watcher"), 0);
    EXPECT_EQ(Game().ListenerCount(key), before) << "one dropped, one added by the adder";
}

TEST_F(Events, AThrowingListenerReachesTheCallerWithTheStopwatchesBalanced) {
    Ear ear;
    Game().AddListener(Key(GameEvent::OnCustomerOut), &ear, "Throw");
    // The lower priority places this entry after the throwing one, so the empty list shows that
    // the exception ended the dispatch.
    Game().AddListener(Key(GameEvent::OnCustomerOut), &ear, "Low", -1);
    EXPECT_THROW(EventManager::Instance().Dispatch(GameEvent::OnCustomerOut), std::runtime_error);
    // A dispatch is timed with a stopwatch. One left open by the exception would stay on the
    // stack, and later stops would be paired with the wrong start.
    EXPECT_EQ(TimeManager::Instance().WatchDepth(), 0u);
    EXPECT_TRUE(heard.empty()) << "later listeners are not called";
}

TEST_F(Events, SlowDispatchesAreLoggedWithTheirKey) {
    test::LogCapture log;
    Game().AddListener(Key(GameEvent::OnRemoveElement), [](const engine::Args&) {
        // Long enough for the dispatch to count as slow; quicker ones are not logged.
        std::this_thread::sleep_for(std::chrono::milliseconds(105));
        return std::any{};
    });
    EventManager::Instance().Dispatch(GameEvent::OnRemoveElement);
    EventManager::Instance().Dispatch(GameEvent::OnDeleteElement);  // no list: nothing timed
    EXPECT_TRUE(log.Has("OnRemoveElement---->"));
    EXPECT_FALSE(log.Has("OnDeleteElement"));
}

TEST_F(Events, EventItemsResolveNamesToTheSameKey) {
    Ear ear;
    EventRegister reg(&ear);
    reg.Register();
    // The item holds the type and the value as text. Three calls, from High, Mid and Low, show
    // that the text leads to the same key as the typed event.
    EventItem item{"GameEvent", "OnAddCustomer"};
    item.Dispatch();
    EXPECT_EQ(heard.size(), 3u);
    EventItem wrong{"GameEvent", "NoSuchEvent"};
    // The two lookups fail differently: an unknown value of a known type throws, while an unknown
    // type answers null.
    EXPECT_THROW(wrong.Value(), std::invalid_argument);
    EXPECT_EQ(EventItem{"NoSuchType"}.Type(), nullptr);
}
