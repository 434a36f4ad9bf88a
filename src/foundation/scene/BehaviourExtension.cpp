/*
 * Wraps actions in coroutines that wait and then act, and starts them on a component. The Execute
 * functions reject an empty action first, then move their arguments into the matching Routine
 * function and return the handle from StartRoutine. RestartRoutine instead finds a described
 * method by name and remembers its handle in a service of the current run, so the next call can
 * stop it.
 */
#include "foundation/scene/BehaviourExtension.h"

#include "engine/Runtime.h"
#include "engine/types/Type.h"

#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace foundation::BehaviourExtension {

namespace {

// The routines RestartRoutine started, by component and method name; part of the run.
struct NamedRoutines {
    // An entry stays after its routine has ended, until the next restart under the same key
    // replaces it.
    std::map<std::pair<const engine::Component*, std::string>, engine::RoutineHandle> started;
};

// Fails at the call, where the caller can see it, rather than frames later when the routine would
// invoke an empty function.
void Require(const Action& action) {
    if (!action) throw std::invalid_argument("action");
}

}  // namespace

// Parameters are taken by value so that they live in the coroutine's frame; references could
// dangle after the first wait. The condition is tested before any wait, and an empty one counts as
// already met.
engine::Routine ExecuteWhenRoutine(Action action, When condition) {
    while (condition && !condition()) co_await engine::NextFrame();
    action();
}

engine::Routine ExecuteDelayRoutine(Action action, float seconds, bool timeScale) {
    // timeScale true waits in scaled game time, false in real time.
    auto wait = timeScale ? engine::Wait(seconds) : engine::WaitRealtime(seconds);
    co_await wait;
    action();
}

engine::Routine ExecuteNextFrameRoutine(Action action) {
    co_await engine::NextFrame();
    action();
}

engine::Routine ExecuteEndOfFrameRoutine(Action action) {
    co_await engine::EndOfFrame();
    action();
}

// Holding makeRoutine in this frame keeps a lambda's captures alive while the nested routine,
// which may use them, is running.
engine::Routine CoNestedRoutine(std::function<engine::Routine()> makeRoutine) {
    auto nested = makeRoutine();
    co_await nested;
}

engine::RoutineHandle ExecuteWhen(engine::Component& component, Action action, When condition) {
    Require(action);
    return component.StartRoutine(ExecuteWhenRoutine(std::move(action), std::move(condition)));
}

engine::RoutineHandle ExecuteDelay(engine::Component& component, Action action, float seconds,
                                   bool timeScale) {
    Require(action);
    return component.StartRoutine(ExecuteDelayRoutine(std::move(action), seconds, timeScale));
}

engine::RoutineHandle ExecuteNextFrame(engine::Component& component, Action action) {
    Require(action);
    return component.StartRoutine(ExecuteNextFrameRoutine(std::move(action)));
}

engine::RoutineHandle ExecuteEndOfFrame(engine::Component& component, Action action) {
    Require(action);
    return component.StartRoutine(ExecuteEndOfFrameRoutine(std::move(action)));
}

engine::RoutineHandle Co(engine::Component& component,
                         std::function<engine::Routine()> makeRoutine) {
    return component.StartRoutine(CoNestedRoutine(std::move(makeRoutine)));
}

engine::RoutineHandle RestartRoutine(engine::Component& component, std::string_view methodName) {
    auto& started = engine::Runtime::Current().Service<NamedRoutines>().started;
    const auto key =
        std::make_pair(static_cast<const engine::Component*>(&component), std::string(methodName));
    // Stopping and forgetting come before the lookup, so the old routine is gone even when the
    // call then throws.
    if (auto it = started.find(key); it != started.end()) {
        component.StopRoutine(it->second);
        started.erase(it);
    }
    const engine::TypeInfo* type = component.ClassInfo();
    const engine::MethodInfo* method = type ? type->FindMethod(methodName) : nullptr;
    if (!method) throw std::invalid_argument("no routine method " + std::string(methodName));
    std::any made = method->invoke(engine::SelfOf(&component), {});
    // The pointer form of any_cast gives nullptr on another type or an empty result instead of
    // throwing, so both end in the message below.
    auto* routine = std::any_cast<std::shared_ptr<engine::Routine>>(&made);
    if (!routine || !*routine) {
        throw std::invalid_argument(std::string(methodName) + " is not a routine");
    }
    // The Routine is moved out of the shared pointer, which leaves the component to run it.
    engine::RoutineHandle handle = component.StartRoutine(std::move(**routine));
    // A handle that tests false is returned but not recorded, so there is nothing to stop next
    // time.
    if (handle) started[key] = handle;
    return handle;
}

}  // namespace foundation::BehaviourExtension
