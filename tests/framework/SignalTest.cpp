/*
 * Covers two ways of passing events: typed signals, which call listeners and then the subscribers
 * of their handler, and EventListener groups, which are reached together by DispatchAllListener
 * and separately from the global EventManager. Listeners write into a list of strings, so one
 * comparison checks who was called, in which order and with what. Both kinds refuse changes to
 * their listeners during a dispatch with a logic_error.
 */
#include "Harness.h"

#include "framework/events/EventListener.h"
#include "framework/events/Signal.h"
#include "vocabulary/Events.h"

#include <gtest/gtest.h>

using namespace framework;
using vocabulary::GameEvent;

namespace {

// Keeps each call as one text, number first, so order and arguments are compared together.
struct Recorder {
    std::vector<std::string> calls;
    void Got(int number, std::string text) { calls.push_back(fmt::format("{} {}", number, text)); }
};

}  // namespace

TEST(Signals, ListenersThenSubscribersDuplicatesAndClear) {
    test::Run run;
    Signal<int, std::string> signal;
    Recorder recorder;
    signal.AddListener(&recorder, &Recorder::Got);
    // The same pair is registered twice on purpose: it is called twice, and a single
    // RemoveListener takes away only one of the two.
    signal.AddListener(&recorder, &Recorder::Got);
    signal.handler.Add(
        [&](int n, std::string t) { recorder.calls.push_back(fmt::format("event {} {}", n, t)); });
    signal.Dispatch(5, "five");
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"5 five", "5 five", "event 5 five"}));

    recorder.calls.clear();
    signal.RemoveListener(&recorder, &Recorder::Got);
    signal.Dispatch(1, "one");
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"1 one", "event 1 one"}));

    auto key = signal.AddListener([&](int, std::string) { signal.Clear(); });
    EXPECT_THROW(signal.Dispatch(2, "two"), std::logic_error) << "no change while dispatching";
    // Works again after the throw, so a dispatch that ends in an exception must not leave the
    // signal marked as dispatching.
    signal.RemoveListener(key);
    signal.Clear();
    recorder.calls.clear();
    signal.Dispatch(3, "three");
    EXPECT_TRUE(recorder.calls.empty());

    auto& shared = SignalManager::Instance().GetSignal<Signal<int>>();
    EXPECT_EQ(&shared, &SignalManager::Instance().GetSignal<Signal<int>>());
    // The two signals are of unrelated types, whose pointers cannot be compared directly, hence
    // the casts.
    EXPECT_NE(static_cast<void*>(&shared),
              static_cast<void*>(&SignalManager::Instance().GetSignal<Signal<>>()));
}

TEST(EventListeners, DispatchAllReachesEveryLiveListenerAndNothingElse) {
    test::Run run;
    std::vector<std::string> heard;
    // Builds a listener that notes its name and returns whether it consumes the event. The name is
    // copied into it because the parameter is gone when the event arrives.
    auto listen = [&heard](std::string name, bool consume) {
        return [&heard, name, consume](const engine::Args&) {
            heard.push_back(name);
            return std::any(consume);
        };
    };
    EventListener first, second;
    first.AddListener(GameEvent::OnAddCustomer, listen("first", true));
    // The lower priority puts this one behind "first", whose true result then stops it from being
    // called. Consuming counts within one EventListener only, so "second" still hears the event.
    first.AddListener(GameEvent::OnAddCustomer, listen("first, consumed", false), -1);
    second.AddListener(GameEvent::OnAddCustomer, listen("second", false));
    EventManager::Instance().GetDispatcher<GameEvent>().AddListener(
        EventManager::KeyOf(GameEvent::OnAddCustomer), listen("global", false));

    EventListener::DispatchAllListener(GameEvent::OnAddCustomer);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    heard.clear();
    EventManager::Instance().Dispatch(GameEvent::OnAddCustomer);
    EXPECT_EQ(heard, (std::vector<std::string>{"global"}));

    heard.clear();
    first.Dispose();
    EventListener::DispatchAllListener(GameEvent::OnAddCustomer);
    EXPECT_EQ(heard, (std::vector<std::string>{"second"}));
    // Creating an EventListener changes the set of live listeners that DispatchAllListener is
    // walking through, so it is refused.
    second.AddListener(GameEvent::OnAddCustomer, [](const engine::Args&) {
        EventListener late;
        return std::any();
    });
    EXPECT_THROW(EventListener::DispatchAllListener(GameEvent::OnAddCustomer), std::logic_error);
    // Only second remains: first was disposed, and the refused late one must not be counted.
    EXPECT_EQ(EventListener::LiveCount(), 1u);
}
