/*
 * Passes a wait-then-act coroutine to the component that will run it.
 */
#include "kit/timer/Delay.h"

namespace kit {

void Delay::Describe(engine::Type<Delay>&) {}

engine::RoutineHandle Delay::Invoke(std::function<void()> action, float delaySeconds,
                                    bool timeScale, engine::Component* host) {
    engine::Component* runner = host ? host : Ins();
    return runner->StartRoutine(DoEvent(std::move(action), delaySeconds, timeScale));
}

// The parameters are taken by value, so the coroutine frame keeps its own copies after Invoke has
// returned.
engine::Routine Delay::DoEvent(std::function<void()> action, float delaySeconds, bool timeScale) {
    if (timeScale) {
        co_await engine::Wait(delaySeconds);
    } else {
        co_await engine::WaitRealtime(delaySeconds);
    }
    if (action) action();
}

}  // namespace kit
